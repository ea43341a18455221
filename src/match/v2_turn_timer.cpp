/*
 * Counts a turn down by subtracting the clock time that passed between ticks, and drives the fill
 * image and the events from the result. InitTimer and InitWarningTime set the lengths that
 * StartTimer and Tick then use. mLastTimeForCalculation is the shared anchor: whether it moves
 * decides if a stretch of time is charged to the player.
 */
#include "match/v2_turn_timer.h"

#include <cmath>
#include "frame/log/logger.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"

namespace Quendra {

V2TurnTimer::V2TurnTimer() = default;

double V2TurnTimer::Now() const { return Clock ? Clock() : Time::RealtimeSinceStartupAsDouble(); }

void V2TurnTimer::SetFill(float fill) {
    if (UI::Image* image = TimerFrame.Get()) image->SetFillAmount(fill);
}

void V2TurnTimer::InitTimer(float maxTime) {
    mMaxTime = maxTime;
    mExtendedMax = maxTime;
    mTime = maxTime;
}

// A turn time of 30 gives a warning below 6 seconds. Extra time passed to StartTimer does not move
// this threshold.
void V2TurnTimer::InitWarningTime(float turnTime) { mAboutToExpire = turnTime * mWarningTimeMultiplier; }

void V2TurnTimer::StartTimer(float extraTime) {
    mLastTimeForCalculation = Now();
    mIsStarted = true;
    mIsAboutToExpireSent = false;
    mPaused = false;
    // The extra time also widens the fill's full range: 30 plus 10 makes 40, so 20 seconds left
    // shows half.
    mExtendedMax = mMaxTime + extraTime;
    mTime = mExtendedMax;
}

void V2TurnTimer::StopTimer() {
    mIsStarted = false;
    mTime = 0.0f;
    mPaused = false;
    SetFill(0.0f);
}

void V2TurnTimer::PauseTimer() { mPaused = true; }
void V2TurnTimer::ResumeTimer() { mPaused = false; }

void V2TurnTimer::SetHeld(bool held) {
    // Moving the anchor on release keeps the time since the last tick of the hold from being
    // charged.
    if (mHeld && !held) mLastTimeForCalculation = Now();
    mHeld = held;
}

void V2TurnTimer::InitReferences() {
    mIsStarted = false;
    SetFill(0.0f);
    mPaused = false;
    mIsAboutToExpireSent = false;
}

bool V2TurnTimer::IsAboutToExpire() const { return mIsStarted && !mIsAboutToExpireSent && mTime < mAboutToExpire; }
bool V2TurnTimer::HasTime() const { return mIsStarted && mTime > 0.0f; }

void V2TurnTimer::Update() {
    if (mIsStarted) Tick();
}

void V2TurnTimer::Tick() {
    SetFill(mExtendedMax > 0.0f ? mTime / mExtendedMax : 0.0f);
    if (mHeld) {
        // A hold moves the anchor along each frame, whereas a pause leaves it behind: after a 5
        // second pause the first tick subtracts all 5.
        mLastTimeForCalculation = Now();
    } else if (!mPaused) {
        const double now = Now();
        double elapsed = now - mLastTimeForCalculation;
        if (elapsed < 0.0) {
            Logger::Log("system time changed");
            // A clock that stepped backwards is charged by the size of the step, so the time left
            // never grows.
            elapsed = -elapsed;
        }
        mTime -= static_cast<float>(elapsed);
        mLastTimeForCalculation = now;
    }
    if (mTime < 0.0f) {
        // Stopping comes before the event so that a handler which starts the timer again is not
        // undone by the stop.
        StopTimer();
        OnTimerExpired.Invoke();
    }
    if (mTime < mAboutToExpire) {
        if (mIsAboutToExpireSent) {
            // Truncation drops the fraction, so 5.8 seconds left is reported as 5.
            OnTick.Invoke(static_cast<int>(std::trunc(mTime)));
        } else {
            mIsAboutToExpireSent = true;
            OnTimerAboutToExpire.Invoke();
        }
    }
}

} // namespace Quendra
