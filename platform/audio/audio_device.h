#pragma once
#include <string>

namespace Quendra {

class AudioMixer;

// The sound output: SDL_mixer's device fed by our mixer. When no device opens the game runs on silent
// (one logged warning) and voices advance with the frame clock through Update, so "is playing" still ends.
// Main thread only (the device's own thread only calls into the mixer).
class AudioDevice {
public:
    // Opens the default device (48 kHz stereo); true when sound will be heard. Safe to call again.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // The audio driver in use ("dummy", "pulseaudio", ...), or empty when silent.
    static std::string DriverName();
    // The mixer every AudioSource plays through (exists with or without a device).
    static AudioMixer& Mixer();
    // Advances voices by real seconds when no device drives them; does nothing while a device is open.
    static void Update(float realDeltaSeconds);
    // The device's sample rate (the silent clock's rate when none is open).
    static int SampleRate();
};

} // namespace Quendra
