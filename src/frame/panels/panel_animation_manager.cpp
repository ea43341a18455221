/*
 * Turns show and hide requests into animator triggers, and turns the animator's arrival in its end
 * states back into events. A request raises its started event and sets a trigger; the completed
 * event follows only once the animator enters a state that carries one of the two behaviours
 * defined at the bottom. Those look the manager up on the animator's own object, so the two
 * components must sit together.
 */
#include "frame/panels/panel_animation_manager.h"

#include "frame/log/logger.h"
#include "frame/panels/invisible_animation_behaviour.h"
#include "frame/panels/visible_animation_behaviour.h"
#include "platform/engine/wait.h"
#include "platform/ui/canvas_group.h"

namespace Quendra {

void PanelAnimationManager::Awake() { mAnimator = GetComponent<UI::Animator>(); }

void PanelAnimationManager::PlayShowAnimation() {
    ShowAnimationStarted.Invoke();
    StartCoroutine(ShowRoutine());
}

Routine PanelAnimationManager::ShowRoutine() {
    // ShowAnimationStarted has already been raised when this waits, so its listeners run before
    // the trigger is set.
    co_await Wait::EndOfFrame();
    if (UI::Animator* animator = mAnimator.Get()) animator->SetTrigger(TRIGGER_FADE_IN);
    else Logger::LogError(Name() + ": no animator to show the panel");
}

void PanelAnimationManager::PlayHideAnimation() {
    HideAnimationStarted.Invoke();
    if (UI::Animator* animator = mAnimator.Get()) animator->SetTrigger(TRIGGER_FADE_OUT);
    else Logger::LogError(Name() + ": no animator to hide the panel");
}

// Raises no event itself and leaves the interactable flag untouched.
void PanelAnimationManager::GoToDefaultState() {
    if (UI::Animator* animator = mAnimator.Get()) animator->SetTrigger(TRIGGER_DEFAULT);
}

void PanelAnimationManager::OnShowAnimationCompleted() {
    Logger::Log(Name() + ": OnShowAnimationCompleted", Logger::LogLevel::Debug_2);
    // Set before the event, so listeners already find the panel interactable.
    if (UI::CanvasGroup* group = canvasGroup()) group->SetInteractable(true);
    ShowAnimationCompleted.Invoke();
}

void PanelAnimationManager::OnHideAnimationCompleted() {
    Logger::Log(Name() + ": OnHideAnimationCompleted", Logger::LogLevel::Debug_2);
    if (UI::CanvasGroup* group = canvasGroup()) group->SetInteractable(false);
    HideAnimationCompleted.Invoke();
}

void VisibleAnimationBehaviour::OnStateEnter(UI::Animator& animator, const UI::AnimatorStateInfo&, int) {
    if (auto* manager = animator.GetComponent<PanelAnimationManager>()) manager->OnShowAnimationCompleted();
}

void InvisibleAnimationBehaviour::OnStateEnter(UI::Animator& animator, const UI::AnimatorStateInfo&, int) {
    if (auto* manager = animator.GetComponent<PanelAnimationManager>()) manager->OnHideAnimationCompleted();
}

} // namespace Quendra
