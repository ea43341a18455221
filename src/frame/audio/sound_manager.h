#pragma once
#include <vector>
#include "frame/audio/sound_type.h"
#include "frame/core/korvel_behaviour.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

class SettingsManager;

// The interface sound player of the start-up screen and the lobby, on the kept-across-loads object
// "SoundManager": plays on the audio source of its object and follows the stored sound-effect switch.
// Main thread only.
class SoundManager : public KorvelBehaviour {
public:
    SoundManager() = default;
    SoundManager(const SoundManager& other)
        : KorvelBehaviour(other), Sounds(other.Sounds), ZuhmelSoundsOverride(other.ZuhmelSoundsOverride) {}

    // Interface sounds indexed by SoundType (scene); an empty slot plays nothing.
    std::vector<AudioClipPtr> Sounds;
    // A clip here replaces the one in Sounds at the same index when the manager is initialised.
    std::vector<AudioClipPtr> ZuhmelSoundsOverride;

    // Follows the settings' sound-effect switch from now on (muted at once when it is off), then applies
    // the overrides. Called by the start-up screen and again by the lobby; a second call moves the
    // subscription.
    void Initialize(SettingsManager* settingsManager);
    // The settings' SoundChanged handler: mutes the source when sound effects are off.
    void MSettingsManager_SoundChanged(bool isActive);
    // Plays the sound once: full volume, or 0.1 when not normal.
    void PlaySound(SoundType soundType, bool normalSoundVolume);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    Ref<SettingsManager> mSettingsManager;
    EventToken mSoundChangedToken = 0;
};

} // namespace Quendra
