/*
 * Keeps the listener count, volume and pause flag in one shared state and derives the mixer's
 * master volume from them. Each change ends in Apply, without which the mixer would keep the old
 * volume.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"

namespace Quendra {
namespace {
struct ListenerState {
    int active = 0;
    float volume = 1.0f;
    bool paused = false;
};
ListenerState& L() {
    static ListenerState s;
    return s;
}
// What the mixer's master volume is: silent without a listener or while paused.
void Apply() {
    const ListenerState& s = L();
    AudioDevice::Mixer().SetMasterVolume(s.active > 0 && !s.paused ? s.volume : 0.0f);
}
} // namespace

void AudioListener::SetVolume(float volume) {
    // A volume that is not finite counts as full volume.
    L().volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    Apply();
}
float AudioListener::Volume() { return L().volume; }
void AudioListener::SetPause(bool paused) {
    L().paused = paused;
    Apply();
}
bool AudioListener::Paused() { return L().paused; }
int AudioListener::ActiveCount() { return L().active; }

void AudioListener::OnEnable() {
    ++L().active;
    Apply();
}

void AudioListener::OnDisable() {
    // Stops at zero, so a surplus call cannot cancel out the next listener's enable.
    L().active = std::max(L().active - 1, 0);
    Apply();
}

} // namespace Quendra
