#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"

namespace Quendra {

// Drives a lobby panel's show and hide through the animator on the same object and reports their
// start and end; the end is reported by the state behaviours on the animator's shown and hidden
// states. The lobby controller runs its page stack and blocker from these four events.
class PanelAnimationManager : public KorvelBehaviour {
public:
    static constexpr const char* TRIGGER_FADE_IN = "FadeIn";
    static constexpr const char* TRIGGER_FADE_OUT = "FadeOut";
    static constexpr const char* TRIGGER_DEFAULT = "Default";

    PanelAnimationManager() = default;
    PanelAnimationManager(const PanelAnimationManager& other) : KorvelBehaviour(other) {}

    Event<> ShowAnimationStarted;
    Event<> HideAnimationStarted;
    Event<> ShowAnimationCompleted;
    Event<> HideAnimationCompleted;

    // Raises ShowAnimationStarted, then sets "FadeIn" at the end of this frame.
    void PlayShowAnimation();
    // Raises HideAnimationStarted and sets "FadeOut" at once.
    void PlayHideAnimation();
    void GoToDefaultState();
    // Called when the animator reaches the shown state: the panel becomes interactable.
    void OnShowAnimationCompleted();
    // Called when the animator reaches the hidden state: the panel stops being interactable.
    void OnHideAnimationCompleted();

protected:
    void Awake() override;

private:
    Routine ShowRoutine();
    Ref<UI::Animator> mAnimator;
};

} // namespace Quendra
