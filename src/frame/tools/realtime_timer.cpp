#include "frame/tools/realtime_timer.h"

#include "frame/log/logger.h"
#include "platform/core/number_format.h"
#include "platform/engine/time.h"
#include "platform/ui/text.h"

namespace Quendra::Tools {

std::string RealtimeTimer::FormatRemaining(TimeSpan remaining) {
    using namespace std::chrono;
    if (remaining <= TimeSpan::zero()) return "00:00:00";
    const auto total = duration_cast<seconds>(remaining).count();
    return NumberFormat::Padded(total / 3600, 2) + ":" + NumberFormat::Padded(total / 60 % 60, 2) + ":" +
           NumberFormat::Padded(total % 60, 2);
}

void RealtimeTimer::Awake() {
    mSecondTimer = 0.0f;
    mTimerUpdated = false;
    mTimerText = GetComponent<UI::Text>();
}

void RealtimeTimer::UpdateTimer(DateTime expireTime) {
    if (!mTimerText) mTimerText = GetComponent<UI::Text>();
    UI::Text* text = mTimerText.Get();
    if (text == nullptr) {
        Logger::LogError("RealtimeTimer: no text element on " + Name());
        return;
    }
    if (text->GetText().empty()) return;
    mTimerValue = expireTime - Time::UtcNow();
    mExpireTime = expireTime;
    WriteDisplay();
    mTimerUpdated = true;
}

void RealtimeTimer::Update() {
    if (!mTimerUpdated) return;
    if (mTimerValue <= TimeSpan::zero()) {
        WriteDisplay();
        return;
    }
    mSecondTimer += Time::DeltaTime();
    if (mSecondTimer < 1.0f) return;
    mSecondTimer = 0.0f;
    // Taken from the clock rather than one second off per step, so long frames and pauses never
    // leave the countdown behind.
    mTimerValue = mExpireTime - Time::UtcNow();
    WriteDisplay();
}

void RealtimeTimer::OnEnable() {
    mSecondTimer = 0.0f;
    if (!mTimerUpdated) UpdateTimer(mExpireTime);
}

void RealtimeTimer::OnDisable() { mTimerUpdated = false; }

void RealtimeTimer::WriteDisplay() {
    if (UI::Text* text = mTimerText.Get()) text->SetText(FormatRemaining(mTimerValue));
}

} // namespace Quendra::Tools
