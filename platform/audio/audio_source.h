#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"

namespace Quendra {

// Plays clips for its object: one main voice (Play/Stop, loop, pitch) and any number of one-shots.
// Volume, pitch and mute apply at once to what is playing. Sound stops when the source is disabled or
// destroyed. Main thread only.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // A copy shares the clip and settings but plays nothing.
    AudioSource(const AudioSource& other);

    AudioClipPtr Clip;
    bool PlayOnAwake = false;

    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    float Pitch() const { return mPitch; }
    void SetPitch(float pitch);
    bool Loop() const { return mLoop; }
    void SetLoop(bool loop);
    bool Mute() const { return mMute; }
    void SetMute(bool mute);

    // Starts the clip from the beginning on the main voice (restarting it if playing).
    void Play();
    void Stop();
    // Plays a clip once over whatever is playing, at Volume() times volumeScale.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    // Whether the main voice is playing.
    bool IsPlaying() const;
    // Seconds into the main voice's clip.
    float Time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyVolume();
    float EffectiveVolume(float scale) const;
    uint64_t mVoice = 0;
    // One-shot voices with their volume scales.
    std::vector<std::pair<uint64_t, float>> mOneShots;
    float mVolume = 1.0f;
    float mPitch = 1.0f;
    bool mLoop = false;
    bool mMute = false;
};

} // namespace Quendra
