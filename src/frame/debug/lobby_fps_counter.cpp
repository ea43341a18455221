#include "frame/debug/lobby_fps_counter.h"

#include "platform/engine/game_object.h"

namespace Quendra {

void LobbyFpsCounter::ShowFps(bool enabled) {
    if (GameObject* counter = FpsCounter.Get()) counter->SetActive(enabled);
}

} // namespace Quendra
