#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "platform/ui/i_pointer_down_handler.h"
#include "platform/ui/i_pointer_enter_handler.h"
#include "platform/ui/i_pointer_up_handler.h"

namespace Quendra {

class IngameButton;
class IngameUIManager;
class OverlayController;
namespace UI {
class RectTransform;
} // namespace UI

// Where the cue tip strikes the cue ball. A small ball with a dot sits on the HUD; its button opens the
// zoom circle (this component's own rectangle) in which the player drags a second dot; the two dots mirror
// each other. The spin stat enlarges both circles and with them the largest spin. On the side that does
// not shoot, the small dot follows the opponent's spin. Main thread only.
class V2SpinController : public KorvelBehaviour,
                         public UI::IPointerDownHandler,
                         public UI::IPointerEnterHandler,
                         public UI::IPointerUpHandler {
public:
    // Circle sizes at stat 0 and stat 10, and the part of a radius the ball picture fills.
    static constexpr float mSmallCircleMin = 68.0f, mSmallCircleMax = 105.0f;
    static constexpr float mZoomCircleMin = 392.0f, mZoomCircleMax = 605.0f;
    static constexpr float mImageToCircleRatio = 0.905f;

    Ref<Quendra::IngameUIManager> IngameUIManager;
    Ref<UI::RectTransform> SmallDot;
    Ref<UI::RectTransform> ZoomDot;
    Ref<UI::RectTransform> SmallCircle;
    // Shows and hides the zoom circle.
    Ref<Quendra::OverlayController> OverlayController;
    // Opens the zoom circle.
    Ref<IngameButton> SpinButton;

    static float GetZoomCircleRadius() { return 213.0f; }
    static float GetSmallCircleRadius() { return 37.0f; }

    // Sets the spin button up, takes the circle sizes and the dots' home positions from the scene and
    // listens to the overlay.
    void Initialize();
    // Resizes both circles for the spin stat (0..10).
    void UpdateSpinStat(int statCount);
    void SetItemModifier(int statCount) { UpdateSpinStat(statCount); }
    void SetInteraction(bool interaction);
    // The spin point: x sideways (right positive), y vertical (top spin positive), z 0.
    Vector3 GetSpinPosition() const { return mSpinPosition; }
    // Both dots to the centre, overlay closed, mirroring stopped, spin (0, 0).
    void SetDotToCenter();
    void SetDefaultSpin() { SetDotToCenter(); }
    // Keeps the spin point for a later replay, and restores it.
    void SaveLastSpin() { mLastSpinPosition = mSpinPosition; }
    void LoadLastSpin();
    // The opponent's spin point, shown on the small dot only.
    void ApplySpinPosSync(Vector2 spinPosition);
    // The spin point the small dot stands at (the rim at about 1): the player's own, or the one it
    // follows on the opponent's turn.
    Vector2 ShownSpin() const;
    // A stick or keys move the spin point by `delta` (spin units, the rim at about 1), kept inside the
    // circle; both dots follow. Nothing while the selector takes no input.
    void MoveSpinBy(Vector2 delta);
    // Opens the zoom circle when the selector takes input.
    void Show();
    void OnSpinClicked(UI::PointerEventData* eventData);

    void OnPointerDown(UI::PointerEventData& eventData) override;
    void OnPointerEnter(UI::PointerEventData& eventData) override;
    void OnPointerUp(UI::PointerEventData& eventData) override;
    // For the selector's own interface events.
    void OnSpinPointerDown() { mMove = mHasInteraction; }
    void OnSpinPointerUp() { mMove = false; }
    void SetMove(bool move) { mMove = mHasInteraction && move; }
    void SetZoomMove(bool zoomMove) { mZoomMove = mHasInteraction && zoomMove; }
    void SetSpinMove();

    bool HasInteraction() const { return mHasInteraction; }
    bool IsFollowingSync() const { return mSyncRequest; }
    // Largest distance of the zoom dot from the centre.
    float ZoomDotDistance() const { return mZoomDotDistance; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnShown();
    void OnHide();
    void SetSpinPosition();
    void KeepSmallDotColour();
    // Places the dot under the pointer (screen pixels), in its parent's anchored units.
    static void PlaceUnderPointer(UI::RectTransform* dot, Vector2 pointer);
    void CalculateZoomSpin(Vector2 pointer);
    void CalculateSmallSpin(Vector2 pointer);
    float ZoomCircleWidth();
    static Vector2 PositionOf(const Ref<UI::RectTransform>& rect);
    static void SetPosition(const Ref<UI::RectTransform>& rect, Vector2 position);

    bool mHasInteraction = false;
    bool mMove = false;
    bool mZoomMove = true;
    Vector2 mZoomDotFirstPosition{}, mSmallDotFirstPosition{};
    float mZoomDotDistance = 0.0f;
    float mSmallDotDistance = 0.0f;
    float mSmallCircleZoomCircleRatio = 0.0f;
    Vector3 mSpinPosition{};
    Vector3 mLastSpinPosition{};
    bool mSyncRequest = false;
    Vector2 mSpinSyncPos{};
    // The dot's colour as built, taken once before its first change of look.
    Color mSmallDotFirstColor = Color::White();
    bool mSmallDotColourKept = false;
    bool mSubscribed = false;
};

} // namespace Quendra
