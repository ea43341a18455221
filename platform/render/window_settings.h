#pragma once
#include <string>

namespace Quendra {

// How the game window is opened.
struct WindowSettings {
    std::string Title = "Quendra";
    int Width = 1280;
    int Height = 720;
    bool Resizable = true;
    bool FullScreen = false;
    bool VSync = true;
    // Keep the window off screen (tests and benchmarks under a virtual display).
    bool Hidden = false;
    // Take the machine's mouse, keys and pads. A test that scripts all of its input turns it off: the
    // display's own pointer, which stays where it was and is reported again whenever the display likes
    // (the window mapped, the cursor changed), would otherwise land between the scripted moves.
    bool DeviceInput = true;
};

} // namespace Quendra
