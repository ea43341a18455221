#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Quendra {

class SettingsManager;

// Plays the lobby's music from the audio source on its object at the stored music volume, and fades it
// out and back in for lobby screens that bring their own sound.
class LobbyBackgroundMusic : public KorvelBehaviour {
public:
    static constexpr int SET_SILENCE_FRAME_COUNT = 20;
    static constexpr const char* MusicVolumeKey = "MusicVolume";

    LobbyBackgroundMusic() = default;
    LobbyBackgroundMusic(const LobbyBackgroundMusic& other) : KorvelBehaviour(other) {}

    // Follows the settings' music volume from now on (the volume is set at once to each change).
    void Initialize(SettingsManager* settingManager);
    // A change of the music setting: the music plays (again) at the new volume at once, even while a screen
    // keeps it silenced; a running fade's next step overrides it.
    void MSettingManager_MusicValueChanged(float value);
    // Fades to silence, or back to the stored music volume.
    void SetSilence(bool silence);
    // The stored music volume is 0.
    bool IsBackgroundMusicOnSilence() const;
    // The stored music volume, 0..1 (full when nothing is stored).
    static float MusicVolume();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine StartPlaying();
    Routine SetSilenceFluently(float targetVolume);
    Coroutine mFade;
    Ref<SettingsManager> mSettingManager;
};

} // namespace Quendra
