/*
 * Builds the state graph that PanelAnimationManager drives. A trigger starts a timed clip, the
 * clip's end leads on to a resting state, and that state's behaviour reports back to the manager,
 * which raises the completed event.
 */
#include "frame/panels/panel_animator_controller.h"

#include "frame/panels/invisible_animation_behaviour.h"
#include "frame/panels/panel_animation_manager.h"
#include "frame/panels/visible_animation_behaviour.h"
#include "platform/ui/animation_clip.h"
#include "platform/ui/animator_controller.h"

namespace Quendra {

std::shared_ptr<UI::AnimatorController> PanelAnimatorController::Build(float seconds, bool scale) {
    using namespace UI;
    auto c = std::make_shared<AnimatorController>();
    c->Parameter(PanelAnimationManager::TRIGGER_FADE_IN, AnimatorParameterType::Trigger)
        .Parameter(PanelAnimationManager::TRIGGER_FADE_OUT, AnimatorParameterType::Trigger)
        .Parameter(PanelAnimationManager::TRIGGER_DEFAULT, AnimatorParameterType::Trigger);
    // Scale is derived from the alpha value as 0.9 + 0.1 * alpha: 0 gives 0.9 and 1 gives 1.0, so
    // Hiding, which runs from 1 to 0, shrinks the panel back to 0.9.
    auto fade = [seconds, scale](const char* name, float from, float to) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->Track("", AnimatedProperty::Alpha, {{0.0f, from}, {seconds, to}});
        if (scale) {
            for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
                clip->Track("", axis, {{0.0f, 0.9f + 0.1f * from}, {seconds, 0.9f + 0.1f * to}});
        }
        return clip;
    };
    c->State("Default");
    c->State("Showing", fade("Showing", 0, 1));
    c->State("Shown").behaviours.push_back([] { return std::make_unique<VisibleAnimationBehaviour>(); });
    c->State("Hiding", fade("Hiding", 1, 0));
    c->State("Hidden").behaviours.push_back([] { return std::make_unique<InvisibleAnimationBehaviour>(); });
    c->Transition("", "Showing", {{PanelAnimationManager::TRIGGER_FADE_IN}});
    // No trigger is named here: the exit time lets the clip play out first. Without it, reaching
    // Shown would no longer mark the end of the animation.
    c->Transition("Showing", "Shown").hasExitTime = true;
    c->Transition("", "Hiding", {{PanelAnimationManager::TRIGGER_FADE_OUT}});
    c->Transition("Hiding", "Hidden").hasExitTime = true;
    c->Transition("", "Default", {{PanelAnimationManager::TRIGGER_DEFAULT}});
    return c;
}

} // namespace Quendra
