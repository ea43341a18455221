#pragma once

namespace Quendra {

// The screen the game draws on: its size in pixels and whether the window fills it. The window keeps it
// up to date each frame and carries out full-screen requests; without a window it is a fixed size,
// windowed. Main thread.
class Screen {
public:
    static int Width();
    static int Height();
    static bool FullScreen();
    // Asks for full screen or a window; the window applies it at its next frame.
    static void SetFullScreen(bool fullScreen);

    // The window's side: the state it found, and the request it has to carry out (taken once).
    static void Report(int width, int height, bool fullScreen);
    static bool TakeFullScreenRequest(bool& fullScreen);
};

} // namespace Quendra
