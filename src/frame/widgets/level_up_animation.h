#pragma once
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"
#include "platform/ui/i_animation_event_receiver.h"
#include "platform/ui/text.h"

namespace Quendra {

// The level-up number animation with its particle burst. The clip's "ChangeLevelText" event (this
// component must sit on the animator's object to receive it) writes the new level into the text.
class LevelUpAnimation : public Behaviour, public UI::IAnimationEventReceiver {
public:
    LevelUpAnimation() = default;
    LevelUpAnimation(const LevelUpAnimation& other);

    Ref<UI::Animator> LevelUpAnimator;
    Ref<UI::Text> LevelText;
    Ref<GameObject> Particle;

    // Particles on, then after `delay` seconds the "Play" trigger, then 1 s later particles off.
    void PlayAnimation(int newLevel, float delay);
    void ChangeLevelText();
    void ResetAnimation();

protected:
    void Awake() override;

private:
    Routine Sequence(float delay);
    int mLevel = 0;
};

} // namespace Quendra
