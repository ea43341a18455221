#pragma once
#include "platform/engine/behaviour.h"

namespace Quendra {

// The ears of the scene (on the active camera). Sound is heard only while one is enabled; its static
// volume scales everything. Main thread only.
class AudioListener : public Behaviour {
public:
    // Master volume 0..1.
    static void SetVolume(float volume);
    static float Volume();
    // Pauses every voice's output (they keep their place).
    static void SetPause(bool paused);
    static bool Paused();
    // Enabled listeners in the scene.
    static int ActiveCount();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quendra
