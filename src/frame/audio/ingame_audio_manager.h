#pragma once
#include <map>
#include <utility>
#include <vector>
#include "frame/audio/audio_source_type.h"
#include "frame/audio/sfx_type.h"
#include "frame/audio/sound_type.h"
#include "frame/core/korvel_behaviour.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"

namespace Quendra {

class AudioSource;

// The match's sound player: interface sounds through one registered interface source, the table's
// effect clips by SfxType, and a registry of the match's audio sources so they can be muted by kind.
// Sources may register before the manager wakes. Main thread only.
class IngameAudioManager : public KorvelBehaviour {
public:
    // Clips set with the scene; one named after an SfxType member becomes that effect's clip.
    std::vector<AudioClipPtr> Clips;
    // Interface sounds indexed by SoundType; an empty slot plays nothing.
    std::vector<AudioClipPtr> Sounds;
    // A clip here replaces the one in Sounds at the same index when the manager wakes.
    std::vector<AudioClipPtr> ZuhmelSoundsOverride;

    // Plays the interface sound once on the interface source: full volume, or 0.1 when not normal.
    void PlaySound(SoundType soundType, bool normalSoundVolume);
    // The effect's clip, or null (logged at the most detailed level).
    AudioClipPtr GetClip(SfxType sfxType) const;
    // Adds the source under its kind; a UI source also becomes the interface source (the last one wins).
    void RegisterAudioSource(AudioSourceType audioSourceType, AudioSource* audioSource);
    // Whether a registered source has that engine instance id.
    bool AudioSourceExist(int instanceID) const;
    // The registered sources of a kind that still exist, in registration order.
    std::vector<AudioSource*> GetAudioSources(AudioSourceType audioSourceType) const;
    // Mutes or unmutes every registered source of a kind that still exists.
    void SetMute(AudioSourceType audioSourceType, bool isMute);
    // The source interface sounds play on, or null before one registered.
    AudioSource* UISource() const;

protected:
    void Awake() override;

private:
    std::map<SfxType, AudioClipPtr> mClipMap;
    std::vector<std::pair<AudioSourceType, Ref<AudioSource>>> mAudioSources;
    Ref<AudioSource> mUISource;
};

} // namespace Quendra
