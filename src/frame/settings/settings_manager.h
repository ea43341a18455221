#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/core/system_locale.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "platform/render/texture.h"
#include "records/web/language_setting.h"

namespace Quendra {

class GraphicOptionManager;
class IngameAudioManager;

// The player's stored settings, read from the settings store with their defaults on every access (nothing
// is cached), and the switches that act on a running match once its game manager has attached itself.
// One instance on the kept-across-loads object "SettingsManager"; reached as WebApiConnection.SettingsManager.
// Main thread only.
class SettingsManager : public KorvelBehaviour {
public:
    // The range the sensitivity sliders map onto.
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
    // Raised by ApplyIngameSpecialEffectSoundMute: the match's cue models re-read the switch.
    Event<> SpecialSoundChanged;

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
    // "MasterSound", default true.
    bool IsMasterSoundActive() const;
    // "MusicVolume" 0..1, default 1.
    float MusicVolume() const;
    // "LanguageSettings": a LanguageSetting value 0..12, default 0 (English).
    int LanguageSetting() const { return StoredLanguageSetting(); }
    static int StoredLanguageSetting();
    // The LanguageSetting member name of a value ("English" for one out of range).
    static std::string LanguageName(int languageSetting);

    // The in-match mute toggle; not stored, false at every start.
    static inline bool SoundMuted = false;
    // Raised with the new music volume.
    Event<float> MusicValueChanged;
    // Raised when sound effects are switched on or off.
    Event<bool> SoundChanged;

    // The master switch stores itself, the effect switch (raising SoundChanged), the special-sound switch
    // and the music volume 1 or 0 (raising MusicValueChanged), in that order.
    void ApplyMasterSoundActive(bool isActive);
    void ApplySFXActive(bool isActive);
    void ApplySpecialSoundEffectsActive(bool isActive);
    void ApplyMusicVolume(float volume);
    void ApplyCameraSensitivity(float value);
    void ApplyAimSensitivity(float value);
    void ApplyAutoSpinActive(bool isActive);
    void ApplyPowerBarIndicatorActive(bool isActive);
    // Switches the texts to the language (raising Localization.OnLocalizeChanged) and stores it.
    static void ApplyLanguage(int languageSetting);
    // The first start's language: only while none is stored, from the desktop's language or from a
    // profile's locale text ("de_DE"); anything unknown is English.
    static void InitLanguage(SystemLanguage systemLanguage);
    static void InitLanguage(const std::string& locale);
    static QuendraService::LanguageSetting SystemLanguageToLanguageSetting(SystemLanguage language);
    static bool HasStoredLanguage();
    // The stored language, or the one the first start will store.
    static int FirstLanguageSetting();
    // Flips SoundMuted and mutes or unmutes the match's effect and interface sources and its special sounds.
    void ToggleMuteSound();

    // Attaches the match's game manager; it also hands over its audio manager, and its graphic options
    // are read whenever the video level is applied. A template so this module needs no match type.
    template <class GameManager>
    void SetGameManager(GameManager* gameManager) {
        if (!gameManager) return SetGameManager(nullptr);
        mAudioManager = gameManager->GameAudioManager();
        mGameManager = Ref<Behaviour>(gameManager);
        mGraphicOptions = [match = Ref<GameManager>(gameManager)]() -> GraphicOptionManager* {
            const GameManager* gm = match.Get();
            return gm ? gm->GraphicOptions() : nullptr;
        };
    }
    // Detaches the match.
    void SetGameManager(std::nullptr_t);
    // Mutes or unmutes the attached match's effect and interface sources.
    void ApplyIngameSfxMute(bool isMute);
    // Stores the special-sound switch as the opposite of the flag, then raises SpecialSoundChanged.
    void ApplyIngameSpecialEffectSoundMute(bool isMute);
    // Sets the engine's quality level, switches the attached match's graphic options by the level, then
    // raises VideoSettingsChanged.
    void ApplyVideoSettings(int videoSetting);
    // Stores the quality ("VideoSettings") and sets the engine's quality level; the match's switches follow
    // the next time it applies its settings.
    void SaveAndApplyVideoSetting(int videoSetting);

    // The default quality for a device with that many processor cores (0 when unknown).
    static int DefaultVideoSettingFor(unsigned coreCount);

protected:
    void Awake() override;

private:
    int mDefaultVideoSetting = 1;
    Ref<Behaviour> mGameManager;
    Ref<IngameAudioManager> mAudioManager;
    // The attached match's graphic options, or null.
    std::function<GraphicOptionManager*()> mGraphicOptions;
};

} // namespace Quendra
