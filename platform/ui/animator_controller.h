#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quendra::UI {

struct AnimationClip;
class StateMachineBehaviour;

// The kind of an animator parameter.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// How a transition condition compares its parameter.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One condition of a transition; `threshold` is used by the numeric modes.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// A move from one state (or from any state, when `from` is empty) to another. Transitions switch
// at once: the new state's clip starts from its beginning, and its enter notifications still run.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions; // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;            // normalized time of the source state at which the transition may fire
    bool canTransitionToSelf = false; // for any-state transitions
};

// A state: a clip played at a speed, and the behaviours notified on enter and exit.
struct AnimatorStateDefinition {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // may be empty: the state lasts `emptyLength` seconds
    float speed = 1.0f;
    float emptyLength = 0.0f;
    // Each animator gets its own behaviour instances from these factories.
    std::vector<std::function<std::unique_ptr<StateMachineBehaviour>()>> behaviours;
};

// A parameter with its default value.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0.0f;
};

// The shared description of an animator's single layer. Built once (usually by content code) and
// shared by every animator that uses it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDefinition> states;
    std::vector<AnimatorTransition> transitions; // checked in order; the first that holds wins
    std::string defaultState;                    // empty: the first state

    AnimatorController& Parameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    AnimatorStateDefinition& State(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorTransition& Transition(std::string from, std::string to, std::vector<AnimatorCondition> conditions = {});
    const AnimatorStateDefinition* FindState(const std::string& name) const;
};

} // namespace Quendra::UI
