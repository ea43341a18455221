/*
 * Builds a small scene on two overlapping canvases, draws it into a Draw2D and inspects the
 * vertices and batches that come out. Sort order decides which quad comes first, a RectMask2D adds
 * a clip and so a second batch, and a group with alpha 0 leaves nothing in the output. A second
 * part counts vertices with and without an Outline. Layout has to be updated before
 * Canvas::DrawAll so that the rects used for drawing are current.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/render/draw_2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using namespace Quendra;
using namespace Quendra::UI;

TEST(Drawing, CanvasesDrawInSortOrderWithClipsAlphaAndEffects) {
    Engine engine;
    EngineScope engineCurrent{engine};
    Canvas::SetScreenSize({960, 540}); // half the reference: everything at scale 0.5
    Canvas* back = DefaultControls::CreateCanvas("Back", 0);
    Canvas* front = DefaultControls::CreateCanvas("Front", 3);
    auto* frontRoot = dynamic_cast<RectTransform*>(front->GetTransform());
    Image* top = DefaultControls::CreateImage("Top", frontRoot, {200, 100});
    top->SetColor(Color::Red());
    Image* under =
        DefaultControls::CreateImage("Under", dynamic_cast<RectTransform*>(back->GetTransform()), {200, 100});
    under->SetColor(Color::Blue());
    // A clipped child and a child of a transparent group.
    RectTransform* viewport = DefaultControls::CreateElement("Viewport", frontRoot, {100, 100});
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    // Four times as wide as its viewport, so it can only show through the mask's clip.
    DefaultControls::CreateImage("Clipped", viewport, {400, 40})->SetColor(Color::Green());
    RectTransform* hidden = DefaultControls::CreateElement("Hidden", frontRoot);
    hidden->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    DefaultControls::CreateImage("Invisible", hidden)->SetColor(Color::Yellow());
    Canvas::UpdateAllLayouts();

    Draw2D draw;
    Canvas::DrawAll(draw);
    // Blue (back canvas) first, then red, then the clipped green, one quad each; nothing yellow.
    ASSERT_EQ(draw.Vertices().size(), 12u);
    EXPECT_EQ(draw.Vertices()[0].Tint, Color::Blue());
    EXPECT_EQ(draw.Vertices()[4].Tint, Color::Red());
    EXPECT_EQ(draw.Vertices()[8].Tint, Color::Green());
    // Blue and red share the unclipped batch although they come from different canvases; the clip
    // is what starts the second one.
    ASSERT_EQ(draw.Batches().size(), 2u);
    EXPECT_FALSE(draw.Batches()[0].HasClip);
    ASSERT_TRUE(draw.Batches()[1].HasClip);
    EXPECT_EQ(draw.Batches()[1].Clip, viewport->ScreenRect());
    // The viewport is 100 units wide, and 100 * 0.5 gives 50 pixels.
    EXPECT_NEAR(viewport->ScreenRect().width, 50.0f, 0.01f);

    // An outline draws four copies behind the text.
    Text* label = DefaultControls::CreateText("Label", frontRoot, "Hi");
    // Text without a font has no glyphs to count, so only the outline part is skipped; the checks
    // above have already run.
    if (!label->GetFont()) GTEST_SKIP() << "font not installed";
    draw.Clear();
    Canvas::DrawAll(draw);
    const size_t plain = draw.Vertices().size();
    label->GetGameObject()->AddComponent<Outline>();
    draw.Clear();
    Canvas::DrawAll(draw);
    EXPECT_GT(draw.Vertices().size(), plain);
}
