#pragma once
#include <vector>
#include "frame/audio/sound_type.h"
#include "platform/audio/audio_clip.h"

namespace Quendra {

class AudioSource;

// What the two interface sound players share: the override set over the sound table, and one play.
struct InterfaceSounds {
    // Each non-empty override replaces the sound at its index (growing the table when it is shorter).
    static void ApplyOverrides(std::vector<AudioClipPtr>& sounds, const std::vector<AudioClipPtr>& overrides);
    // Plays the sound once on the source, at full volume or 0.1; an empty slot or no source is silent.
    static void Play(const std::vector<AudioClipPtr>& sounds, AudioSource* source, SoundType soundType,
                     bool normalSoundVolume);
};

} // namespace Quendra
