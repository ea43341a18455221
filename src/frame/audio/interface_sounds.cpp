/*
 * Merges override clips into a sound table and plays entries of such a table by SoundType index.
 */
#include "frame/audio/interface_sounds.h"

#include "platform/audio/audio_source.h"

namespace Quendra {

void InterfaceSounds::ApplyOverrides(std::vector<AudioClipPtr>& sounds, const std::vector<AudioClipPtr>& overrides) {
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        if (!overrides[i]) continue;
        // Slots added in between stay null: an override at index 5 grows a table of 3 to 6,
        // leaving 3 and 4 silent.
        if (i >= sounds.size()) sounds.resize(i + 1);
        sounds[i] = overrides[i];
    }
}

void InterfaceSounds::Play(const std::vector<AudioClipPtr>& sounds, AudioSource* source, SoundType soundType,
                           bool normalSoundVolume) {
    // A negative value turns into a huge index, so the single size check rejects it too.
    const auto index = static_cast<std::size_t>(soundType);
    if (index >= sounds.size() || !sounds[index] || !source) return;
    source->PlayOneShot(sounds[index], normalSoundVolume ? 1.0f : 0.1f);
}

} // namespace Quendra
