#pragma once
#include "platform/ui/state_machine_behaviour.h"

namespace Quendra {

// On a panel animator's fully-hidden state: entering it completes the panel's hide.
class InvisibleAnimationBehaviour : public UI::StateMachineBehaviour {
public:
    void OnStateEnter(UI::Animator& animator, const UI::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Quendra
