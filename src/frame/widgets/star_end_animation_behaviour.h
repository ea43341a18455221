#pragma once
#include "platform/ui/state_machine_behaviour.h"

namespace Quendra {

// On the end state of each mission-star animator: entering it hands over to the next star after
// 0.3 s ("State" 9 wraps to star 0); leaving it updates the star count and switches the star off.
class StarEndAnimationBehaviour : public UI::StateMachineBehaviour {
public:
    void OnStateEnter(UI::Animator& animator, const UI::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(UI::Animator& animator, const UI::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    class IStarAnimationHost* FindHost(UI::Animator& animator) const;
    int mState = 0;
};

} // namespace Quendra
