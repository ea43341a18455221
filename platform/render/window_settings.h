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
};

} // namespace Quendra
