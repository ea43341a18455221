/*
 * Builds a controller by appending to its lists and finds states by name with a linear search.
 */
#include "platform/ui/animator_controller.h"

namespace Quendra::UI {

AnimatorController& AnimatorController::Parameter(std::string n, AnimatorParameterType type, float defaultValue) {
    parameters.push_back({std::move(n), type, defaultValue});
    return *this;
}

AnimatorStateDefinition& AnimatorController::State(std::string n, std::shared_ptr<const AnimationClip> clip) {
    AnimatorStateDefinition s;
    s.name = std::move(n);
    s.clip = std::move(clip);
    states.push_back(std::move(s));
    // Use the reference to fill in the state before adding another, since growing the vector can
    // move its elements.
    return states.back();
}

AnimatorTransition& AnimatorController::Transition(std::string from, std::string to,
                                                   std::vector<AnimatorCondition> conditions) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    transitions.push_back(std::move(t));
    // The same limit applies to this reference. The order of calls sets the order in which
    // transitions are tried.
    return transitions.back();
}

// Returns the first match, or null when the name is unknown.
const AnimatorStateDefinition* AnimatorController::FindState(const std::string& n) const {
    for (const auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

} // namespace Quendra::UI
