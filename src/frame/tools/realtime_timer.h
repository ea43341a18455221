#pragma once
#include "frame/core/korvel_behaviour.h"

#include <chrono>
#include <string>

namespace Quendra::UI {
class Text;
}

namespace Quendra::Tools {

// A countdown toward a UTC moment shown as "hh:mm:ss" on the text element of its own object; the display
// steps once per second. Runs from UpdateTimer (or an enable with a stored moment) until disabled. Main thread.
class RealtimeTimer : public KorvelBehaviour {
public:
    using TimeSpan = std::chrono::system_clock::duration;
    using DateTime = std::chrono::system_clock::time_point;

    // Starts the countdown, unless the text element shows the empty string (then nothing changes).
    void UpdateTimer(DateTime expireTime);
    // "{0:00}:{1:00}:{2:00}" of whole hours (three digits from 100 h), minutes and seconds; "00:00:00" when
    // nothing is left.
    static std::string FormatRemaining(TimeSpan remaining);

    TimeSpan TimerValue() const { return mTimerValue; }
    bool IsCounting() const { return mTimerUpdated; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void WriteDisplay();

    Ref<UI::Text> mTimerText;
    TimeSpan mTimerValue{};
    bool mTimerUpdated = false;
    float mSecondTimer = 0.0f;
    DateTime mExpireTime{};
};

} // namespace Quendra::Tools
