/*
 * Drives the challenge panel's message box. Each Setup method first drops what the previous box
 * left behind, then lets the base box fill in texts and callbacks, lays out the visible buttons
 * and starts the pop-in. Hide fades the box out and, once it is off, raises HideAnimationCompleted
 * and runs the actions kept for that moment; WhenHidden therefore has to be called after a Setup
 * method, which clears it. The stars are a separate routine that runs on the hub and is stopped
 * through the hub. Initialize comes before all of this, because it records where the stars rest.
 */
#include "modes/challenge_message_box.h"

#include <algorithm>
#include <cmath>
#include "frame/localization/localization.h"
#include "frame/widgets/ui_animation.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/challenge_info_popup_panel.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

namespace {

// How long one star takes to pop in, and how far the middle one stands above the others.
constexpr float kStarPopSeconds = 0.35f;
constexpr float kHigherLift = 18.0f;

// Ease-out for t from 0 to 1, fast at first and slow at the end. Halfway in time, t = 0.5 gives 1
// - 0.5 * 0.5 = 0.75 of the way.
float Ease(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

} // namespace

// Must run while the stars stand at rest, because the positions read here are the ones
// DeactivateStars returns them to.
void ChallengeMessageBox::Initialize(IngameUIManager* hub) {
    IngameMessageBox::Initialize(hub);
    mHub = Ref<IngameUIManager>(hub);
    mStarPositions.clear();
    // A missing star gets a zero position as a placeholder, so that the indexes in mStarPositions
    // keep matching those in Stars.
    for (const auto& star : Stars) mStarPositions.push_back(star ? star->AnchoredPosition() : Vector2{});
    // The button callbacks hold a Ref and look it up on each click, so a click after the box is
    // destroyed does nothing.
    const Ref<ChallengeMessageBox> self(this);
    if (IngameButton* b = TicketOkButton.Get())
        b->Initialize(
            hub,
            [self] {
                if (auto* box = self.Get()) box->OnNextStepWithTicketClicked();
            },
            false);
    if (IngameButton* b = RewardedVideoButton.Get())
        b->Initialize(
            hub,
            [self] {
                if (auto* box = self.Get()) box->OnVideoClicked();
            },
            false);
    mHigher.assign(Stars.size(), false);
    DeactivateStars();
}

IngameUIManager* ChallengeMessageBox::Hub() const { return mHub.Get(); }

// The first step of a setup, before the base box is filled. Clearing both after-hide actions keeps
// one meant for the old box from running when the new box hides. A fade cut short here does not
// raise HideAnimationCompleted.
void ChallengeMessageBox::BeforeSetup(bool redGlow) {
    // A new box while the last one fades out replaces it: the fade must not take the new one away.
    if (mHiding.IsRunning()) StopCoroutine(mHiding);
    mHiding = {};
    mAfterHide = nullptr;
    mWhenHidden = nullptr;
    mRedGlow = redGlow;
    if (UI::Image* glow = GlowImage.Get()) {
        // A missing sprite leaves the current picture in place; the tint below still tells red
        // from green.
        const SpritePtr& sprite = redGlow ? RedGlowSprite : GreenGlowSprite;
        if (sprite) glow->SetSprite(sprite);
        glow->SetColor(redGlow ? Color{0.95f, 0.25f, 0.22f, 0.85f} : Color{0.30f, 0.90f, 0.45f, 0.85f});
    }
}

void ChallengeMessageBox::LayoutButtons() {
    // The shown buttons share the row, centred, in the order confirm, cancel or video, ticket.
    std::vector<UI::RectTransform*> shown;
    for (const Ref<IngameButton>* ref : {&ConfirmButton, &CancelButton, &RewardedVideoButton, &TicketOkButton})
        if (IngameButton* b = ref->Get(); b && b->GetGameObject()->ActiveSelf())
            if (auto* rt = dynamic_cast<UI::RectTransform*>(b->GetTransform())) shown.push_back(rt);
    // The offsets are symmetric about zero: with the default spacing of 340, one button stands at
    // 0, two at -170 and 170, three at -340, 0 and 340. Only x changes; each button keeps its own
    // height.
    const float count = static_cast<float>(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Vector2 at = shown[i]->AnchoredPosition();
        shown[i]->SetAnchoredPosition({(static_cast<float>(i) - (count - 1) / 2) * ButtonSpacing, at.y});
    }
}

// Lays out the buttons that are active at this moment. A setup that shows or hides a button
// afterwards has to call LayoutButtons again, as the ad and ticket boxes do.
void ChallengeMessageBox::AfterSetup() {
    LayoutButtons();
    BlockBackInput = true;
    // A pop-in still running is stopped first, otherwise two routines would write the alpha and
    // scale in the same frames.
    if (mShowing.IsRunning()) StopCoroutine(mShowing);
    mShowing = StartCoroutine(ShowRoutine());
}

// With waitUntilHidden the button's action does not run on the click: the wrapper only parks it in
// mAfterHide, and HideRoutine runs it after the fade. An empty callback is returned as it is, so
// the base box still receives an empty one.
std::function<void()> ChallengeMessageBox::AfterHidden(std::function<void()> callback, bool waitUntilHidden) {
    if (!waitUntilHidden || !callback) return callback;
    const Ref<ChallengeMessageBox> self(this);
    return [self, callback = std::move(callback)] {
        if (auto* box = self.Get()) box->mAfterHide = callback;
    };
}

void ChallengeMessageBox::SetTicketButton(bool shown) {
    if (IngameButton* b = TicketOkButton.Get()) b->GetGameObject()->SetActive(shown);
}

void ChallengeMessageBox::SetVideoButton(bool shown) {
    if (IngameButton* b = RewardedVideoButton.Get()) b->GetGameObject()->SetActive(shown);
    if (UIAnimation* shine = VideoShineRotateAnimation.Get()) {
        if (shown) shine->StartRotateAnimation();
        else shine->StopRotateAnimation();
    }
}

void ChallengeMessageBox::SetupInfoMessageBox(const std::string& title, const std::string& description,
                                              std::function<void()> okCallback, ButtonType confirmColour,
                                              const std::string& confirmButtonText, bool hide, bool redGlow,
                                              bool waitUntilHidden) {
    BeforeSetup(redGlow);
    // An earlier ad or ticket box may have left these two buttons on.
    SetTicketButton(false);
    SetVideoButton(false);
    IngameMessageBox::SetupInfoMessageBox(title, description, AfterHidden(std::move(okCallback), waitUntilHidden),
                                          confirmColour, confirmButtonText, hide, waitUntilHidden, false);
    AfterSetup();
}

void ChallengeMessageBox::SetupConfirmMessageBox(bool enableCloseButton, const std::string& title,
                                                 const std::string& description, std::function<void()> confirmCallback,
                                                 std::function<void()> cancelCallback, ButtonType confirmColour,
                                                 ButtonType cancelColour, const std::string& confirmButtonText,
                                                 const std::string& cancelButtonText, bool hide, bool redGlow) {
    BeforeSetup(redGlow);
    SetTicketButton(false);
    SetVideoButton(false);
    IngameMessageBox::SetupConfirmMessageBox(enableCloseButton, title, description, std::move(confirmCallback),
                                             std::move(cancelCallback), confirmColour, cancelColour, confirmButtonText,
                                             cancelButtonText, hide, false);
    AfterSetup();
}

void ChallengeMessageBox::SetupAdConfirmMessageBox(bool enableCloseButton, const std::string& title,
                                                   const std::string& description,
                                                   std::function<void()> confirmCallback,
                                                   std::function<void()> cancelCallback,
                                                   const std::string& confirmButtonText,
                                                   const std::string& cancelButtonText, bool hide, bool redGlow) {
    // The base box gets no cancel callback, because the video button takes it over below. This
    // inner setup also switches the video button off, so that button can be prepared only after
    // it.
    SetupConfirmMessageBox(enableCloseButton, title, description, std::move(confirmCallback), nullptr,
                           ButtonType::Yellow, ButtonType::Blue, confirmButtonText, cancelButtonText, hide, redGlow);
    // The video button stands where the cancel button was.
    if (IngameButton* cancel = CancelButton.Get()) cancel->GetGameObject()->SetActive(false);
    mVideoCallback = std::move(cancelCallback);
    mHideOnVideo = hide;
    if (UI::Text* label = RewardedVideoText.Get()) label->SetText(cancelButtonText);
    SetVideoButton(true);
    // AfterSetup has already laid out the row with the cancel button in it. This second pass
    // closes the gap: at the default spacing, confirm stands at -170 and video at 170.
    LayoutButtons();
}

void ChallengeMessageBox::SetupTicketOkMessageBox(const std::string& title, const std::string& description,
                                                  std::function<void()> okCallback, std::function<void()> extraCallback,
                                                  const std::string& leftText, const std::string& retryText,
                                                  bool ticketOn, bool hide, bool redGlow) {
    // Read before the callback is moved away in the next call, since a moved-from function no
    // longer tells reliably whether it held an action.
    const bool extra = static_cast<bool>(extraCallback);
    SetupInfoMessageBox(title, description, std::move(extraCallback), ButtonType::Blue, retryText, hide, redGlow,
                        false);
    // Confirm doubles as the retry button, so it is shown only when there is a retry action.
    if (IngameButton* confirm = ConfirmButton.Get()) confirm->GetGameObject()->SetActive(extra);
    // Without a retry the box has the ticket button alone.
    if (!extra) IngameMessageBox::UpdateMessageBox(title, description);
    mNextStepCallback = std::move(okCallback);
    mHideOnTicket = hide;
    if (UI::Text* label = LeftTicketText.Get()) label->SetText(leftText);
    SetTicketButton(true);
    SetActive(TicketObject, ticketOn);
    // The visible buttons changed after AfterSetup: the ticket button alone now goes to 0, or
    // retry to -170 and ticket to 170.
    LayoutButtons();
}

void ChallengeMessageBox::UpdateMessageBox(const std::string& title, const std::string& description) {
    IngameMessageBox::UpdateMessageBox(title, description);
    mNextStepCallback = nullptr;
    SetTicketButton(false);
    LayoutButtons();
}

void ChallengeMessageBox::UpdateMessageBox(const std::string& title, const std::string& description,
                                           std::function<void()> okCallback, const std::string& okButtonText) {
    IngameMessageBox::UpdateMessageBox(title, description, std::move(okCallback), okButtonText);
    mNextStepCallback = nullptr;
    SetActive(TicketObject, false);
    LayoutButtons();
}

void ChallengeMessageBox::OnNextStepWithTicketClicked() {
    // The button is still on screen during the fade; the IsHiding check keeps a second tap from
    // running the action twice.
    if (!IsShown() || IsHiding()) return;
    // A local copy, because the action may set up a new box and replace mNextStepCallback while it
    // is running.
    auto callback = mNextStepCallback;
    // Hiding comes before the action. If the action sets up a new box, BeforeSetup cancels this
    // fade and the new box stays; in the other order the fade would take the new box away.
    if (mHideOnTicket) Hide();
    if (callback) callback();
    if (IngameUIManager* hub = Hub()) hub->PlaySound(SoundType::ButtonClick, true);
}

void ChallengeMessageBox::OnVideoClicked() {
    if (!IsShown() || IsHiding()) return;
    // Copied, and run after Hide, for the same reasons as in the ticket click.
    auto callback = mVideoCallback;
    if (mHideOnVideo) Hide();
    if (callback) callback();
}

void ChallengeMessageBox::Hide() {
    if (!IsShown() || mHiding.IsRunning()) return;
    if (mShowing.IsRunning()) StopCoroutine(mShowing);
    mShowing = {};
    // A box that is inactive in the hierarchy has nothing to fade, so the hide completes within
    // this call.
    if (!GetGameObject()->ActiveInHierarchy()) {
        IngameMessageBox::Hide();
        // Taken out before the event is raised: a listener that sets up a new box clears
        // mWhenHidden, and this box's action would be lost.
        auto once = std::move(mWhenHidden);
        mWhenHidden = nullptr;
        HideAnimationCompleted.Invoke();
        if (once) once();
        return;
    }
    mHiding = StartCoroutine(HideRoutine());
}

// Goes from t = 0 (invisible, 85 percent of the size) to t = 1 (opaque, full size); t = 0.5 gives
// alpha 0.5 and scale 0.925. The canvas group and the frame are each optional.
void ChallengeMessageBox::SetBoxLook(float t) {
    GameObject* panel = Panel.Get();
    if (UI::CanvasGroup* group = panel ? panel->GetComponent<UI::CanvasGroup>() : nullptr) group->SetAlpha(t);
    if (UI::RectTransform* frame = BoxFrame.Get()) {
        const float scale = 0.85f + 0.15f * t;
        frame->SetLocalScale({scale, scale, 1});
    }
}

Routine ChallengeMessageBox::ShowRoutine() {
    for (float t = 0; t < ANIMATION_DURATION; t += Time::DeltaTime()) {
        SetBoxLook(Ease(t / ANIMATION_DURATION));
        co_await Wait::NextFrame();
    }
    // The loop ends as soon as t reaches the duration, so the last value it drew lies short of 1;
    // this sets the exact end.
    SetBoxLook(1);
}

Routine ChallengeMessageBox::HideRoutine() {
    for (float t = 0; t < ANIMATION_DURATION; t += Time::DeltaTime()) {
        SetBoxLook(1 - Ease(t / ANIMATION_DURATION));
        co_await Wait::NextFrame();
    }
    // Cleared before anything below runs. A callback that sets up a new box calls BeforeSetup,
    // which would otherwise stop the very routine it is being called from.
    mHiding = {};
    IngameMessageBox::Hide();
    SetBoxLook(1);
    DeactivateStars();
    // Both actions are moved to locals before the event, as a listener may set up a new box and
    // clear or refill the members. The order is the event, the WhenHidden action, the button's
    // delayed action and last the popup.
    auto after = std::move(mAfterHide);
    auto once = std::move(mWhenHidden);
    mAfterHide = mWhenHidden = nullptr;
    HideAnimationCompleted.Invoke();
    if (once) once();
    if (after) after();
    // The flag is not cleared here, so each faded hide opens the popup for as long as it stays
    // set.
    if (BeginNextSteOnHide)
        if (ChallengeInfoPopupPanel* popup = InfoPopup.Get()) popup->BeginNextStep();
}

// Ends a star run and undoes its changes to scale and position. Without the position reset the
// middle star, lifted by 18 in a run, would climb higher with each further one.
void ChallengeMessageBox::DeactivateStars() {
    if (mStars.IsRunning())
        if (IngameUIManager* hub = Hub()) hub->StopCoroutine(mStars);
    mStars = {};
    for (std::size_t i = 0; i < Stars.size(); ++i)
        if (UI::RectTransform* s = Stars[i].Get()) {
            s->GetGameObject()->SetActive(false);
            s->SetLocalScale({1, 1, 1});
            if (i < mStarPositions.size()) s->SetAnchoredPosition(mStarPositions[i]);
        }
    SetActive(StarsContainer, false);
}

// An earlier run is ended first, which also puts the stars back at rest. The marks are resized
// because StarRoutine writes them by index. The amount is clamped: 5 becomes 3, and -1 becomes 0,
// which shows the empty row.
void ChallengeMessageBox::ActivateStars(int amount) {
    DeactivateStars();
    SetActive(StarsContainer, true);
    mSuccessPlayed = false;
    mStarsGrown = 0;
    mHigher.assign(Stars.size(), false);
    // The box may hide while the stars still come; the hub outlives it.
    if (IngameUIManager* hub = Hub()) mStars = hub->StartCoroutine(StarRoutine(std::clamp(amount, 0, 3)));
}

// Pulses the top container, pops the stars in one by one, then enlarges them together in a quick
// sweep. The box may be destroyed during a wait, which is what the checks of self are for. Three
// stars take about 0.3 + 0.5 + 3 * 0.45 = 2.15 seconds before the enlarging begins.
Routine ChallengeMessageBox::StarRoutine(int amount) {
    const Ref<ChallengeMessageBox> self(this);
    co_await Wait::Seconds(0.3f);
    if (!self) co_return;
    if (amount > 0) {
        mSuccessPlayed = true;
        if (UI::RectTransform* top = TopContainer.Get()) {
            for (float t = 0; t < 0.5f && self; t += Time::DeltaTime()) {
                // Half a sine wave: the scale is 1 at the start, 1.08 after 0.25 seconds and 1
                // again at 0.5.
                const float pulse = 1.0f + 0.08f * std::sin(t / 0.5f * 3.14159f);
                top->SetLocalScale({pulse, pulse, 1});
                co_await Wait::NextFrame();
            }
            if (!self) co_return;
            top->SetLocalScale({1, 1, 1});
        } else {
            co_await Wait::Seconds(0.5f);
        }
    }
    const int count = std::min<int>(amount, static_cast<int>(Stars.size()));
    for (int i = 0; i < count; ++i) {
        if (!self) co_return;
        UI::RectTransform* star = Stars[static_cast<std::size_t>(i)].Get();
        // A missing star is skipped without a pause, and its mark in mHigher stays false.
        if (!star) continue;
        star->GetGameObject()->SetActive(true);
        for (float t = 0; t < kStarPopSeconds; t += Time::DeltaTime()) {
            // Shrinks from 1.6 to 1; halfway through the pop the scale is 1.6 - 0.6 * 0.75 = 1.15.
            const float s = 1.6f - 0.6f * Ease(t / kStarPopSeconds);
            star->SetLocalScale({s, s, 1});
            co_await Wait::NextFrame();
            if (!self) co_return;
        }
        star->SetLocalScale({1, 1, 1});
        // Index 1 is the middle star, so a single earned star is not lifted. The lift is added to
        // the current position, which relies on ActivateStars having put the star back at rest.
        mHigher[static_cast<std::size_t>(i)] = i == 1;
        if (i == 1) {
            const Vector2 at = star->AnchoredPosition();
            star->SetAnchoredPosition({at.x, at.y + kHigherLift});
        }
        co_await Wait::Seconds(0.1f);
    }
    for (int i = 0; i < count; ++i) {
        if (!self) co_return;
        if (UI::RectTransform* star = Stars[static_cast<std::size_t>(i)].Get()) {
            // The stars keep this size until DeactivateStars sets them back to 1.
            star->SetLocalScale({1.2f, 1.2f, 1});
            ++mStarsGrown;
        }
        co_await Wait::Seconds(0.1f);
    }
}

bool ChallengeMessageBox::IsTicketButtonShown() const {
    const IngameButton* b = TicketOkButton.Get();
    return b && b->GetGameObject()->ActiveSelf();
}

// The mark's own active flag can stay on while its button is hidden, so both are checked.
bool ChallengeMessageBox::IsTicketMarkShown() const {
    const GameObject* o = TicketObject.Get();
    return IsTicketButtonShown() && o && o->ActiveSelf();
}

bool ChallengeMessageBox::IsVideoButtonShown() const {
    const IngameButton* b = RewardedVideoButton.Get();
    return b && b->GetGameObject()->ActiveSelf();
}

// An index outside the marks, a negative one included, is answered with false.
bool ChallengeMessageBox::IsStarHigher(int index) const {
    return index >= 0 && index < static_cast<int>(mHigher.size()) && mHigher[static_cast<std::size_t>(index)];
}

} // namespace Quendra
