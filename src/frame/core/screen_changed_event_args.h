#pragma once
#include "frame/core/event_args.h"

namespace Quendra {

// What FullScreenWatcher::FullScreenChanged tells: the new full-screen state.
struct ScreenChangedEventArgs : EventArgs {
    explicit ScreenChangedEventArgs(bool fullscreen) : Fullscreen(fullscreen) {}
    bool Fullscreen;
};

} // namespace Quendra
