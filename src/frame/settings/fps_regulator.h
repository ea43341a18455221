#pragma once
#include <functional>
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

class SettingsManager;

// Measures the match's frame rate for a few seconds with the frame cap lifted, then lowers the video
// quality by one step when the device is too slow, or saves power with vertical sync every second
// refresh when it is only moderately fast. The match scene starts it. Main thread only.
class FPSRegulator : public KorvelBehaviour {
public:
    static constexpr float RegulationStartDelay = 5.0f;
    static constexpr float RegulationTime = 7.0f;
    static constexpr int MinFpsThreshold = 25;
    static constexpr int MinPowersaveFpsThreshold = 51;
    static constexpr int LiveTuneSnapshotTime = 10;

    // The match's game manager: how the quality message reaches the match's centre message. A template
    // so this module needs no match type.
    template <class GameManager>
    void SetGameManager(GameManager* gameManager) {
        mShowMessage = [match = Ref<GameManager>(gameManager)](const std::string& header, const std::string& text) {
            const GameManager* gm = match.Get();
            auto* ui = gm ? gm->Interface().Get() : nullptr;
            auto* centre = ui ? ui->CenterMessage.Get() : nullptr;
            if (centre) centre->ShowMessageNoWait(header, text, 3.0f, false);
        };
    }

    // Schedules a measurement RegulationStartDelay seconds from now (again from now when one is pending);
    // nothing at the lowest quality.
    void StartRegulation();
    // Saves the engine's frame-rate settings, lifts the cap and starts measuring.
    void StartRegulationCallback();
    // Acts on the measured average and stops measuring.
    void StopRegulation();
    // One quality step down, stored, with a message to the player; nothing at the lowest quality.
    void TryReducingSettings();
    // Saves the engine's vertical-sync count and target frame rate.
    void SaveDefaultTargetFramerate();

    bool IsRegulating() const { return mRegulationEnabled; }
    float AverageFps() const { return mAverageFps; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int StoredQuality() const;

    bool mRegulationEnabled = false;
    float mRegulationTimer = 0.0f;
    float mAverageFps = 0.0f;
    int mFrames = 0;
    int mVsyncCount = 0;
    int mFpsLimit = -1;
    // The window's idle frame rate, off while measuring (a still table would read as a slow device).
    int mIdleFps = 0;
    Ref<SettingsManager> mSettings;
    EventToken mVideoToken = 0;
    std::function<void(const std::string&, const std::string&)> mShowMessage;
};

} // namespace Quendra
