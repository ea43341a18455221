/*
 * Tests how IngameAudioManager finds clips by effect name, keeps its registry of audio sources and
 * plays interface sounds. The fixture gives each test an engine and a console capture and builds
 * the manager switched off, so its lists are filled before it wakes. Results are read from the
 * manager itself, from the captured lines or from the number of voices in the shared mixer.
 */
#include "frame/audio/ingame_audio_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "console_capture.h"
#include "frame/log/logger.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"

using namespace Quendra;

namespace {

AudioClipPtr Clip(const std::string& name) {
    // 441 samples of one channel at 44100 a second make a clip of 10 ms.
    return AudioClip::Create(name, std::vector<float>(441, 0.25f), 1, 44100).Value();
}

class IngameAudioManagerTest : public ::testing::Test {
protected:
    // The log level is static. It is raised because the message about a missing clip appears only
    // at this level, and the destructor sets the default again.
    IngameAudioManagerTest() { Logger::MaxLogLevel = Constants::LogLevel::Debug_5; }
    ~IngameAudioManagerTest() override {
        Logger::MaxLogLevel = Logger::DefaultMaxLogLevel(false);
        // The mixer is shared by the whole process, so voices still playing would carry over into
        // the next test's counts.
        AudioDevice::Mixer().StopAll();
    }
    // A manager woken with the given clips, interface sounds and overrides.
    IngameAudioManager* Make(std::vector<AudioClipPtr> clips, std::vector<AudioClipPtr> sounds = {},
                             std::vector<AudioClipPtr> overrides = {}) {
        GameObject* go = GameObject::Create("IngameAudioManager");
        // Switched off before the component is added, so the manager wakes only at
        // SetActive(true), when its lists are in place. Otherwise it would apply the overrides to
        // empty lists.
        go->SetActive(false);
        auto* manager = go->AddComponent<IngameAudioManager>();
        manager->Clips = std::move(clips);
        manager->Sounds = std::move(sounds);
        manager->ZuhmelSoundsOverride = std::move(overrides);
        go->SetActive(true);
        return manager;
    }
    AudioSource* Source(const std::string& name) { return GameObject::Create(name)->AddComponent<AudioSource>(); }
    bool Logged(const std::string& text) {
        for (const auto& [level, line] : mConsole.Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The order matters: the scope needs the engine, and the console capture, declared last, is
    // destroyed first and so gives the old sink back while the engine still exists.
    Engine mEngine;
    EngineScope mEngineCurrent{mEngine};
    ConsoleCapture mConsole;
};

TEST_F(IngameAudioManagerTest, ClipsAreFoundByTheirEffectNameOnly) {
    const AudioClipPtr hit = Clip("CueHit"), first = Clip("CushionHit"), second = Clip("CushionHit");
    // The list also holds a null entry, which the manager has to pass over.
    IngameAudioManager* manager = Make({hit, Clip("Applause"), first, second, nullptr});
    EXPECT_EQ(manager->GetClip(SfxType::CueHit), hit);
    EXPECT_EQ(manager->GetClip(SfxType::CushionHit), first); // one clip per type: the first stays
    // Must come before the lookup that fails, because captured lines are kept until the end of the
    // test.
    EXPECT_FALSE(Logged("AudioClip doesn't exist"));
    EXPECT_EQ(manager->GetClip(SfxType::BallPocketed), nullptr);
    EXPECT_TRUE(Logged("ERROR: AudioClip doesn't exist: BallPocketed"));
}

TEST_F(IngameAudioManagerTest, MissingClipIsLoggedOnlyAtTheMostDetailedLevel) {
    // One level below the fixture's setting: the lookup still returns null, but the message is
    // gone.
    Logger::MaxLogLevel = Constants::LogLevel::Debug_4;
    EXPECT_EQ(Make({})->GetClip(SfxType::BallHitBall), nullptr);
    EXPECT_FALSE(Logged("AudioClip doesn't exist"));
}

TEST_F(IngameAudioManagerTest, RegistryRefusesNullAndDuplicateSourcesAndMutesByKind) {
    IngameAudioManager* manager = Make({});
    AudioSource* ball = Source("Ball1");
    AudioSource* panel = Source("LeftPlayerInfo");
    AudioSource* hub = Source("IngameUIManager");
    manager->RegisterAudioSource(AudioSourceType::Sfx, nullptr);
    EXPECT_TRUE(Logged("ERROR: AudioSource can't be null"));
    manager->RegisterAudioSource(AudioSourceType::Sfx, ball);
    manager->RegisterAudioSource(AudioSourceType::Sfx, panel);
    manager->RegisterAudioSource(AudioSourceType::UI, hub);
    // A source can be registered once over all kinds, so this is refused although the kind
    // differs.
    manager->RegisterAudioSource(AudioSourceType::UI, ball); // already there under Sfx
    EXPECT_TRUE(Logged("WARNING: AudioSource already exist! : Ball1"));
    EXPECT_EQ(manager->GetAudioSources(AudioSourceType::Sfx), (std::vector<AudioSource*>{ball, panel}));
    EXPECT_EQ(manager->GetAudioSources(AudioSourceType::UI), (std::vector<AudioSource*>{hub}));
    EXPECT_EQ(manager->UISource(), hub); // the duplicate did not take over the interface sounds
    EXPECT_TRUE(manager->AudioSourceExist(panel->GetInstanceID()));

    // A destroyed source is skipped, not touched.
    Object::DestroyImmediate(panel->GetGameObject());
    // The destroyed panel was registered under this kind, so muting meets it on its way through
    // the sources.
    manager->SetMute(AudioSourceType::Sfx, true);
    EXPECT_TRUE(ball->Mute());
    EXPECT_FALSE(hub->Mute());
    // Of the two effect sources only the ball is still listed.
    EXPECT_EQ(manager->GetAudioSources(AudioSourceType::Sfx).size(), 1u);
}

TEST_F(IngameAudioManagerTest, InterfaceSoundsPlayOnTheLastUISourceWithOverrides) {
    const AudioClipPtr info = Clip("Info"), click = Clip("ButtonClick"), special = Clip("SpecialClick");
    // The override is shorter than the table and its empty slot keeps the normal clip.
    IngameAudioManager* manager = Make({}, {info, click, nullptr}, {nullptr, special});
    // Slot 0 of the overrides is empty and keeps Info; slot 1 replaces ButtonClick. Slot 2 lies
    // past the overrides and stays empty in the table.
    EXPECT_EQ(manager->Sounds[0], info);
    EXPECT_EQ(manager->Sounds[1], special);

    AudioMixer& mixer = AudioDevice::Mixer();
    // Later counts are compared with this one, as the mixer is not the test's own.
    const int before = mixer.VoiceCount();
    manager->PlaySound(SoundType::ButtonClick, true); // no interface source yet
    EXPECT_EQ(mixer.VoiceCount(), before);

    manager->RegisterAudioSource(AudioSourceType::UI, Source("OldHub"));
    AudioSource* hub = Source("IngameUIManager");
    // The later interface source takes the place of OldHub as the one that plays.
    manager->RegisterAudioSource(AudioSourceType::UI, hub);
    EXPECT_EQ(manager->UISource(), hub);
    manager->PlaySound(SoundType::Duel, true);       // empty slot: silent
    manager->PlaySound(SoundType::MouseOver, false); // past the table: silent
    EXPECT_EQ(mixer.VoiceCount(), before);
    // The first call with both an interface source and a clip in its slot, so exactly one voice is
    // added.
    manager->PlaySound(SoundType::ButtonClick, false);
    EXPECT_EQ(mixer.VoiceCount(), before + 1);
}

} // namespace
