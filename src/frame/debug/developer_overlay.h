#pragma once
#include <functional>

#include "platform/core/vector2.h"

namespace Quendra {

class Draw2D;
class Engine;

// The developer switch ("--developer"): the console's lines, already masked of secrets, also go to the
// on-screen log, which draws over the interface with the frame count; F1 opens the developer options
// panel, and the lobby's frame-rate counter offers its console commands. Off unless switched on.
struct DeveloperOverlay {
    static void Attach(Engine& engine, std::function<Draw2D*()> overlay, std::function<Vector2()> screenSize);
};

} // namespace Quendra
