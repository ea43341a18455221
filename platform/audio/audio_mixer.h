#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Quendra {

// Mixes playing voices into an output buffer: volume, pitch (by resampling, linear), looping. The device
// thread calls Mix; the main thread starts, changes and stops voices; every call takes the lock.
class AudioMixer {
public:
    // Identifies a voice; 0 is none.
    using VoiceId = uint64_t;

    VoiceId Play(AudioClipPtr clip, float volume, float pitch, bool loop);
    void Stop(VoiceId voice);
    void StopAll();
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    void SetLoop(VoiceId voice, bool loop);
    // False once a one-shot voice has run out or was stopped.
    bool IsPlaying(VoiceId voice) const;
    // Seconds into the clip.
    float Time(VoiceId voice) const;
    int VoiceCount() const;
    // The product of every voice's volume before mixing; 0 mutes the output while voices still advance.
    void SetMasterVolume(float volume);
    float MasterVolume() const;

    // Adds the voices into `out` (interleaved, `channels` 1 or 2, zeroed by the caller) at `rate` Hz, and
    // advances them; a null `out` only advances (a silent run).
    void Mix(float* out, int frames, int channels, int rate);

private:
    struct Voice {
        VoiceId Id;
        AudioClipPtr Clip;
        double Position; // in clip frames
        float Volume, Pitch;
        bool Loop;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    mutable std::mutex mMutex;
    std::vector<Voice> mVoices;
    VoiceId mNext = 1;
    float mMaster = 1.0f;
};

} // namespace Quendra
