/*
 * Checks that the sound player follows the stored effect switch and plays clips from its slots.
 * The player's mute state is read from the AudioSource beside it, and playback is seen through the
 * voice count of the shared mixer. Clips and overrides must be in place before Initialize, which
 * merges them.
 */
#include "frame/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <vector>
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "settings_fixture.h"

namespace Quendra {
namespace {

// 441 samples at 44100 Hz make a mono clip of 10 ms.
AudioClipPtr Clip(const char* name) {
    return AudioClip::Create(name, std::vector<float>(441, 0.25f), 1, 44100).Value();
}

struct SoundManagerTest : Testing::SettingsFixture {
    SoundManagerTest() : SettingsFixture("sound_manager") {
        GameObject* go = GameObject::Create("SoundManager");
        mSource = go->AddComponent<AudioSource>();
        mSounds = go->AddComponent<SoundManager>();
    }
    // The mixer is shared between tests, so voices left playing would upset the next one's counts.
    ~SoundManagerTest() override { AudioDevice::Mixer().StopAll(); }
    AudioSource* mSource = nullptr;
    SoundManager* mSounds = nullptr;
};

TEST_F(SoundManagerTest, FollowsTheStoredEffectSwitchFromInitialisation) {
    mSettings->ApplySFXActive(false);
    mSounds->Initialize(mSettings);
    EXPECT_TRUE(mSource->Mute()) << "off when stored off";
    mSettings->ApplySFXActive(true);
    EXPECT_FALSE(mSource->Mute()) << "the switch reaches the player at once";
    mSettings->ApplySFXActive(false);
    EXPECT_TRUE(mSource->Mute());

    // A second initialisation (the lobby after the start-up screen) keeps one subscription; a destroyed
    // player is no longer called.
    mSounds->Initialize(mSettings);
    // No expectation follows the last switch: the check is that raising the event doesn't reach
    // the destroyed player.
    Object::DestroyImmediate(mSounds->GetGameObject());
    mSettings->ApplySFXActive(true);
}

TEST_F(SoundManagerTest, PlaysItsOwnSlotsWithTheOverrides) {
    const AudioClipPtr info = Clip("Info"), click = Clip("ButtonClick"), special = Clip("SpecialClick");
    mSounds->Sounds = {info, click, nullptr};
    // The override list is shorter than the normal one; slots beyond its end have no override.
    mSounds->ZuhmelSoundsOverride = {nullptr, special};
    mSounds->Initialize(mSettings);
    EXPECT_EQ(mSounds->Sounds[0], info) << "an empty override slot keeps the normal clip";
    EXPECT_EQ(mSounds->Sounds[1], special);

    AudioMixer& mixer = AudioDevice::Mixer();
    // Counts are compared with this starting value, not with zero.
    const int before = mixer.VoiceCount();
    mSounds->PlaySound(SoundType::Duel, true);
    mSounds->PlaySound(SoundType::MouseOver, false);
    EXPECT_EQ(mixer.VoiceCount(), before) << "empty and missing slots are silent";
    mSounds->PlaySound(SoundType::ButtonClick, false);
    EXPECT_EQ(mixer.VoiceCount(), before + 1);
}

} // namespace
} // namespace Quendra
