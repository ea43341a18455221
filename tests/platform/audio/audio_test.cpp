/*
 * Checks clip creation, voice mixing and playback through sources, first on a bare mixer and then
 * through the audio device. The mixer test pulls frames by hand, so the end of a voice can be
 * predicted to the frame. In the device tests time moves on either through SDL's dummy driver or
 * through explicit Update calls. The device is reached by static calls and its driver is picked by
 * an environment variable, so what one test leaves behind reaches the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"

using namespace Quendra;

namespace {
// The clip is mono and holds one constant value, so an expected mix is plain arithmetic on value
// and volume wherever a voice stands.
AudioClipPtr Tone(float seconds, float value = 0.5f, int rate = 8000) {
    return AudioClip::Create("tone", std::vector<float>(static_cast<size_t>(seconds * rate), value), 1, rate).Value();
}
} // namespace

TEST(AudioMixer, MixesVolumePitchAndLoop) {
    AudioMixer mixer;
    const auto clip = Tone(0.01f); // 80 frames at 8 kHz
    const auto once = mixer.Play(clip, 0.5f, 1.0f, false);
    const auto fast = mixer.Play(clip, 1.0f, 2.0f, false);
    const auto looped = mixer.Play(clip, 0.0f, 1.0f, true);
    std::vector<float> out(40, 0.0f);
    mixer.Mix(out.data(), 40, 1, 8000);
    // The first voice adds 0.5 * 0.5 and the pitched one 0.5 * 1.0, together 0.75; the looped
    // voice has volume 0 and adds nothing.
    EXPECT_NEAR(out[0], 0.5f * 0.5f + 0.5f, 1e-5f);
    std::fill(out.begin(), out.end(), 0.0f);
    mixer.Mix(out.data(), 40, 1, 8000); // the pitched voice ran out after 40 output frames
    EXPECT_NEAR(out[0], 0.25f, 1e-5f);
    EXPECT_FALSE(mixer.IsPlaying(fast));
    // Two mixes of 40 frames used up all 80 frames at pitch 1.
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_TRUE(mixer.IsPlaying(looped));
    // 1000 frames are more than twelve rounds of the 80-frame clip, requested here without an
    // output buffer.
    mixer.Mix(nullptr, 1000, 1, 8000);
    EXPECT_TRUE(mixer.IsPlaying(looped));
    mixer.Stop(looped);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    // Bad numbers from callers do not reach the mix.
    const auto odd = mixer.Play(clip, NAN, -3.0f, false);
    std::fill(out.begin(), out.end(), 0.0f);
    mixer.Mix(out.data(), 1, 1, 8000);
    EXPECT_TRUE(std::isfinite(out[0]));
    EXPECT_TRUE(mixer.IsPlaying(odd));
    EXPECT_EQ(mixer.Play(nullptr, 1, 1, false), 0u);
}

TEST(AudioClip, RefusesBadShapesAndReadsWave) {
    // Three samples do not divide into two-channel frames, nor one sample into a three-channel
    // frame; the third clip has a sound shape and fails on its rate of 100.
    EXPECT_FALSE(AudioClip::Create("x", {0, 0, 0}, 2, 44100));
    EXPECT_FALSE(AudioClip::Create("x", {0}, 3, 44100));
    EXPECT_FALSE(AudioClip::Create("x", {0}, 1, 100));
    EXPECT_FALSE(AudioClip::FromWavBytes("x", std::vector<uint8_t>(64, 7)));
    // A 16-bit mono WAVE of four samples.
    const uint8_t wav[] = {'R', 'I', 'F', 'F', 44, 0, 0,    0,    'W', 'A', 'V',  'E',  'f', 'm',  't',  ' ', 16, 0,
                           0,   0,   1,   0,   1,  0, 0x40, 0x1F, 0,   0,   0x80, 0x3E, 0,   0,    2,    0,   16, 0,
                           'd', 'a', 't', 'a', 8,  0, 0,    0,    0,   0,   0xFF, 0x3F, 0,   0xC0, 0xFF, 0x7F};
    auto clip = AudioClip::FromWavBytes("wav", wav);
    ASSERT_TRUE(clip) << clip.Error();
    EXPECT_EQ(clip.Value()->Frames(), 4u);
    EXPECT_EQ(clip.Value()->Frequency(), 8000);
    EXPECT_NEAR(clip.Value()->Sample(1, 0), 0.5f, 1e-3f);
    EXPECT_NEAR(clip.Value()->Sample(2, 0), -0.5f, 1e-3f);
}

TEST(AudioDevice, OpensOnTheDummyDriverAndSourcesPlayThroughIt) {
    // SDL reads this variable when its audio starts, so it has to be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());
    EXPECT_EQ(AudioDevice::DriverName(), "dummy");
    Engine engine;
    EngineScope engineCurrent{engine};
    GameObject* go = GameObject::Create("Speaker");
    go->AddComponent<AudioListener>();
    AudioSource* source = go->AddComponent<AudioSource>();
    source->Clip = Tone(0.05f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->SetMute(true);
    source->PlayOneShot(Tone(0.02f), 0.1f);
    // The device thread runs the voices out.
    for (int i = 0; i < 200 && source->IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The wait is bounded at 200 sleeps of 5 ms, so a stuck voice fails here instead of hanging
    // the run. The source was muted meanwhile, so muted voices must run out too.
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    source->Play();
    go->SetActive(false); // disabling a source stops it
    // A looping voice has no end of its own, so a count of zero shows that the disabling removed
    // it.
    EXPECT_EQ(AudioDevice::Mixer().VoiceCount(), 0);
    AudioDevice::Close();
}

TEST(AudioDevice, WithoutADeviceTheGameRunsSilentAndClipsStillEnd) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_FALSE(AudioDevice::IsOpen());
    Engine engine;
    EngineScope engineCurrent{engine};
    GameObject* go = GameObject::Create("Speaker");
    AudioSource* source = go->AddComponent<AudioSource>();
    source->Clip = Tone(0.1f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    AudioDevice::Update(0.05f);
    EXPECT_TRUE(source->IsPlaying());
    // Without a device only these calls advance the voices: 0.05 s leaves half of the 0.1 s clip,
    // and 0.06 s more passes its end.
    AudioDevice::Update(0.06f);
    EXPECT_FALSE(source->IsPlaying());
    // The variable outlives the test, so later tests in this process would otherwise meet the
    // unusable driver name.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
