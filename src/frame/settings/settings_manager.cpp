/*
 * Reads and writes the player's settings in the shared settings store and passes changes on to the
 * engine, the texts and an attached match. Getters go back to the store on every call and replace
 * numbers outside their range with a default, so no copy has to be kept in step. The Apply methods
 * for sound store first and raise their event afterwards, so a listener that reads the setting
 * again gets the new value. Language methods are static and work without an instance, while the
 * video and mute methods also reach into the match when one is attached.
 */
#include "frame/settings/settings_manager.h"

#include <thread>
#include "frame/audio/ingame_audio_manager.h"
#include "frame/settings/graphic_option_manager.h"
#include "frame/settings/player_pref_constants.h"
#include "platform/core/mathf.h"
#include "platform/engine/quality_settings.h"
#include "platform/storage/settings_store.h"
#include "frame/localization/localization.h"
#include "frame/localization/gui_localize.h"
#include "frame/log/logger.h"
#include "frame/tools/helper_manager.h"
#include "platform/core/system_locale.h"
#include "records/web/language_setting.h"

namespace Quendra {

namespace {
constexpr const char* kVideoSettings = PlayerPrefConstants::KEY_VIDEOSETTINGS;
constexpr const char* kAimSensitivity = PlayerPrefConstants::KEY_PRECISEAIMSENSITIVITY;
constexpr const char* kCameraSensitivity = PlayerPrefConstants::KEY_CAMERASENSITIVITY;
constexpr const char* kSpin = PlayerPrefConstants::KEY_SPIN;
constexpr const char* kPower = PlayerPrefConstants::KEY_POWER;
constexpr const char* kSfx = PlayerPrefConstants::KEY_SFXVOLUME;
constexpr const char* kSpecialSound = PlayerPrefConstants::KEY_SPECIALSOUNDEFFECTS;
constexpr const char* kMasterSound = PlayerPrefConstants::KEY_MASTERSOUND;
constexpr const char* kMusicVolume = PlayerPrefConstants::KEY_MUSICVOLUME;
constexpr const char* kLanguage = PlayerPrefConstants::KEY_LANGUAGESETTINGS;

// A stored number outside its range (an old build's value, a hand-edited file) reads as the default.
template <class T>
T InRange(const char* key, T value, T minimum, T maximum, T fallback) {
    // Written as a test for being inside the range, so a NaN float fails both comparisons and also
    // ends in the default. For example, a stored video level of 7 with range 0 to 2 is logged and
    // replaced.
    if (value >= minimum && value <= maximum) return value;
    // Logged in every build: a bad stored value is a fault worth seeing.
    Logger::LogWarning(std::string("Stored setting ") + key + " out of range (" + std::to_string(value) + "); using " +
                       std::to_string(fallback));
    return fallback;
}
// A missing key yields the fallback, which then passes the range check without a warning as long
// as it lies inside the range itself.
int StoredInt(const char* key, int minimum, int maximum, int fallback) {
    return InRange(key, SettingsStore::Shared().GetInt(key, fallback), minimum, maximum, fallback);
}
// The range is fixed at 0 to 1, so this suits only values kept as slider positions.
float StoredFloat(const char* key, float fallback) {
    return InRange(key, SettingsStore::Shared().GetFloat(key, fallback), 0.0f, 1.0f, fallback);
}

// Saves after every write, so callers with a stream of values, such as a slider being dragged,
// should store once at the end.
void StoreBool(const char* key, bool value) {
    SettingsStore::Shared().SetBool(key, value);
    SettingsStore::Shared().Save();
}
void StoreFloat(const char* key, float value) {
    SettingsStore::Shared().SetFloat(key, value);
    SettingsStore::Shared().Save();
}

// Works out 0.5 + 1.5 * slider: position 0 gives 0.5, the default 0.5 gives 1.25 and 1 gives 2.
float SensitivityMultiplier(float slider) {
    return Mathf::Lerp(SettingsManager::SENSITIVITY_MULTIPLIER_MINIMUM, SettingsManager::SENSITIVITY_MULTIPLIER_MAXIMUM,
                       slider);
}
} // namespace

void SettingsManager::Awake() {
    Object::DontDestroyOnLoad(GetGameObject());
    // The standard library may report 0 when the core count is unknown, which selects low quality.
    // Until this runs the default is the member's initial value, 1.
    mDefaultVideoSetting = DefaultVideoSettingFor(std::thread::hardware_concurrency());
}

// 7 cores give 0 and 8 give 1; high quality (2) is never a default and has to be chosen.
int SettingsManager::DefaultVideoSettingFor(unsigned coreCount) { return coreCount < MIN_ANDROID_CORE_COUNT ? 0 : 1; }

int SettingsManager::VideoSettings() const { return StoredInt(kVideoSettings, 0, 2, mDefaultVideoSetting); }
float SettingsManager::AimSensitivity() const { return StoredFloat(kAimSensitivity, 0.5f); }
float SettingsManager::CameraSensitivity() const { return StoredFloat(kCameraSensitivity, 0.5f); }
float SettingsManager::AimSensitivityMultiplier() const { return SensitivityMultiplier(AimSensitivity()); }
float SettingsManager::CameraSensitivityMultiplier() const { return SensitivityMultiplier(CameraSensitivity()); }
bool SettingsManager::IsAutoCloseSpinActive() const { return SettingsStore::Shared().GetBool(kSpin, false); }
bool SettingsManager::IsPowerBarIndicatorActive() const { return SettingsStore::Shared().GetBool(kPower, false); }
bool SettingsManager::IsSfxActive() const { return SettingsStore::Shared().GetBool(kSfx, true); }
bool SettingsManager::IsSpecialSoundActive() const { return SettingsStore::Shared().GetBool(kSpecialSound, true); }

bool SettingsManager::IsMasterSoundActive() const { return SettingsStore::Shared().GetBool(kMasterSound, true); }
float SettingsManager::MusicVolume() const { return StoredFloat(kMusicVolume, 1.0f); }
int SettingsManager::StoredLanguageSetting() {
    // The end marker itself is not a valid value, hence the minus one. A number outside the range
    // reads as 0.
    return StoredInt(kLanguage, 0, static_cast<int>(QuendraService::LanguageSetting::LanguageSettingMax) - 1, 0);
}

std::string SettingsManager::LanguageName(int languageSetting) {
    // Searches the enum's name table for the value. The end marker is skipped, so 13 gives
    // "English" just as -1 does. The names also form the "ID_" text keys, so renaming a member
    // changes which texts are looked up.
    for (const auto& entry : JsonEnumEntries(QuendraService::LanguageSetting{}))
        if (static_cast<int>(entry.Value) == languageSetting &&
            entry.Value != QuendraService::LanguageSetting::LanguageSettingMax)
            return std::string(entry.Name);
    return "English";
}

QuendraService::LanguageSetting SettingsManager::SystemLanguageToLanguageSetting(SystemLanguage language) {
    using QuendraService::LanguageSetting;
    switch (language) {
    case SystemLanguage::Dutch: return LanguageSetting::Dutch;
    case SystemLanguage::French: return LanguageSetting::French;
    case SystemLanguage::German: return LanguageSetting::German;
    case SystemLanguage::Indonesian: return LanguageSetting::Indonesian;
    case SystemLanguage::Italian: return LanguageSetting::Italian;
    case SystemLanguage::Polish: return LanguageSetting::Polish;
    case SystemLanguage::Portuguese: return LanguageSetting::Portuguese;
    case SystemLanguage::Romanian: return LanguageSetting::Romanian;
    case SystemLanguage::Spanish: return LanguageSetting::Spanish;
    case SystemLanguage::Thai: return LanguageSetting::Thai;
    case SystemLanguage::Turkish: return LanguageSetting::Turkish;
    // Korean, like any language not listed, starts in English; it is picked on the settings page.
    default: return LanguageSetting::English;
    }
}

bool SettingsManager::HasStoredLanguage() {
    SettingsStore& store = SettingsStore::Shared();
    // A stored -1 counts as no choice. Any other number counts as stored, even one out of range,
    // which StoredLanguageSetting then reads as 0.
    return store.HasKey(kLanguage) && store.GetInt(kLanguage, -1) != -1;
}

int SettingsManager::FirstLanguageSetting() {
    // Only reads: the system language is worked out afresh on each call until InitLanguage or a
    // choice by the player stores one.
    if (HasStoredLanguage()) return StoredLanguageSetting();
    return static_cast<int>(SystemLanguageToLanguageSetting(SystemLocale::CurrentLanguage()));
}

void SettingsManager::InitLanguage(SystemLanguage systemLanguage) {
    // A language already stored is never replaced, so of several InitLanguage calls only the first
    // one that finds none takes effect.
    if (HasStoredLanguage()) return;
    ApplyLanguage(static_cast<int>(SystemLanguageToLanguageSetting(systemLanguage)));
}

void SettingsManager::InitLanguage(const std::string& locale) {
    if (HasStoredLanguage()) return;
    ApplyLanguage(static_cast<int>(Tools::HelperManager::GetLanguageSetting(locale)));
}

void SettingsManager::ApplyLanguage(int languageSetting) {
    // Has to come before the labels are refreshed, since they would otherwise be asked to update
    // while the old language is still current.
    Localization::SetCurrentLanguage(LanguageName(languageSetting));
    // The "OnLocalize" broadcast: labels refresh even where the match has cleared the change event's listeners.
    for (GuiLocalize* label : Object::FindObjectsOfType<GuiLocalize>(true)) label->OnLocalize();
    SettingsStore& store = SettingsStore::Shared();
    store.SetInt(kLanguage, languageSetting);
    store.Save();
}

// Calls the individual Apply methods instead of writing the keys, so their events are raised too.
// Earlier values are not remembered: music at 0.3 goes to 0 when sound is switched off and to 1
// when it is switched on again.
void SettingsManager::ApplyMasterSoundActive(bool isActive) {
    StoreBool(kMasterSound, isActive);
    ApplySFXActive(isActive);
    ApplySpecialSoundEffectsActive(isActive);
    ApplyMusicVolume(isActive ? 1.0f : 0.0f);
}

void SettingsManager::ApplySFXActive(bool isActive) {
    StoreBool(kSfx, isActive);
    SoundChanged.Invoke(isActive);
}

void SettingsManager::ApplySpecialSoundEffectsActive(bool isActive) { StoreBool(kSpecialSound, isActive); }

void SettingsManager::ApplyMusicVolume(float volume) {
    // The volume should lie in 0 to 1: it is stored as given, but MusicVolume reads anything
    // outside as 1.
    StoreFloat(kMusicVolume, volume);
    MusicValueChanged.Invoke(volume);
}

// Stored unclamped; a value outside 0 to 1 would read back as the default 0.5.
void SettingsManager::ApplyCameraSensitivity(float value) { StoreFloat(kCameraSensitivity, value); }
void SettingsManager::ApplyAimSensitivity(float value) { StoreFloat(kAimSensitivity, value); }
void SettingsManager::ApplyAutoSpinActive(bool isActive) { StoreBool(kSpin, isActive); }
void SettingsManager::ApplyPowerBarIndicatorActive(bool isActive) { StoreBool(kPower, isActive); }

void SettingsManager::ToggleMuteSound() {
    // The flag is flipped first and handed to both halves, so effects and special sounds follow
    // the same state. It flips even when no match is attached.
    SoundMuted = !SoundMuted;
    ApplyIngameSfxMute(SoundMuted);
    ApplyIngameSpecialEffectSoundMute(SoundMuted);
}

void SettingsManager::SetGameManager(std::nullptr_t) {
    // With both cleared, ApplyVideoSettings sets only the engine's quality level and raises its
    // event.
    mGameManager.Reset();
    mGraphicOptions = nullptr;
}

void SettingsManager::ApplyIngameSfxMute(bool isMute) {
    IngameAudioManager* audio = mAudioManager.Get();
    if (!audio) return;
    audio->SetMute(AudioSourceType::Sfx, isMute);
    audio->SetMute(AudioSourceType::UI, isMute);
}

void SettingsManager::ApplyIngameSpecialEffectSoundMute(bool isMute) {
    SettingsStore& store = SettingsStore::Shared();
    // Unlike the effect mute, which touches only the audio sources, this one writes the stored
    // switch, so the state outlasts the match.
    store.SetBool(kSpecialSound, !isMute);
    store.Save();
    SpecialSoundChanged.Invoke();
}

void SettingsManager::ApplyVideoSettings(int videoSetting) {
    QualitySettings::SetQualityLevel(videoSetting);
    // The options are fetched on every call, not kept, so a match that has gone yields null and
    // its switches are skipped.
    if (GraphicOptionManager* options = mGameManager && mGraphicOptions ? mGraphicOptions() : nullptr) {
        // Only the low byte selects the switches: 0 turns all three off, 1 turns on scene effects
        // and normal maps, and 2 adds the glass materials. A low byte above 2 leaves them as they
        // are.
        const int level = videoSetting & 0xFF;
        if (level <= 2) {
            options->SetGlassMaterials(level == 2);
            options->SetSceneEffects(level > 0);
            options->SetNormalMaps(level > 0);
        }
    }
    VideoSettingsChanged.Invoke();
}

// Raises no event and leaves the match's switches alone; a caller that wants both follows it with
// ApplyVideoSettings.
void SettingsManager::SaveAndApplyVideoSetting(int videoSetting) {
    SettingsStore& store = SettingsStore::Shared();
    store.SetInt(kVideoSettings, videoSetting);
    QualitySettings::SetQualityLevel(videoSetting);
    store.Save();
}

} // namespace Quendra
