#include "frame/settings/settings_manager.h"

#include <gtest/gtest.h>
#include "settings_fixture.h"

#include <filesystem>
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
    const auto b = [](bool v) { return v ? 1.0f : 0.0f; };
    struct Case {
        const char* key;
        Read read;
        float absent;           // nothing stored
        float stored;           // value written to the store
        float readBack;         // what the read gives for it
    };
    const Case cases[] = {
        {"PreciseAimSensitivity", [](const SettingsManager& s) { return s.AimSensitivityMultiplier(); }, 1.25f, 0.0f, 0.5f},
        {"PreciseAimSensitivity", [](const SettingsManager& s) { return s.AimSensitivityMultiplier(); }, 1.25f, 1.0f, 2.0f},
        {"CameraSensitivity", [](const SettingsManager& s) { return s.CameraSensitivityMultiplier(); }, 1.25f, 0.25f, 0.875f},
        {"CameraSensitivity", [](const SettingsManager& s) { return s.CameraSensitivity(); }, 0.5f, 0.75f, 0.75f},
        {"SpinSettings", [b](const SettingsManager& s) { return b(s.IsAutoCloseSpinActive()); }, 0.0f, 1.0f, 1.0f},
        {"PowerShowNumberSettings", [b](const SettingsManager& s) { return b(s.IsPowerBarIndicatorActive()); }, 0.0f, 1.0f, 1.0f},
        {"SfxVolume", [b](const SettingsManager& s) { return b(s.IsSfxActive()); }, 1.0f, 0.0f, 0.0f},
        {"SpecialSoundEffects", [b](const SettingsManager& s) { return b(s.IsSpecialSoundActive()); }, 1.0f, 0.0f, 0.0f},
        {"VideoSettings", [](const SettingsManager& s) { return static_cast<float>(s.VideoSettings()); },
         static_cast<float>(SettingsManager::DefaultVideoSettingFor(std::thread::hardware_concurrency())), 2.0f, 2.0f},
    };
    SettingsStore& store = SettingsStore::Shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        store.DeleteKey(c.key);
        EXPECT_FLOAT_EQ(c.read(*mSettings), c.absent);
        const std::string key = c.key;
        if (key.find("Sensitivity") != std::string::npos) store.SetFloat(key, c.stored);
        else store.SetInt(key, static_cast<int>(c.stored));
        // Read from the store on every call: nothing cached.
        EXPECT_FLOAT_EQ(c.read(*mSettings), c.readBack);
    }
}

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
    mSettings->ApplyIngameSfxMute(true);  // no audio manager attached: nothing to mute
    mSettings->ApplyVideoSettings(2);
    EXPECT_EQ(raised, 1);
    mSettings->ApplyIngameSpecialEffectSoundMute(true);
    EXPECT_FALSE(mSettings->IsSpecialSoundActive());
    mSettings->ApplyIngameSpecialEffectSoundMute(false);
    EXPECT_TRUE(mSettings->IsSpecialSoundActive());
    EXPECT_TRUE(SettingsStore::Shared().HasKey("SpecialSoundEffects"));
}

} // namespace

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
    EXPECT_EQ(sound, (std::vector<bool>{false, true}));
    EXPECT_EQ(music, (std::vector<float>{0.0f, 1.0f}));

    // Two in-match toggles leave the mute off and special sounds stored as on, whatever they were.
    mSettings->ApplySpecialSoundEffectsActive(false);
    SettingsManager::SoundMuted = false;
    mSettings->ToggleMuteSound();
    EXPECT_TRUE(SettingsManager::SoundMuted);
    mSettings->ToggleMuteSound();
    EXPECT_FALSE(SettingsManager::SoundMuted);
    EXPECT_TRUE(mSettings->IsSpecialSoundActive());
}
