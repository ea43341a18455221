/*
 * Draws the canvases once per render hook call, after passing the window size to the input and, if
 * it changed, to the layout.
 */
#include "platform/ui/ui_render_pass.h"

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"

namespace Quendra::UI {

void UIRenderPass::Run(Draw2D* overlay, Vector2 screenSize) {
    // The canvases laid themselves out in late update; again only when the window changed size.
    if (!(screenSize == Canvas::ScreenSize())) {
        // The size must be set before the layouts run, and storing it makes the next pass skip
        // this block.
        Canvas::SetScreenSize(screenSize);
        Canvas::UpdateAllLayouts();
    }
    if (overlay) Canvas::DrawAll(*overlay);
}

EventConnection UIRenderPass::AttachTo(Engine& engine, std::function<Draw2D*()> overlay,
                                       std::function<Vector2()> screenSize) {
    return engine.RenderHook.Add([overlay = std::move(overlay), screenSize = std::move(screenSize)] {
        // Without a size callback the canvases' current size is used, so Run finds no change.
        const Vector2 size = screenSize ? screenSize() : Canvas::ScreenSize();
        Input::SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Run(overlay ? overlay() : nullptr, size);
    });
}

} // namespace Quendra::UI
