#pragma once
#include <functional>
#include <string>
#include <vector>
#include "match_interface/ingame_message_box.h"
#include "platform/core/event.h"
#include "platform/core/vector2.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"
#include "platform/render/sprite.h"

namespace Quendra {

class ChallengeInfoPopupPanel;
class UIAnimation;
namespace UI {
class CanvasGroup;
class RectTransform;
} // namespace UI

// The challenge panel's message box: the in-match box with a red or green glow, a ticket button (next
// step or try again, with a mark when a ticket will be spent), a rewarded-video button with a rotating
// shine, and the stars of a finished step. It pops in and fades out; when it has hidden it can open the
// information popup for the next step. Main thread.
class ChallengeMessageBox : public IngameMessageBox {
public:
    static constexpr float ANIMATION_DURATION = 0.25f;
    // The distance between the centres of two buttons in the row.
    float ButtonSpacing = 340.0f;

    // The ticket button, its label and its mark (scene; each may be absent).
    Ref<IngameButton> TicketOkButton;
    Ref<UI::Text> LeftTicketText;
    Ref<GameObject> TicketObject;
    // The video button, its label and its shine (scene; each may be absent).
    Ref<IngameButton> RewardedVideoButton;
    Ref<UI::Text> RewardedVideoText;
    Ref<UIAnimation> VideoShineRotateAnimation;
    // The glow behind the box: red for a failure, green otherwise.
    SpritePtr RedGlowSprite, GreenGlowSprite;
    Ref<UI::Image> GlowImage;
    // What pops in and out (the box's frame) and what pulses on a success (scene; may be absent).
    Ref<UI::RectTransform> BoxFrame;
    Ref<UI::RectTransform> TopContainer;
    // The three stars, in order, and their row.
    std::vector<Ref<UI::RectTransform>> Stars;
    Ref<GameObject> StarsContainer;
    // When the box has hidden, the popup opens for the next step.
    bool BeginNextSteOnHide = false;
    Ref<ChallengeInfoPopupPanel> InfoPopup;

    // Raised once each time the hide has finished (the box is off by then).
    Event<> HideAnimationCompleted;
    // Runs once when the box now shown has hidden; a new box set up before that drops it.
    void WhenHidden(std::function<void()> action) { mWhenHidden = std::move(action); }

    // Binds the base buttons and the ticket and video buttons.
    void Initialize(IngameUIManager* hub);

    void SetupInfoMessageBox(const std::string& title, const std::string& description, std::function<void()> okCallback,
                             ButtonType confirmColour, const std::string& confirmButtonText, bool hide, bool redGlow,
                             bool waitUntilHidden);
    void SetupConfirmMessageBox(bool enableCloseButton, const std::string& title, const std::string& description,
                                std::function<void()> confirmCallback, std::function<void()> cancelCallback,
                                ButtonType confirmColour, ButtonType cancelColour, const std::string& confirmButtonText,
                                const std::string& cancelButtonText, bool hide, bool redGlow);
    // A yellow confirm; the cancel's place taken by the video button, which runs the cancel callback.
    void SetupAdConfirmMessageBox(bool enableCloseButton, const std::string& title, const std::string& description,
                                  std::function<void()> confirmCallback, std::function<void()> cancelCallback,
                                  const std::string& confirmButtonText, const std::string& cancelButtonText, bool hide,
                                  bool redGlow);
    // The ticket button (leftText, okCallback) and, only with an extra callback, a blue retry button.
    void SetupTicketOkMessageBox(const std::string& title, const std::string& description,
                                 std::function<void()> okCallback, std::function<void()> extraCallback,
                                 const std::string& leftText, const std::string& retryText, bool ticketOn, bool hide,
                                 bool redGlow);
    // New texts in place: the ticket button goes (its action forgotten).
    void UpdateMessageBox(const std::string& title, const std::string& description);
    // New texts and one confirm button: the ticket mark goes.
    void UpdateMessageBox(const std::string& title, const std::string& description, std::function<void()> okCallback,
                          const std::string& okButtonText);

    // Fades the box out; the hide completes after the animation.
    void Hide() override;
    void OnNextStepWithTicketClicked();
    void OnVideoClicked();

    void DeactivateStars();
    // The stars container shown empty, then `amount` stars one after another (run on the hub).
    void ActivateStars(int amount);

    bool IsTicketButtonShown() const;
    bool IsTicketMarkShown() const;
    bool IsVideoButtonShown() const;
    bool IsRedGlow() const { return mRedGlow; }
    bool IsHiding() const { return mHiding.IsRunning(); }
    // The star routine's marks, in the order they were set.
    bool SuccessPlayed() const { return mSuccessPlayed; }
    bool IsStarHigher(int index) const;
    int StarsGrown() const { return mStarsGrown; }

private:
    void BeforeSetup(bool redGlow);
    void LayoutButtons();
    void AfterSetup();
    std::function<void()> AfterHidden(std::function<void()> callback, bool waitUntilHidden);
    void SetTicketButton(bool shown);
    void SetVideoButton(bool shown);
    Routine ShowRoutine();
    Routine HideRoutine();
    Routine StarRoutine(int amount);
    void SetBoxLook(float t);
    IngameUIManager* Hub() const;

    std::function<void()> mNextStepCallback, mVideoCallback, mAfterHide, mWhenHidden;
    bool mHideOnTicket = true, mHideOnVideo = true;
    bool mRedGlow = false;
    bool mSuccessPlayed = false;
    std::vector<bool> mHigher;
    std::vector<Vector2> mStarPositions;
    Ref<IngameUIManager> mHub;
    int mStarsGrown = 0;
    Coroutine mShowing, mHiding, mStars;
};

} // namespace Quendra
