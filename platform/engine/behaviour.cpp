/*
 * Implements a behaviour's enabled switch and passes its routines and timed calls to the current
 * engine's schedulers, with the behaviour itself as owner. The Invoke and InvokeRepeating forms
 * all end in ScheduleCall, which refuses bad input before anything is queued. Calls given by name
 * alone depend on mInvokables, so RegisterInvokable has to run before them.
 */
#include "platform/engine/behaviour.h"
#include <cmath>
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/invoke_scheduler.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"

namespace Quendra {

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again must not re-evaluate the state.
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    RefreshEnabledState();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (routine.IsValid()) Engine::Current().Routines().Stop(routine.Id());
}

void Behaviour::StopAllCoroutines() {
    // The count lets a behaviour without routines skip the scheduler.
    if (mRoutineCount > 0) Engine::Current().Routines().StopAll(*this);
}

void Behaviour::Invoke(const std::string& name, float delaySeconds) { ScheduleCall(name, delaySeconds, 0.0f, nullptr); }

void Behaviour::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
    // Refused here because ScheduleCall reads an empty callable as a request to look the name up.
    if (!call) {
        Debug::LogError("Invoke '" + name + "' on '" + Name() + "' was given no callable");
        return;
    }
    ScheduleCall(name, delaySeconds, 0.0f, std::move(call));
}

void Behaviour::InvokeRepeating(const std::string& name, float firstDelay, float period) {
    InvokeRepeating(name, firstDelay, period, nullptr);
}

void Behaviour::InvokeRepeating(const std::string& name, float firstDelay, float period, std::function<void()> call) {
    // Written as a negation so that NaN is refused too; an infinite period passes here and is
    // caught in ScheduleCall.
    if (!(period > 0.0f)) {
        Debug::LogError("InvokeRepeating '" + name + "' on '" + Name() + "' needs a period above 0");
        return;
    }
    ScheduleCall(name, firstDelay, period, std::move(call));
}

// Shared by every form: period 0 is a single call; an empty callable is looked up by name when due.
void Behaviour::ScheduleCall(const std::string& name, float firstDelay, float period, std::function<void()> call) {
    if (!std::isfinite(period) || !std::isfinite(firstDelay)) {
        Debug::LogError("Timed call '" + name + "' on '" + Name() + "' has an invalid delay or period");
        return;
    }
    // Checks only that the name is known now. The callable stays empty, so registering the name
    // again before the call is due changes what runs.
    if (!call && mInvokables.find(name) == mInvokables.end()) {
        Debug::LogError("Timed call '" + name + "' on '" + Name() + "': no method registered under that name");
        return;
    }
    if (GetGameObject() == nullptr || GetGameObject()->IsBeingDestroyed()) return;
    Engine& engine = Engine::Current();
    // A negative delay counts as 0: at time 12, a delay of 0.5 is due at 12.5 and a delay of -1 at
    // 12.
    const double due = engine.GetClock().time + (firstDelay > 0.0f ? firstDelay : 0.0f);
    engine.Invokes().Schedule(*this, name, due, period, std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) { Engine::Current().Invokes().Cancel(*this, &name); }

// A null name stands for every name, here and in IsInvoking.
void Behaviour::CancelInvoke() { Engine::Current().Invokes().Cancel(*this, nullptr); }

bool Behaviour::IsInvoking(const std::string& name) const {
    return Engine::Current().Invokes().IsScheduled(*this, &name);
}

bool Behaviour::IsInvoking() const { return Engine::Current().Invokes().IsScheduled(*this, nullptr); }

void Behaviour::RegisterInvokable(const std::string& name, std::function<void()> call) {
    if (call) mInvokables[name] = std::move(call);
    else mInvokables.erase(name);
}

} // namespace Quendra
