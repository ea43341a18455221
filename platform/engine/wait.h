#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include "platform/engine/coroutine.h"

namespace Quendra {

class AsyncOperation;

// What a routine waits for: `co_await Wait::Seconds(0.5f);`. A routine may also co_await another Routine
// (run as a nested routine of the same behaviour), a Coroutine handle (until that routine ends) or a
// shared AsyncOperation (until it is done).
class Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, FixedSteps, Seconds, RealSeconds, Until, Operation, Routine };

    // Resumes in the routine pass of the next frame, after Update.
    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    // Resumes after this frame's render hook (the next frame's when already past it).
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    // Resumes at the end of the next physics step: after integration and the contact callbacks.
    static Wait FixedStep() { return FixedSteps(1); }
    // The same after `frameCount` steps; fewer than 1 throws std::out_of_range, which ends the awaiting
    // routine (logged).
    static Wait FixedSteps(int frameCount);
    // Scaled seconds (stopped by time scale 0); checked once per frame, at least one frame.
    static Wait Seconds(float seconds);
    // Real seconds, not affected by the time scale.
    static Wait RealSeconds(float seconds);
    // Until the condition holds: checked at once, then once per frame in the routine pass.
    static Wait Until(std::function<bool()> condition);
    // While the condition holds (the negation of Until).
    static Wait While(std::function<bool()> condition);
    static Wait For(std::shared_ptr<AsyncOperation> operation);
    static Wait For(Coroutine routine);

    Kind GetKind() const { return mKind; }
    int Steps() const { return mSteps; }
    float Duration() const { return mSeconds; }
    const std::function<bool()>& Condition() const { return mCondition; }
    const std::shared_ptr<AsyncOperation>& Operation() const { return mOperation; }
    Coroutine Target() const { return mTarget; }

    // True when the wait is already satisfied and the routine need not suspend.
    bool IsSatisfied() const;

private:
    explicit Wait(Kind kind) : mKind(kind) {}

    Kind mKind;
    int mSteps = 1;
    float mSeconds = 0.0f;
    std::function<bool()> mCondition;
    std::shared_ptr<AsyncOperation> mOperation;
    Coroutine mTarget;
};

} // namespace Quendra
