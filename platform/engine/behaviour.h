#pragma once
#include <functional>
#include <map>
#include <string>
#include "platform/engine/component.h"
#include "platform/engine/coroutine.h"

namespace Quendra {

class Routine;

// A component with an enabled switch and per-frame calls. Call order within a frame: FixedUpdate per
// fixed step, Update, LateUpdate; Start runs once, before the first of those. A disabled behaviour gets
// none of them; one being destroyed gets nothing more. Routines and timed calls are owned by the
// behaviour: routines end when its object is deactivated or destroyed, timed calls when it is destroyed.
class Behaviour : public Component {
public:
    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);

    // Runs the routine at once up to its first wait, then from the frame driver. Refused (logged, invalid
    // handle) while the object is inactive or being destroyed.
    Coroutine StartCoroutine(Routine routine);
    // Stops one routine of this behaviour; a routine may stop itself (it ends at its next wait).
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Calls the method registered under `name` after `delaySeconds` of scaled time.
    void Invoke(const std::string& name, float delaySeconds);
    // The same with the callable given at the call; it is still known (and cancelled) by `name`.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> call);
    // Calls `name` after `firstDelay`, then every `period` seconds (period must be above 0).
    void InvokeRepeating(const std::string& name, float firstDelay, float period);
    void InvokeRepeating(const std::string& name, float firstDelay, float period, std::function<void()> call);
    // Cancels every schedule of `name` on this behaviour (all of them when no name is given).
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;
    // Makes `call` reachable by name for Invoke/InvokeRepeating; usually done in Awake.
    void RegisterInvokable(const std::string& name, std::function<void()> call);

protected:
    Behaviour() = default;
    // A copy keeps the enabled switch only: routines, schedules and registered calls belong to the original.
    Behaviour(const Behaviour& other) : Component(other), mEnabled(other.mEnabled) {}

    bool IsEnabledSelf() const override { return mEnabled; }

    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class InvokeScheduler;
    friend class RoutineScheduler;

    void ScheduleCall(const std::string& name, float firstDelay, float period, std::function<void()> call);

    bool mEnabled = true;
    bool mStarted = false;
    bool mStartQueued = false;
    int mUpdateIndex = -1;
    int mRoutineCount = 0;
    std::map<std::string, std::function<void()>, std::less<>> mInvokables;
};

} // namespace Quendra
