/*
 * Shows and hides in-match panels through a timed animation and keeps the hub's open-panel list in
 * step. A show activates the object, sends the trigger and starts a coroutine, whose completion
 * event tells the panel that the animation is over; a hide runs the same way, and its completion
 * deactivates the object. One pending flag lets a single animation run at a time, so a hide asked
 * for during a show is held back until the show ends. Initialize has to run first, because it
 * finds the animation component and subscribes to its events. The scene transition panel adds a
 * loading text with moving dots on top of this.
 */
#include "frame/panels/gui_panel.h"

#include "frame/log/logger.h"
#include "frame/panels/i_ingame_panel_host.h"
#include "frame/panels/scene_transition_panel.h"
#include "frame/panels/show_hide_animation.h"
#include "platform/engine/wait.h"
#include "platform/ui/canvas_group.h"

namespace Quendra {

// ---- ShowHideAnimation

void ShowHideAnimation::Initialize() {
    mAnimator = GetComponent<UI::Animator>();
    // The raycaster is taken from the root object, so blocking it stops pointer input for
    // everything that raycaster serves, not just this panel.
    mRaycaster = transform()->Root()->GetGameObject()->GetComponent<UI::GraphicRaycaster>();
    if (UI::Animator* animator = mAnimator.Get()) animator->SetLogWarnings(false);
}

void ShowHideAnimation::SetTrigger(const char* trigger) {
    if (UI::Animator* animator = mAnimator.Get()) animator->SetTrigger(trigger);
}

void ShowHideAnimation::SetPointerInput(bool enabled) {
    // Remembered so that OnDisable gives input back only if this component has blocked it.
    mInputBlocked = !enabled;
    if (UI::GraphicRaycaster* raycaster = mRaycaster.Get()) raycaster->SetEnabled(enabled);
}

void ShowHideAnimation::PlayShowAnimation(bool isInputAffected) {
    // A request made while either animation runs is dropped, not queued; callers that need it
    // later must wait, as HideAfterShow does.
    if (mPending) return;
    mPending = true;
    StartCoroutine(ShowCompletion(isInputAffected));
    SetTrigger(TRIGGER_SHOWING);
    if (isInputAffected) SetPointerInput(false);
    if (UI::CanvasGroup* group = canvasGroup()) group->SetInteractable(true);
}

Routine ShowHideAnimation::ShowCompletion(bool isInputAffected) {
    co_await Wait::Seconds(ANIMATION_DURATION);
    // Cleared before the event, so a handler may start the next animation without being turned
    // away by the pending check.
    mPending = false;
    SetTrigger(TRIGGER_VISIBLE);
    ShowAnimationCompleted.Invoke();
    if (UI::CanvasGroup* group = canvasGroup()) group->SetInteractable(true);
    if (isInputAffected) SetPointerInput(true);
}

void ShowHideAnimation::PlayHideAnimation(bool isInputAffected) {
    if (mPending) return;
    mPending = true;
    StartCoroutine(HideCompletion(isInputAffected));
    SetTrigger(TRIGGER_HIDING);
    if (isInputAffected) SetPointerInput(false);
    if (UI::CanvasGroup* group = canvasGroup()) group->SetInteractable(false);
}

Routine ShowHideAnimation::HideCompletion(bool isInputAffected) {
    co_await Wait::Seconds(ANIMATION_DURATION);
    // Moves the last trigger and the handlers, which may switch the object off, to the end of a
    // frame.
    co_await Wait::EndOfFrame();
    mPending = false;
    SetTrigger(TRIGGER_INVISIBLE);
    // Pointer input comes back before the handlers run: they deactivate the panel, which ends this routine.
    if (isInputAffected) SetPointerInput(true);
    HideAnimationCompleted.Invoke();
}

void ShowHideAnimation::OnDisable() {
    // A panel switched off mid-animation loses its completion step; it must not stay "animating"
    // for ever, nor leave the canvas deaf to the pointer.
    mPending = false;
    if (mInputBlocked) SetPointerInput(true);
}

// ---- GuiPanel

bool GuiPanel::IsAnimationActive() const { return mShowHideAnimation && mShowHideAnimation->IsAnimationActive(); }

void GuiPanel::Initialize(IIngamePanelHost* ingameUIManager) {
    mIngameUIManager = ingameUIManager;
    mWebConnection = ingameUIManager ? ingameUIManager->GetWebConnection() : nullptr;
    Initialize();
}

void GuiPanel::Initialize() {
    // The first-show hook therefore runs again after each initialisation.
    FirstTimeShown = false;
    // Dropping the old subscriptions first keeps a repeated Initialize from handling each
    // completion twice.
    if (mShowHideAnimation) {
        mShowHideAnimation->ShowAnimationCompleted.Remove(this, &GuiPanel::ShowHideAnimation_ShowAnimationCompleted);
        mShowHideAnimation->HideAnimationCompleted.Remove(this, &GuiPanel::ShowHideAnimation_HideAnimationCompleted);
    }
    mShowHideAnimation = GetComponent<ShowHideAnimation>();
    if (!mShowHideAnimation) {
        Logger::LogError(Name() + ": no ShowHideAnimation on the panel");
        return;
    }
    mShowHideAnimation->Initialize();
    mShowHideAnimation->ShowAnimationCompleted.Add(this, &GuiPanel::ShowHideAnimation_ShowAnimationCompleted);
    mShowHideAnimation->HideAnimationCompleted.Add(this, &GuiPanel::ShowHideAnimation_HideAnimationCompleted);
}

void GuiPanel::OnDestroy() {
    if (!mShowHideAnimation) return;
    mShowHideAnimation->ShowAnimationCompleted.Remove(this, &GuiPanel::ShowHideAnimation_ShowAnimationCompleted);
    mShowHideAnimation->HideAnimationCompleted.Remove(this, &GuiPanel::ShowHideAnimation_HideAnimationCompleted);
}

void GuiPanel::ShowPanel(bool isInputAffected) {
    IsVisible = true;
    // Activation comes before the animation, since disabling the object ends its coroutines and
    // the completion step depends on one.
    if (!gameObject()->ActiveInHierarchy()) gameObject()->SetActive(true);
    if (mShowHideAnimation) mShowHideAnimation->PlayShowAnimation(isInputAffected);
    ShowPanelDefaults();
}

void GuiPanel::ShowPanelDefaults() {
    if (mIngameUIManager) mIngameUIManager->AddToPanelList(this);
    if (!FirstTimeShown) {
        FirstTimeShown = true;
        OnPanelShownForFirstTime();
    }
}

void GuiPanel::HidePanel() {
    // Delisted before the checks below, so the back button already reaches the next panel while
    // this one is still animating out.
    if (mIngameUIManager) mIngameUIManager->RemoveFromPanelList(this);
    if (!IsVisible || !mShowHideAnimation) return;
    // The animation takes no hide while it shows the panel: the hide waits for the show to end.
    if (mShowHideAnimation->IsAnimationActive()) StartCoroutine(HideAfterShow());
    else mShowHideAnimation->PlayHideAnimation(true);
}

Routine GuiPanel::HideAfterShow() {
    while (mShowHideAnimation && mShowHideAnimation->IsAnimationActive()) co_await Wait::NextFrame();
    // IsVisible is read again because the panel may have been hidden by other means during the
    // wait.
    if (IsVisible && mShowHideAnimation) mShowHideAnimation->PlayHideAnimation(true);
}

void GuiPanel::ShowHideAnimation_HideAnimationCompleted() {
    // IsVisible stays true throughout the hide animation and drops only here.
    IsVisible = false;
    gameObject()->SetActive(false);
}

// ---- SceneTransitionPanel

void SceneTransitionPanel::ShowPanel() {
    GuiPanel::ShowPanel();
    mLoadingText = mIngameUIManager ? mIngameUIManager->Localize("ID_LoadingPleaseWait") : "ID_LoadingPleaseWait";
    // Showing the panel again would otherwise leave two routines writing to the same title.
    if (mDots.IsRunning()) StopCoroutine(mDots);
    mDots = StartCoroutine(Dots());
}

Routine SceneTransitionPanel::Dots() {
    // The count runs 1, 2, 3 and back to 1, as 3 % 3 + 1 = 1; the loop has no end of its own and
    // runs until the routine is stopped.
    for (int dots = 1;; dots = dots % 3 + 1) {
        if (UI::Text* title = Title.Get()) title->SetText(mLoadingText + std::string(static_cast<size_t>(dots), '.'));
        co_await Wait::Seconds(1.0f);
    }
}

} // namespace Quendra
