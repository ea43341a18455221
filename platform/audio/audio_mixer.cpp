/*
 * Plays any number of voices into one output buffer, resampling each clip to the output rate.
 * Voices live in a list guarded by one mutex, since the audio thread mixes while other code
 * starts, stops and adjusts them. Mix advances the positions and drops finished voices, after
 * which their ids are simply no longer found.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace Quendra {
namespace {
// Volumes up to 4 are allowed, so a quiet clip can be boosted; a value that is not finite becomes
// silence.
float SafeVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 4.0f) : 0.0f; }
// Negative pitch (reverse play) is not supported; very small values would stall a voice forever.
float SafePitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.01f, 8.0f) : 1.0f; }
} // namespace

// The caller must hold the mutex, and keep it while using the pointer, as adding or removing a
// voice can move the others.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (Voice& v : mVoices)
        if (v.Id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    for (const Voice& v : mVoices)
        if (v.Id == id) return &v;
    return nullptr;
}

AudioMixer::VoiceId AudioMixer::Play(AudioClipPtr clip, float volume, float pitch, bool loop) {
    // Returns 0 for nothing to play. An empty clip must not get in: looping it would take a
    // remainder by zero in Mix.
    if (!clip || clip->Frames() == 0) return 0;
    std::lock_guard lock(mMutex);
    const VoiceId id = mNext++;
    mVoices.push_back({id, std::move(clip), 0.0, SafeVolume(volume), SafePitch(pitch), loop});
    return id;
}

void AudioMixer::Stop(VoiceId voice) {
    std::lock_guard lock(mMutex);
    std::erase_if(mVoices, [voice](const Voice& v) { return v.Id == voice; });
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mMutex);
    mVoices.clear();
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mMutex);
    if (Voice* v = Find(voice)) v->Volume = SafeVolume(volume);
}

void AudioMixer::SetPitch(VoiceId voice, float pitch) {
    std::lock_guard lock(mMutex);
    if (Voice* v = Find(voice)) v->Pitch = SafePitch(pitch);
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(mMutex);
    if (Voice* v = Find(voice)) v->Loop = loop;
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mMutex);
    return Find(voice) != nullptr;
}

float AudioMixer::Time(VoiceId voice) const {
    std::lock_guard lock(mMutex);
    const Voice* v = Find(voice);
    // Seconds into the clip at its own rate, so at pitch 2 this runs twice as fast as real time.
    return v ? static_cast<float>(v->Position / v->Clip->Frequency()) : 0.0f;
}

int AudioMixer::VoiceCount() const {
    std::lock_guard lock(mMutex);
    return static_cast<int>(mVoices.size());
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mMutex);
    mMaster = SafeVolume(volume);
}

float AudioMixer::MasterVolume() const {
    std::lock_guard lock(mMutex);
    return mMaster;
}

// Adds to the buffer rather than overwriting it, so the caller clears it first. A null buffer
// moves the voices on without producing sound.
void AudioMixer::Mix(float* out, int frames, int channels, int rate) {
    if (frames <= 0 || rate <= 0 || (channels != 1 && channels != 2)) return;
    std::lock_guard lock(mMutex);
    for (Voice& v : mVoices) {
        const AudioClip& clip = *v.Clip;
        // Clip frames per output frame: a 22050 Hz clip at 44100 Hz and pitch 1 moves 0.5 each
        // time.
        const double step = v.Pitch * static_cast<double>(clip.Frequency()) / rate;
        const double length = static_cast<double>(clip.Frames());
        const float gain = v.Volume * mMaster;
        for (int f = 0; f < frames; ++f) {
            if (v.Position >= length) {
                if (!v.Loop) break;
                // Keeps the overshoot, so the loop stays in time: 100.5 in a clip of 100 frames
                // goes on at 0.5.
                v.Position = std::fmod(v.Position, length);
            }
            if (out) {
                const auto i0 = static_cast<size_t>(v.Position);
                // The last frame blends into the first when looping, otherwise into itself.
                const size_t i1 = i0 + 1 < clip.Frames() ? i0 + 1 : (v.Loop ? 0 : i0);
                const float t = static_cast<float>(v.Position - static_cast<double>(i0));
                for (int c = 0; c < channels; ++c) {
                    // A stereo clip mixed to mono takes both sides.
                    float s;
                    if (channels == 1 && clip.Channels() == 2)
                        s = 0.5f * ((clip.Sample(i0, 0) + clip.Sample(i0, 1)) * (1 - t) +
                                    (clip.Sample(i1, 0) + clip.Sample(i1, 1)) * t);
                    else s = clip.Sample(i0, c) * (1 - t) + clip.Sample(i1, c) * t;
                    // The sum can pass 1 with several voices; it is not limited here.
                    out[f * channels + c] += s * gain;
                }
            }
            v.Position += step;
        }
    }
    // A looping voice may end a block past its length; it stays and wraps on the next call.
    std::erase_if(mVoices,
                  [](const Voice& v) { return !v.Loop && v.Position >= static_cast<double>(v.Clip->Frames()); });
}

} // namespace Quendra
