#pragma once
#include <functional>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class Image;
}

// The turn countdown of one player panel, on the real-time clock so that time scaling and a low frame
// rate do not change it. It only counts down and raises events; its owner starts, stops, pauses and
// resumes it. Main thread only.
class V2TurnTimer : public KorvelBehaviour {
public:
    // Part of the turn time at which the warning starts.
    static constexpr float mWarningTimeMultiplier = 0.2f;

    // The time ran out (once per start).
    Event<> OnTimerExpired;
    // The warning threshold was crossed (once per start).
    Event<> OnTimerAboutToExpire;
    // Whole seconds left, every frame below the threshold after the warning.
    Event<int> OnTick;
    // Fill image showing the part of the time left; set with the scene, may be absent.
    Ref<UI::Image> TimerFrame;
    // The clock in seconds; the engine's real time since start-up unless replaced (tests).
    std::function<double()> Clock;

    V2TurnTimer();

    void InitTimer(float maxTime);
    void InitWarningTime(float turnTime);
    void StartTimer(float extraTime);
    void StopTimer();
    void PauseTimer();
    // Unfreezes the display; the time spent paused still counts against the turn.
    void ResumeTimer();
    // Holds the countdown while the player is away from the table (the menu of a match with no server);
    // unlike a pause, the held time is not counted. A hold outlasts StartTimer.
    void SetHeld(bool held);
    void InitReferences();
    bool IsAboutToExpire() const;
    bool HasTime() const;

    float mExtendedMaxTime() const { return mExtendedMax; }
    float TimeLeft() const { return mTime; }
    bool IsStarted() const { return mIsStarted; }
    bool IsPaused() const { return mPaused; }
    bool IsHeld() const { return mHeld; }
    float AboutToExpireThreshold() const { return mAboutToExpire; }

    // One frame of the countdown (called by Update while started).
    void Tick();

protected:
    void Update() override;

private:
    void SetFill(float fill);
    double Now() const;

    float mMaxTime = 0.0f;
    float mExtendedMax = 0.0f;
    float mTime = 0.0f;
    double mLastTimeForCalculation = 0.0;
    bool mIsStarted = false;
    bool mIsAboutToExpireSent = false;
    float mAboutToExpire = 0.0f;
    bool mPaused = false;
    bool mHeld = false;
};

} // namespace Quendra
