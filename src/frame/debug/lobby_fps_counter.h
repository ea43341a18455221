#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

// The lobby's frame-rate display, switched by the developers (the "LobbyFpsCounter" object of the scene).
class LobbyFpsCounter : public KorvelBehaviour {
public:
    LobbyFpsCounter() = default;
    LobbyFpsCounter(const LobbyFpsCounter& other) : KorvelBehaviour(other) {}

    // Set in the scene: the display object.
    Ref<GameObject> FpsCounter;

    void ShowFps(bool enabled);
    // Does nothing; kept for the command console's list.
    void CrashTime() {}

protected:
    // The console offers "ShowFps" and "CrashTime" while the counter exists.
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Quendra
