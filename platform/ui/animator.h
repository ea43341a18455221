#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/ui/animator_controller.h"
#include "platform/ui/animator_state_info.h"
#include "platform/ui/state_machine_behaviour.h"

namespace Quendra::UI {

struct AnimationClip;

// Plays an AnimatorController on its object: the current state's clip drives properties of the object
// and its children, parameters (triggers, bools, ints, floats) drive the transitions, state behaviours
// hear enter and exit, clip events call named methods of the object's components. Advanced once per
// frame in Update on the scaled clock. Each time the object is enabled it starts again from the
// controller's default state with default parameters. Main thread only.
class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);

    const std::shared_ptr<const AnimatorController>& Controller() const { return mController; }
    // Sets the controller and, when active, enters its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Jumps to a state at a normalized time (exit and enter notifications run). layer is ignored
    // beyond 0 (one layer); an unknown state is logged and ignored.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(const std::string& stateName) const;
    // Length in seconds of the named clip used by any state, or 0.
    float GetClipLength(const std::string& clipName) const;
    float Speed() const { return mSpeed; }
    void SetSpeed(float s) { mSpeed = s; }
    // Whether unknown parameters and unhandled clip events are logged.
    bool LogWarnings() const { return mLogWarnings; }
    void SetLogWarnings(bool v) { mLogWarnings = v; }

    // The first behaviour of type T on any state.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& list : mBehaviours)
            for (const auto& b : list)
                if (T* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // Advances by `dt` scaled seconds (Update does this each frame).
    void Advance(float dt);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Value {
        AnimatorParameterType type;
        float value;
    };
    Value* Find(const std::string& name, AnimatorParameterType type);
    const Value* Find(const std::string& name, AnimatorParameterType type) const;
    void Reset();
    void Enter(int state, float normalizedTime);
    void Exit();
    bool TryTransition(float previousNormalized);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Sample();
    void FireEvents(float fromSeconds, float toSeconds, bool inclusiveStart);
    float StateLength(int state) const;
    AnimatorStateInfo InfoOf(int state) const;

    std::shared_ptr<const AnimatorController> mController;
    std::map<std::string, Value, std::less<>> mValues;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> mBehaviours;
    int mState = -1;
    float mTime = 0.0f; // seconds into the current state (speed applied)
    float mSpeed = 1.0f;
    bool mLogWarnings = true;
    int mEnterDepth = 0;
};

} // namespace Quendra::UI
