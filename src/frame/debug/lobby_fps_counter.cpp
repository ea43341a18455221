/*
 * Offers the frame-rate switch as console commands from Awake until OnDestroy.
 */
#include "frame/debug/lobby_fps_counter.h"

#include "platform/core/command_console.h"
#include "platform/engine/game_object.h"

namespace Quendra {

void LobbyFpsCounter::ShowFps(bool enabled) {
    if (GameObject* counter = FpsCounter.Get()) counter->SetActive(enabled);
}

void LobbyFpsCounter::Awake() {
    Ref<LobbyFpsCounter> self(this);
    // The command holds a handle, not a bare pointer, so it does nothing once the counter is gone.
    // FpsCounter is read when the command runs and may therefore be set after Awake.
    CommandConsole::Register("ShowFps", [self](const std::vector<std::string>& arguments) {
        if (LobbyFpsCounter* counter = self.Get()) counter->ShowFps(CommandConsole::ReadBool(arguments, 0));
    });
    CommandConsole::Register("CrashTime", [self](const std::vector<std::string>&) {
        if (LobbyFpsCounter* counter = self.Get()) counter->CrashTime();
    });
}

void LobbyFpsCounter::OnDestroy() {
    CommandConsole::Unregister("ShowFps");
    CommandConsole::Unregister("CrashTime");
}

} // namespace Quendra
