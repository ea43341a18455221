#pragma once

namespace Quendra::UI {

class Animator;
struct AnimatorStateInfo;

// Code attached to an animator state: told when the animator enters the state, on each update
// while in it, and when it leaves it. Each animator owns its own instances.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
};

} // namespace Quendra::UI
