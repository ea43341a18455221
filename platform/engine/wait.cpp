/*
 * Builds each kind of wait as a value holding its kind and the one field that kind uses, then
 * tells whether a routine can go on without suspending.
 */
#include "platform/engine/wait.h"
#include <stdexcept>
#include <string>
#include "platform/engine/async_operation.h"

namespace Quendra {

Wait Wait::FixedSteps(int frameCount) {
    if (frameCount < 1) throw std::out_of_range("Cannot wait for less that 1 frame (Parameter 'frameCount')");
    Wait w(Kind::FixedSteps);
    w.mSteps = frameCount;
    return w;
}

Wait Wait::Seconds(float seconds) {
    Wait w(Kind::Seconds);
    w.mSeconds = seconds;
    return w;
}

Wait Wait::RealSeconds(float seconds) {
    Wait w(Kind::RealSeconds);
    w.mSeconds = seconds;
    return w;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait w(Kind::Until);
    // An empty function is replaced by one returning true, since IsSatisfied calls mCondition
    // unchecked and an empty std::function would throw.
    w.mCondition = condition ? std::move(condition) : [] { return true; };
    return w;
}

Wait Wait::While(std::function<bool()> condition) {
    // Checked before wrapping, because the negating lambda is never empty and would hide a null
    // condition from Until.
    if (!condition) return Until(nullptr);
    return Until([c = std::move(condition)] { return !c(); });
}

Wait Wait::For(std::shared_ptr<AsyncOperation> operation) {
    Wait w(Kind::Operation);
    w.mOperation = std::move(operation);
    return w;
}

Wait Wait::For(Coroutine routine) {
    Wait w(Kind::Routine);
    w.mTarget = routine;
    return w;
}

bool Wait::IsSatisfied() const {
    switch (mKind) {
    case Kind::Until: return mCondition();
    case Kind::Operation: return !mOperation || mOperation->IsDone();
    case Kind::Routine: return !mTarget.IsRunning();
    // Frame, step and time waits land here, so even Seconds(0) is not satisfied up front.
    default: return false;
    }
}

} // namespace Quendra
