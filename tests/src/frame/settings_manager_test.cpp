/*
 * Checks the settings manager against the shared key-value store: what a read gives for an absent
 * or written key, and what the switches store and raise. The tests work through mSettings and
 * reach behind it to SettingsStore::Shared() to delete or write keys directly. The language tests
 * call static functions instead and steer them with the process's LC_ALL and LANG variables, which
 * LocaleEnvironment sets and puts back. A stored language blocks later initialisation, so the key
 * has to be deleted before a new first start can be tried.
 */
#include "frame/settings/settings_manager.h"

#include <gtest/gtest.h>
#include "settings_fixture.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include "frame/tools/helper_manager.h"
#include "platform/core/system_locale.h"
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/storage/settings_store.h"

using namespace Quendra;

namespace {

class SettingsManagerTest : public Testing::SettingsFixture {
protected:
    SettingsManagerTest() : SettingsFixture("settings") {}
};

TEST_F(SettingsManagerTest, ReadsStoredValuesOrTheirDefaults) {
    using Read = std::function<float(const SettingsManager&)>;
    // Turns a switch into 1 or 0, so that switches, levels and multipliers fit the same float
    // columns.
    const auto b = [](bool v) { return v ? 1.0f : 0.0f; };
    struct Case {
        const char* key;
        Read read;
        float absent;   // nothing stored
        float stored;   // value written to the store
        float readBack; // what the read gives for it
    };
    // The sensitivity multipliers map a stored 0..1 linearly onto 0.5..2: 0 gives 0.5, 1 gives 2.0
    // and 0.25 gives 0.5 + 1.5 * 0.25 = 0.875. The absent value 1.25 is what a stored 0.5 would
    // give. The video row computes its default from this machine's core count, since a fixed
    // number would fail on some machines.
    const Case cases[] = {
        {"PreciseAimSensitivity", [](const SettingsManager& s) { return s.AimSensitivityMultiplier(); }, 1.25f, 0.0f,
         0.5f},
        {"PreciseAimSensitivity", [](const SettingsManager& s) { return s.AimSensitivityMultiplier(); }, 1.25f, 1.0f,
         2.0f},
        {"CameraSensitivity", [](const SettingsManager& s) { return s.CameraSensitivityMultiplier(); }, 1.25f, 0.25f,
         0.875f},
        {"CameraSensitivity", [](const SettingsManager& s) { return s.CameraSensitivity(); }, 0.5f, 0.75f, 0.75f},
        {"SpinSettings", [b](const SettingsManager& s) { return b(s.IsAutoCloseSpinActive()); }, 0.0f, 1.0f, 1.0f},
        {"PowerShowNumberSettings", [b](const SettingsManager& s) { return b(s.IsPowerBarIndicatorActive()); }, 0.0f,
         1.0f, 1.0f},
        {"SfxVolume", [b](const SettingsManager& s) { return b(s.IsSfxActive()); }, 1.0f, 0.0f, 0.0f},
        {"SpecialSoundEffects", [b](const SettingsManager& s) { return b(s.IsSpecialSoundActive()); }, 1.0f, 0.0f,
         0.0f},
        {"VideoSettings", [](const SettingsManager& s) { return static_cast<float>(s.VideoSettings()); },
         static_cast<float>(SettingsManager::DefaultVideoSettingFor(std::thread::hardware_concurrency())), 2.0f, 2.0f},
    };
    SettingsStore& store = SettingsStore::Shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Several rows share a key, so the value written by an earlier row must go before the
        // absent case is read.
        store.DeleteKey(c.key);
        EXPECT_FLOAT_EQ(c.read(*mSettings), c.absent);
        const std::string key = c.key;
        // The key's name picks the stored type: sensitivities are floats, everything else in the
        // table is an int.
        if (key.find("Sensitivity") != std::string::npos) store.SetFloat(key, c.stored);
        else store.SetInt(key, static_cast<int>(c.stored));
        // Read from the store on every call: nothing cached.
        EXPECT_FLOAT_EQ(c.read(*mSettings), c.readBack);
    }
}

// Eight cores is the threshold: 7 still gives 0, and 8 and above give 1. Zero is a real input,
// because hardware_concurrency() returns 0 when the count can't be determined.
TEST_F(SettingsManagerTest, VideoDefaultFollowsTheCoreCount) {
    EXPECT_EQ(SettingsManager::DefaultVideoSettingFor(0), 0);
    EXPECT_EQ(SettingsManager::DefaultVideoSettingFor(4), 0);
    EXPECT_EQ(SettingsManager::DefaultVideoSettingFor(7), 0);
    EXPECT_EQ(SettingsManager::DefaultVideoSettingFor(8), 1);
    EXPECT_EQ(SettingsManager::DefaultVideoSettingFor(16), 1);
}

TEST_F(SettingsManagerTest, OutsideAMatchTheSwitchesOnlyStoreAndRaise) {
    int raised = 0;
    const EventConnection videoSettingsChangedListener = mSettings->VideoSettingsChanged.Add([&raised] { ++raised; });
    mSettings->ApplyIngameSfxMute(true); // no audio manager attached: nothing to mute
    mSettings->ApplyVideoSettings(2);
    // Counted after both calls, so this also shows that muting the effects doesn't raise the video
    // event.
    EXPECT_EQ(raised, 1);
    // The argument means mute, the reverse of the stored switch: true reads back as inactive.
    mSettings->ApplyIngameSpecialEffectSoundMute(true);
    EXPECT_FALSE(mSettings->IsSpecialSoundActive());
    mSettings->ApplyIngameSpecialEffectSoundMute(false);
    EXPECT_TRUE(mSettings->IsSpecialSoundActive());
    // Active is also the default for an absent key, so the read above can't prove that anything
    // was stored; this does.
    EXPECT_TRUE(SettingsStore::Shared().HasKey("SpecialSoundEffects"));
}

TEST_F(SettingsManagerTest, MasterSoundSwitchesEverySoundAndTheInMatchMuteTogglesBack) {
    std::vector<bool> sound;
    std::vector<float> music;
    const EventConnection soundChangedListener = mSettings->SoundChanged.Add([&](bool on) { sound.push_back(on); });
    const EventConnection musicValueChangedListener =
        mSettings->MusicValueChanged.Add([&](float v) { music.push_back(v); });
    mSettings->ApplyMasterSoundActive(false);
    EXPECT_FALSE(mSettings->IsMasterSoundActive());
    EXPECT_FALSE(mSettings->IsSfxActive());
    EXPECT_FALSE(mSettings->IsSpecialSoundActive());
    EXPECT_FLOAT_EQ(mSettings->MusicVolume(), 0.0f);
    mSettings->ApplyMasterSoundActive(true);
    EXPECT_TRUE(mSettings->IsSfxActive());
    EXPECT_FLOAT_EQ(mSettings->MusicVolume(), 1.0f);
    // Whole-sequence comparisons: a repeated or missing event fails here even when the final state
    // is right. Each master switch raises each event once, with music going to 0 and back to 1.
    EXPECT_EQ(sound, (std::vector<bool>{false, true}));
    EXPECT_EQ(music, (std::vector<float>{0.0f, 1.0f}));

    // Two in-match toggles leave the mute off and special sounds stored as on, whatever they were.
    mSettings->ApplySpecialSoundEffectsActive(false);
    // The flag is static and outlives any one manager, so the test sets its own starting point.
    SettingsManager::SoundMuted = false;
    mSettings->ToggleMuteSound();
    EXPECT_TRUE(SettingsManager::SoundMuted);
    mSettings->ToggleMuteSound();
    EXPECT_FALSE(SettingsManager::SoundMuted);
    EXPECT_TRUE(mSettings->IsSpecialSoundActive());
}

// The desktop's locale as the process sees it, put back afterwards.
struct LocaleEnvironment {
    // Saves both variables before changing either. A null argument removes the variable, while an
    // empty string leaves it set but empty, and the locale cases need both.
    LocaleEnvironment(const char* lcAll, const char* lang) {
        // The value is copied into a string because the pointer from getenv may not survive the
        // setenv calls that follow.
        for (auto& [name, value] : mSaved)
            if (const char* v = std::getenv(name)) value = v;
        Set("LC_ALL", lcAll);
        Set("LANG", lang);
    }
    // A variable that didn't exist before has no saved value and is removed again, not left behind
    // as an empty string.
    ~LocaleEnvironment() {
        for (auto& [name, value] : mSaved) Set(name, value ? value->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value) {
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // The names stay fixed; an empty optional records that the variable was not set.
    std::array<std::pair<const char*, std::optional<std::string>>, 2> mSaved{{{"LC_ALL", {}}, {"LANG", {}}}};
};

TEST_F(SettingsManagerTest, TheFirstStartTakesTheDesktopLanguageOnceAndUnknownLocalesAreEnglish) {
    using QuendraService::LanguageSetting;
    struct Case {
        const char* lcAll;
        const char* lang;
        LanguageSetting expected;
    };
    // LC_ALL wins over LANG, so tr_TR beats de_DE, but an empty LC_ALL counts as not set and pt_BR
    // decides. Encoding and modifier suffixes such as .UTF-8 and @euro don't disturb the match.
    // The order matters too: the last case leaves Dutch stored for the checks after the loop.
    for (const Case c :
         {Case{nullptr, "de_DE.UTF-8", LanguageSetting::German}, Case{nullptr, "th_TH.UTF-8", LanguageSetting::Thai},
          Case{"tr_TR.UTF-8", "de_DE.UTF-8", LanguageSetting::Turkish}, Case{"", "pt_BR", LanguageSetting::Portuguese},
          Case{nullptr, "ko_KR.UTF-8", LanguageSetting::English}, Case{nullptr, "C.UTF-8", LanguageSetting::English},
          Case{nullptr, "xx_YY", LanguageSetting::English}, Case{nullptr, nullptr, LanguageSetting::English},
          Case{nullptr, "nl_NL@euro", LanguageSetting::Dutch}}) {
        const LocaleEnvironment environment(c.lcAll, c.lang);
        // The previous case stored its language; without this, InitLanguage would keep that one.
        SettingsStore::Shared().DeleteKey("LanguageSettings");
        ASSERT_FALSE(SettingsManager::HasStoredLanguage());
        EXPECT_EQ(SettingsManager::FirstLanguageSetting(), static_cast<int>(c.expected)) << (c.lang ? c.lang : "-");
        SettingsManager::InitLanguage(SystemLocale::CurrentLanguage());
        // The fallback of -1 makes a key that was never written show up as such.
        EXPECT_EQ(SettingsStore::Shared().GetInt("LanguageSettings", -1), static_cast<int>(c.expected))
            << (c.lang ? c.lang : "-");
    }
    // Once stored, neither the desktop nor a profile's locale changes it; the player's own choice does.
    const LocaleEnvironment german(nullptr, "de_DE.UTF-8");
    SettingsManager::InitLanguage(SystemLanguage::French);
    SettingsManager::InitLanguage(std::string("it_IT"));
    // Dutch comes from the last case of the loop. The French and Italian calls found it stored and
    // left it alone.
    EXPECT_EQ(SettingsManager::StoredLanguageSetting(), static_cast<int>(LanguageSetting::Dutch));
    SettingsStore::Shared().DeleteKey("LanguageSettings");
    // With the key gone the profile's locale is taken, although the environment still says German.
    SettingsManager::InitLanguage(std::string("it_IT"));
    EXPECT_EQ(SettingsManager::StoredLanguageSetting(), static_cast<int>(LanguageSetting::Italian));
}

// The lookup takes the whole string, case included, and doesn't fall back from a region to its
// language. So "th_TH" is Thai but "th" is English, "DE_de" fails on its case, and "ko" matches as
// it stands.
TEST(LocaleMapping, ProfileLocalesMatchExactlyAndTheRestIsEnglish) {
    using QuendraService::LanguageSetting;
    using Tools::HelperManager;
    struct Case {
        const char* locale;
        LanguageSetting expected;
    };
    for (const Case c : {Case{"es_419", LanguageSetting::Spanish}, Case{"pt_PT", LanguageSetting::Portuguese},
                         Case{"pt", LanguageSetting::English}, Case{"th", LanguageSetting::English},
                         Case{"th_TH", LanguageSetting::Thai}, Case{"ko", LanguageSetting::Korean},
                         Case{"DE_de", LanguageSetting::English}, Case{"", LanguageSetting::English},
                         Case{"fr_CA", LanguageSetting::French}})
        EXPECT_EQ(HelperManager::GetLanguageSetting(c.locale), c.expected) << c.locale;
    // The desktop's language mapping: Korean reads English, as every language not listed.
    EXPECT_EQ(SettingsManager::SystemLanguageToLanguageSetting(SystemLanguage::Korean), LanguageSetting::English);
    // Unlike Korean, Polish is listed in this mapping; Unknown takes the same English fallback as
    // Korean.
    EXPECT_EQ(SettingsManager::SystemLanguageToLanguageSetting(SystemLanguage::Polish), LanguageSetting::Polish);
    EXPECT_EQ(SettingsManager::SystemLanguageToLanguageSetting(SystemLanguage::Unknown), LanguageSetting::English);
}

} // namespace
