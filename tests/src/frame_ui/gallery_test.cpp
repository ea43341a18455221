/*
 * Builds the whole widget gallery without a window and uses it as a player would. After checking
 * that the widgets exist and that drawing yields batches, the test finds a button by its caption,
 * sends a press and release through the event system, and follows the message box from open to
 * closed. Clicks are aimed at screen rectangles, so layouts have to be current before each one.
 */
#include <gtest/gtest.h>

#include "content/gallery/gallery_scene.h"
#include "frame/panels/message_box_panel.h"
#include "frame/input/korvel_button.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/render/draw_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_render_pass.h"

using namespace Quendra;

namespace {

// Returns the first live button whose first text matches exactly, or null. Buttons without a text
// are skipped, and changing a caption in the scene breaks the lookup.
UI::Button* ButtonWithCaption(const std::string& caption) {
    for (UI::Button* b : Object::FindObjectsOfType<UI::Button>()) {
        UI::Text* t = b->GetGameObject()->GetComponentInChildren<UI::Text>();
        if (t && t->GetText() == caption) return b;
    }
    return nullptr;
}

// Sends press and release as two separate inputs at the same point, the centre of the target, then
// steps once so that the result can take effect. The target must have a RectTransform.
void Click(Engine& engine, UI::EventSystem* es, Component* target) {
    UI::UIInputState s;
    s.pointerPosition = dynamic_cast<UI::RectTransform*>(target->GetTransform())->ScreenRect().Center();
    s.pointerPressed = true;
    es->Process(s);
    s.pointerPressed = false;
    s.pointerReleased = true;
    es->Process(s);
    engine.Step(1.0 / 60.0);
}

} // namespace

TEST(Gallery, EveryWidgetIsThereAndTheMessageBoxOpensAndCloses) {
    Engine engine;
    EngineScope engineCurrent{engine};
    UI::Canvas::SetScreenSize({1280, 720});
    MessageBoxPanel* box = GalleryScene::Build();
    engine.Step(1.0 / 60.0);
    EXPECT_FALSE(Object::FindObjectsOfType<UI::Toggle>().empty());
    EXPECT_NE(Object::FindObjectOfType<UI::Slider>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<UI::Scrollbar>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<UI::ScrollRect>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<UI::InputField>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<UI::Dropdown>(), nullptr);

    // Drawn headless into a 2D list: something of every canvas ends up in it.
    Draw2D draw;
    UI::UIRenderPass::Run(&draw, {1280, 720});
    EXPECT_GT(draw.Batches().size(), 20u);

    UI::EventSystem* es = UI::EventSystem::Current();
    UI::Button* open = ButtonWithCaption("Show a message box");
    ASSERT_NE(open, nullptr);
    // The click point comes from ScreenRect, so a stale layout could send the press to the wrong
    // place.
    UI::Canvas::UpdateAllLayouts();
    Click(engine, es, open);
    // Thirty steps give the show animation half a second before the flags are read; the hide below
    // gets the same.
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60.0);
    EXPECT_TRUE(box->IsActive);
    EXPECT_FALSE(box->IsMessageBoxClosed);
    ASSERT_NE(box->GetButton(1), nullptr);
    EXPECT_EQ(box->GetButton(1)->NameText()->GetText(), "CANCEL");
    UI::Canvas::UpdateAllLayouts();
    Click(engine, es, box->GetButton(1));
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60.0);
    EXPECT_TRUE(box->IsMessageBoxClosed);
    EXPECT_FALSE(box->GetGameObject()->ActiveSelf());
}
