#pragma once
#include "frame/core/korvel_behaviour.h"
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

    void Initialize(SettingsManager* settingManager);
    // Fades to silence, or back to the stored music volume.
    void SetSilence(bool silence);
    // The stored music volume is 0.
    bool IsBackgroundMusicOnSilence() const;
    // The stored music volume, 0..1 (full when nothing is stored).
    static float MusicVolume();

protected:
    void Start() override;

private:
    Routine StartPlaying();
    Routine SetSilenceFluently(float targetVolume);
    Coroutine mFade;
};

} // namespace Quendra
