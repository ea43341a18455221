/*
 * Turns a source's settings into calls on the mixer that AudioDevice::Mixer() returns, keeping
 * just voice ids here. Play replaces the main voice, while one-shots gather in a list with their
 * own volume scale, so that a later volume or mute change can be recomputed for each. Ended
 * one-shots leave the list when volume is applied or another one starts.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"

namespace Quendra {

// mVoice and mOneShots keep their empty defaults; copied ids would let one source stop or change
// the other's voices.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      Clip(o.Clip),
      PlayOnAwake(o.PlayOnAwake),
      mVolume(o.mVolume),
      mPitch(o.mPitch),
      mLoop(o.mLoop),
      mMute(o.mMute) {}

float AudioSource::EffectiveVolume(float scale) const { return mMute ? 0.0f : mVolume * scale; }

void AudioSource::ApplyVolume() {
    AudioMixer& mixer = AudioDevice::Mixer();
    if (mVoice) mixer.SetVolume(mVoice, EffectiveVolume(1.0f));
    std::erase_if(mOneShots, [&](const auto& shot) { return !mixer.IsPlaying(shot.first); });
    for (const auto& [voice, scale] : mOneShots) mixer.SetVolume(voice, EffectiveVolume(scale));
}

void AudioSource::SetVolume(float volume) {
    // The finite test comes first because std::clamp lets a NaN through.
    mVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
    mPitch = std::isfinite(pitch) ? pitch : 1.0f;
    if (mVoice) AudioDevice::Mixer().SetPitch(mVoice, mPitch);
}

void AudioSource::SetLoop(bool loop) {
    mLoop = loop;
    if (mVoice) AudioDevice::Mixer().SetLoop(mVoice, loop);
}

void AudioSource::SetMute(bool mute) {
    mMute = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    // Runs before the checks, so a Play without a clip or on a disabled source still ends the old
    // voice.
    Stop();
    if (!Clip || !IsActiveAndEnabled()) return;
    mVoice = AudioDevice::Mixer().Play(Clip, EffectiveVolume(1.0f), mPitch, mLoop);
}

void AudioSource::Stop() {
    if (mVoice) AudioDevice::Mixer().Stop(mVoice);
    mVoice = 0;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    // No upper limit here: scale 2 at volume 0.5 plays at 1.0.
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
    std::erase_if(mOneShots, [](const auto& shot) { return !AudioDevice::Mixer().IsPlaying(shot.first); });
    if (const auto voice = AudioDevice::Mixer().Play(std::move(clip), EffectiveVolume(scale), mPitch, false))
        mOneShots.emplace_back(voice, scale);
}

bool AudioSource::IsPlaying() const { return mVoice && AudioDevice::Mixer().IsPlaying(mVoice); }
float AudioSource::Time() const { return mVoice ? AudioDevice::Mixer().Time(mVoice) : 0.0f; }

void AudioSource::OnEnable() {
    if (PlayOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    for (const auto& [voice, scale] : mOneShots) AudioDevice::Mixer().Stop(voice);
    mOneShots.clear();
}

} // namespace Quendra
