#pragma once
#include <functional>

#include "platform/core/event.h"
#include "platform/core/vector2.h"

namespace Quendra {
class Draw2D;
class Engine;
} // namespace Quendra

namespace Quendra::UI {

// Puts the canvases on the screen: on the engine's render hook it takes the screen size (laying the
// canvases out again when it changed) and appends every root canvas to the 2D list. Attach it before the window's own render
// handler so the list is filled when the frame is drawn. Main thread only.
struct UIRenderPass {
    // `overlay` gives the frame's 2D list (nullptr: nothing drawn, layout still runs); `screenSize`
    // the window's size in pixels. The pass runs while the returned connection is kept.
    static EventConnection AttachTo(Engine& engine, std::function<Draw2D*()> overlay,
                                    std::function<Vector2()> screenSize);
    // One pass now (what the hook runs).
    static void Run(Draw2D* overlay, Vector2 screenSize);
};

} // namespace Quendra::UI
