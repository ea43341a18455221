/*
 * Samples the frame rate over a fixed window and acts once on the average. StartRegulation
 * schedules a delayed callback by name, the callback saves the engine's settings and lifts the
 * cap, Update counts frames until the window is over, and StopRegulation picks one of three
 * outcomes. The idle rate saved by the callback is put back on a normal stop, a restart and
 * destruction.
 */
#include "frame/settings/fps_regulator.h"
#include "frame/localization/localization.h"
#include <string>
#include "frame/log/log_level.h"
#include "frame/log/logger.h"
#include "frame/settings/graphic_options.h"
#include "frame/settings/settings_manager.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/time.h"

namespace Quendra {

namespace {
constexpr const char* kStartCallback = "StartRegulationCallback";
} // namespace

void FPSRegulator::Awake() {
    // Invoke and CancelInvoke use this name, so it must be registered before StartRegulation runs.
    RegisterInvokable(kStartCallback, [this] { StartRegulationCallback(); });
}

void FPSRegulator::Start() {
    mRegulationEnabled = false;
    mRegulationTimer = mAverageFps = 0.0f;
    mFrames = 0;
    if (SettingsManager* settings = Object::FindObjectOfType<SettingsManager>()) {
        mSettings = Ref<SettingsManager>(settings);
        mVideoToken = settings->VideoSettingsChanged.AddStatic([] {});
    }
}

void FPSRegulator::OnDestroy() {
    if (SettingsManager* settings = mSettings.Get()) settings->VideoSettingsChanged.Remove(mVideoToken);
    if (mRegulationEnabled) QualitySettings::SetIdleFrameRate(mIdleFps);
}

int FPSRegulator::StoredQuality() const {
    const SettingsManager* settings = mSettings.Get();
    // A missing settings manager reads as the lowest level, so no measurement is scheduled.
    return settings ? settings->VideoSettings() : 0;
}

void FPSRegulator::StartRegulation() {
    if (StoredQuality() <= 0) return;
    CancelInvoke(kStartCallback);
    // Give the idle rate back before restarting; otherwise the next callback would save the 0 set
    // for measuring as the value to restore.
    if (mRegulationEnabled) QualitySettings::SetIdleFrameRate(mIdleFps);
    mRegulationEnabled = false;
    Invoke(kStartCallback, RegulationStartDelay);
}

void FPSRegulator::SaveDefaultTargetFramerate() {
    mVsyncCount = QualitySettings::VSyncCount();
    mFpsLimit = QualitySettings::TargetFrameRate();
}

void FPSRegulator::StartRegulationCallback() {
    SaveDefaultTargetFramerate();
    // Vertical sync would hold the rate to the display's refresh, so it goes off along with the
    // cap.
    QualitySettings::SetVSyncCount(0);
    QualitySettings::SetTargetFrameRate(300);
    mIdleFps = QualitySettings::IdleFrameRate();
    QualitySettings::SetIdleFrameRate(0);
    mRegulationTimer = mAverageFps = 0.0f;
    // The first measured frame is the one the cap changed in; it is not counted.
    mFrames = -1;
    mRegulationEnabled = true;
}

void FPSRegulator::Update() {
    if (!mRegulationEnabled) return;
    if (mRegulationTimer >= RegulationTime) {
        StopRegulation();
        return;
    }
    ++mFrames;
    mRegulationTimer += Time::UnscaledDeltaTime();
    mAverageFps = mRegulationTimer > 0.0f ? mFrames / mRegulationTimer : 0.0f;
}

void FPSRegulator::StopRegulation() {
    // An average of 20 lowers the quality, 40 sets the vertical sync count to 2, and 60 restores
    // the saved limits. Exactly 25 falls in the middle band and exactly 51 in the top one.
    if (mAverageFps < MinFpsThreshold) {
        TryReducingSettings();
    } else if (mAverageFps < MinPowersaveFpsThreshold) {
        QualitySettings::SetVSyncCount(2);
    } else {
        QualitySettings::SetTargetFrameRate(mFpsLimit);
        QualitySettings::SetVSyncCount(mVsyncCount);
    }
    QualitySettings::SetIdleFrameRate(mIdleFps);
    mRegulationEnabled = false;
}

void FPSRegulator::TryReducingSettings() {
    const int quality = StoredQuality();
    SettingsManager* settings = mSettings.Get();
    if (quality <= 0 || !settings) return;
    const int reduced = quality - 1;
    settings->SaveAndApplyVideoSetting(reduced);
    // The handler exists only after SetGameManager; without it the reduction is just logged.
    if (mShowMessage)
        mShowMessage(Localization::Localize("ID_QualityReduced"), Localization::Localize("ID_SetQualitySettings"));
    Logger::Log("Graphic options reduced to:" + std::string(EnumName(static_cast<GraphicOptions>(reduced))),
                Constants::LogLevel::Always);
}

} // namespace Quendra
