#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "platform/render/texture.h"

namespace Quendra {

class IngameAudioManager;
class V2KorvelGameManager;

// The player's stored settings, read from the settings store with their defaults on every access (nothing
// is cached), and the switches that act on a running match once its game manager has attached itself.
// One instance on the kept-across-loads object "SettingsManager"; reached as WebApiConnection.SettingsManager.
// Main thread only.
class SettingsManager : public KorvelBehaviour {
public:
    static constexpr float SENSITIVITY_MULTIPLIER_MINIMUM = 0.5f;
    static constexpr float SENSITIVITY_MULTIPLIER_MAXIMUM = 2.0f;
    // Devices with fewer processor cores default to low quality.
    static constexpr unsigned MIN_ANDROID_CORE_COUNT = 8;

    // Cursor hot spots of the grab and the default hand icons.
    static constexpr Vector2 GrabIconPos{0, 10};
    static constexpr Vector2 DefaultIconPos{0, 3};
    // Cursor images for dragging and for the normal pointer (set with the object).
    TexturePtr GrabHandIcon;
    TexturePtr DefaultHandIcon;

    // Raised by ApplyVideoSettings.
    Event<> VideoSettingsChanged;

    // Graphics quality 0 low, 1 medium, 2 high ("VideoSettings").
    int VideoSettings() const;
    // Slider values 0..1 ("PreciseAimSensitivity", "CameraSensitivity"; default 0.5).
    float AimSensitivity() const;
    float CameraSensitivity() const;
    // The slider values mapped linearly onto 0.5..2.
    float AimSensitivityMultiplier() const;
    float CameraSensitivityMultiplier() const;
    // "SpinSettings", default false.
    bool IsAutoCloseSpinActive() const;
    // "PowerShowNumberSettings", default false.
    bool IsPowerBarIndicatorActive() const;
    // "SfxVolume" (a switch despite the key), default true.
    bool IsSfxActive() const;
    // "SpecialSoundEffects", default true.
    bool IsSpecialSoundActive() const;

    // Attaches the match (or detaches with null); a given match also hands over its audio manager.
    void SetGameManager(V2KorvelGameManager* gameManager);
    // Mutes or unmutes the attached match's effect and interface sources.
    void ApplyIngameSfxMute(bool isMute);
    // Stores the special-sound switch as the opposite of the flag.
    void ApplyIngameSpecialEffectSoundMute(bool isMute);
    // Switches the attached match's graphic options by the level, then raises VideoSettingsChanged.
    void ApplyVideoSettings(int videoSetting);

    // The default quality for a device with that many processor cores (0 when unknown).
    static int DefaultVideoSettingFor(unsigned coreCount);

protected:
    void Awake() override;

private:
    int mDefaultVideoSetting = 1;
    Ref<V2KorvelGameManager> mGameManager;
    Ref<IngameAudioManager> mAudioManager;
};

} // namespace Quendra
