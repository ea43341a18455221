#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "platform/ui/i_drag_handler.h"
#include "platform/ui/i_pointer_down_handler.h"
#include "platform/ui/i_pointer_up_handler.h"

namespace Quendra {

class GameObject;
class IngameUIManager;
class Texture;
namespace UI {
class Image;
class RectTransform;
class RawImage;
} // namespace UI

// The vertical power bar of the match interface: a drag down from the press point fills it up to the
// shooter's power-stat limit and pulls the cue back; the release shoots with the fill through the hub.
// On the side that does not shoot it follows the opponent's mirrored power. Main thread only.
class V2PowerController : public KorvelBehaviour,
                          public UI::IPointerDownHandler,
                          public UI::IDragHandler,
                          public UI::IPointerUpHandler {
public:
    // Steps in which the computer opponents choose a power.
    static constexpr int POWER_BAR_COUNT = 32;
    // A release with this fill or less shoots nothing.
    static constexpr float MinimumShotFill = 0.022f;

    // The cue picture that slides down the bar (its picture is the RawImage on the same object).
    Ref<UI::RectTransform> CueTexture;
    // The numeric read-out shown instead of the picture when the stored setting asks for it.
    Ref<GameObject> NumberObject;
    // The bar's fill; its rectangle height is the bar height.
    Ref<UI::Image> ColorTexture;
    // Marks the highest reachable fill.
    Ref<UI::RectTransform> PowerArrow;
    // Covers the bar while it takes no input.
    Ref<UI::Image> DisabledTexture;

    // A press on the bar (or the power key) began.
    Event<> PowerBarInteracted;
    // The current press began while the bar took input.
    bool PressedWhileHasInteraction = false;
    // The mirrored power (0..1).
    float PowerSync = 0.0f;

    // Keeps the hub, the event system's drag threshold and the picture's home position.
    void Initialize(IngameUIManager* ingameUIManager);
    // The highest fill follows the power stat (0..10).
    void UpdatePowerStat(int statCount);
    // The highest fill for a power stat: 0.375 at 0 up to 1.0 at 10.
    static float GetPowerPercentageFromStat(int statCount);
    void SetInteraction(bool interaction);
    // The picture shows the equipped cue, or the numeric read-out replaces it.
    void SetCueTexture(const std::shared_ptr<Texture>& texture);
    // Shows the opponent's power unless sync is blocked.
    void ApplyCuePowerSync(float power);
    // Blocking also drops a mirrored power being shown.
    void SetSyncBlock(bool blockSync);
    // Empty bar, picture home.
    void ResetBar();
    // Drag threshold back to the value found at initialisation.
    void ResetEventSystem();
    void OnPowerBarInteracted() { PowerBarInteracted.Invoke(); }
    // A pad or key held for power: the bar fills to `share` (0..1) of its highest fill and the cue pulls
    // back as a drag would; nothing while the bar takes no input.
    void PullFromKey(float share);
    // The key was let go: the shot is played as a finger lifted from the bar would.
    void ReleaseFromKey();
    bool IsKeyHeld() const { return mKeyHold; }

    void OnPointerDown(UI::PointerEventData& eventData) override;
    void OnDrag(UI::PointerEventData& eventData) override;
    void OnPointerUp(UI::PointerEventData& eventData) override;

    // What the bar shows, for the HUD and the hub.
    bool HasInteraction() const { return mHasInteraction; }
    float MaxPercentage() const { return mMaxPercentage; }
    float FinalPercentage() const { return mFinalPerc; }
    float Fill() const;
    bool IsSyncBlocked() const { return mBlockSync; }
    bool IsFollowingSync() const { return mSyncRequest; }

protected:
    void Update() override;

private:
    float BarHeight() const;
    Vector2 PicturePosition() const;
    void SetPicturePosition(Vector2 position);
    void SetFill(float fill);
    void SetCueDistance(float distance);
    void SetMouseAim(bool enabled);
    void SetDragThreshold(int pixels);
    // Fill, bar value and picture from a drag from the press point to the current point (pixels).
    void MoveToPosition(Vector2 pressPosition, Vector2 currentPosition);
    void AfterHittingShot();
    void ResetPower();

    Ref<IngameUIManager> mIngameUIManager;
    Vector2 mFirstPosition{};
    Vector2 mClickPosition{};
    Vector2 mEndPosition{};
    int mFirstPixelThreshold = 0;
    float mMaxPercentage = 0.375f;
    float mCurrentPerc = 0.0f;
    float mFinalPerc = 0.0f;
    bool mMoveUp = false;
    bool mMoveDown = false;
    float mDragSpeed = 4000.0f;
    bool mHasInteraction = false;
    bool mSyncRequest = false;
    bool mBlockSync = false;
    bool mKeyHold = false;
    Vector2 mPowerSyncPos{};
};

} // namespace Quendra
