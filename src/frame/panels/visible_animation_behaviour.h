#pragma once
#include "platform/ui/state_machine_behaviour.h"

namespace Quendra {

// On a panel animator's fully-shown state: entering it completes the panel's show.
class VisibleAnimationBehaviour : public UI::StateMachineBehaviour {
public:
    void OnStateEnter(UI::Animator& animator, const UI::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Quendra
