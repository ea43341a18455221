#pragma once
#include "platform/core/event.h"

namespace Quendra {

// Application-level state the platform reports to the game: pause (sent to the background), focus and
// quit. Each change reaches every active-and-enabled behaviour (OnApplicationPause, OnApplicationFocus,
// OnApplicationQuit) and the events below. Main thread.
class Application {
public:
    static bool IsPaused();
    static bool IsFocused();
    // Reports a pause change; repeated reports of the same state are ignored.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    // Asks the run loop to stop after this frame; OnApplicationQuit runs once, at shutdown.
    static void Quit();
    static bool IsQuitRequested();

    static Event<bool>& PauseChanged();
    static Event<bool>& FocusChanged();
    static Event<>& Quitting();
};

} // namespace Quendra
