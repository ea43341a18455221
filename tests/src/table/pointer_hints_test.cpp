// The swipe area, the button-hint picture and the software cursor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/console.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "table/cross_platform_input.h"
#include "table/hotkey_image.h"
#include "table/standalone_input_method.h"
#include "table/swipe_controller.h"
#include "table/touch_input_method.h"
#include "table/virtual_cursor.h"
#include "table/virtual_cursor_behaviour.h"

namespace Quendra {
namespace {

// Answers the swipe, the axis and the precise-aim queries with set values.
class ScriptedMethod : public StandaloneInputMethod {
public:
    // The defaults mean no swipe, a still axis and normal aim, so a test sets just the value it is
    // about.
    SwipeType swipe = SwipeType::None;
    Vector3 axis{};
    bool precise = false;
    SwipeType GetSwipeDirection() override { return swipe; }
    Vector3 GetAxis() override { return axis; }
    bool GetPreciseAimInput() override { return precise; }
};

// The engine is declared before the scope that makes it current, so on destruction the scope goes
// first and never refers to a dead engine. Tests change the fields of `method` between frames to
// act as the player's input.
struct PointerHints : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    std::shared_ptr<ScriptedMethod> method = std::make_shared<ScriptedMethod>();

    PointerHints() {
        CrossPlatformInput::SetCurrentInputModule(method);
        CrossPlatformInput::EnableInput();
    }
    // The input module is reached through static calls and so outlasts the fixture. Putting a
    // touch method in its place keeps a later test from reading this test's script.
    ~PointerHints() override { CrossPlatformInput::SetCurrentInputModule(std::make_shared<TouchInputMethod>()); }
    void Frame(double dt = 1.0 / 60.0) { engine.Step(dt); }
};

// Each case presses, lets one frame pass without a swipe, then scripts a direction and looks at
// what ran.
TEST_F(PointerHints, OnePressYieldsAtMostOneSwipeActionAndLeavingTheAreaYieldsNone) {
    std::vector<std::string> ran;
    auto* swipe = GameObject::Create("Swipe")->AddComponent<SwipeController>();
    // No up action: an upward swipe still ends the press.
    swipe->SetActions([&] { ran.push_back("left"); }, [&] { ran.push_back("right"); }, nullptr,
                      [&] { ran.push_back("down"); });
    UI::PointerEventData pointer;
    const struct {
        SwipeType direction;
        bool leaveFirst;
        std::vector<std::string> expected;
    } cases[] = {{SwipeType::Left, false, {"left"}},
                 {SwipeType::Right, false, {"right"}},
                 {SwipeType::Down, false, {"down"}},
                 {SwipeType::Up, false, {}},
                 {SwipeType::Left, true, {}}};
    for (const auto& c : cases) {
        ran.clear();
        // Without this reset the direction left by the previous case would end the new press in
        // its first frame, and the check that the press still waits would fail.
        method->swipe = SwipeType::None;
        swipe->OnPointerDown(pointer);
        Frame();
        EXPECT_TRUE(swipe->IsSwipeActive()) << "waits while no swipe is recognised";
        // The exit comes while the press is still waiting, before a direction is scripted, so the
        // Left that follows must find no press to finish.
        if (c.leaveFirst) swipe->OnPointerExit(pointer);
        method->swipe = c.direction;
        // The direction stays scripted for two frames. A press that did not end with its first
        // swipe would run the action again and give left, left instead of one left.
        Frame();
        Frame();
        EXPECT_EQ(ran, c.expected) << static_cast<int>(c.direction);
        EXPECT_FALSE(swipe->IsSwipeActive());
    }
}

// The hint is asked to show again after each change of the button, because the test expects the
// control's state to be taken into account at ShowHotkey.
TEST_F(PointerHints, AHintOfAnUnusableControlStaysHiddenAndSizesGoToTheLayoutOrTheRectangle) {
    GameObject* go = GameObject::Create("Hint");
    auto* rect = go->AddComponent<UI::RectTransform>();
    go->AddComponent<UI::Image>();
    auto* hint = go->AddComponent<HotkeyImage>();
    EXPECT_FALSE(hint->IsShown()) << "hidden when created";
    hint->ShowHotkey();
    EXPECT_TRUE(hint->IsShown()) << "a hint without a control shows";
    auto* button = GameObject::Create("Button")->AddComponent<UI::Button>();
    hint->Selectable = Ref<UI::Selectable>(button);
    button->SetInteractable(false);
    // The hint is still shown from the call before, so this call has to hide it and not merely
    // decline to show it.
    hint->ShowHotkey();
    EXPECT_FALSE(hint->IsShown());
    button->SetInteractable(true);
    hint->ShowHotkey();
    EXPECT_TRUE(hint->IsShown());
    hint->HideHotkey();
    EXPECT_FALSE(hint->IsShown());

    // A single number gives a square, here 40 by 40.
    hint->ChangeSize(40);
    EXPECT_EQ(rect->SizeDelta(), (Vector2{40, 40}));
    // The layout element arrives after the hint was created and has already been sized once, so
    // ChangeSize must notice a component added late.
    auto* layout = go->AddComponent<UI::LayoutElement>();
    hint->ChangeSize(30, 20);
    EXPECT_EQ(layout->PreferredWidth(), 30);
    EXPECT_EQ(layout->PreferredHeight(), 20);
    EXPECT_EQ(rect->SizeDelta(), (Vector2{40, 40})) << "the layout element takes the size instead";
}

TEST_F(PointerHints, TheCursorWaitsForItsCanvasThenStaysOnItAndSlowsForPreciseAim) {
    std::vector<std::string> debugLines;
    // The sink collects console lines while there is no canvas yet, and the old sink goes back
    // before the canvas is made. Exactly one line is expected, so ShowCursor and the viewport
    // query before Init must log nothing.
    Console::Sink previous =
        Console::SetSink([&](Console::Level, std::string_view line) { debugLines.emplace_back(line); });
    VirtualCursor::ShowCursor(); // before Init: nothing happens
    EXPECT_EQ(VirtualCursor::GetCursorViewportPoint(), (Vector2{}));
    VirtualCursor::Init();
    VirtualCursorBehaviour* cursor = VirtualCursor::Behaviour();
    ASSERT_NE(cursor, nullptr);
    EXPECT_FALSE(cursor->IsInitialized());
    Console::SetSink(std::move(previous));
    EXPECT_EQ(debugLines, (std::vector<std::string>{"Error: Cant find ClientCanvas"}));

    GameObject* canvas = GameObject::Create("ClientCanvas");
    // With 800 by 600 the edges lie 400 units from the centre sideways and 300 up and down, which
    // the distances below rely on.
    canvas->AddComponent<UI::RectTransform>()->SetSizeDelta({800, 600});
    VirtualCursor::Init();
    EXPECT_EQ(VirtualCursor::Behaviour(), cursor) << "made once";
    ASSERT_TRUE(cursor->IsInitialized());
    EXPECT_FALSE(cursor->IsEnabled()) << "hidden after Init";
    VirtualCursor::ShowCursor();
    EXPECT_EQ(VirtualCursor::GetCursorViewportPoint(), (Vector2{0.5f, 0.5f})) << "shown at the centre";

    // One second at full axis: 0.4 x 1500 = 600 units, more than half the width, so pinned at the edge.
    method->axis = {1, -1, 0};
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(VirtualCursor::GetCursorViewportPoint().x, 1.0f, 1e-4f);
    // Downwards the same 600 units exceed the 300 to the lower edge, so y stops at 0. Viewport y
    // therefore grows upwards.
    EXPECT_NEAR(VirtualCursor::GetCursorViewportPoint().y, 0.0f, 1e-4f);
    // Precise aim: 0.4 x 400 = 160 units a second.
    VirtualCursor::ShowCursor();
    // Showing the cursor again has put it back at the centre. Starting from the right edge, at
    // 400, the expected position below would be wrong.
    method->precise = true;
    method->axis = {-1, 0, 0};
    for (int i = 0; i < 30; ++i) Frame();
    // Thirty frames are half a second, so 160 x 0.5 = 80 units to the left, counted from the
    // canvas centre. The tolerance allows for rounding over the frames.
    EXPECT_NEAR(cursor->CursorPosition().x, -80.0f, 1.0f);

    // Width and height differ so that swapping them would show up in the size check.
    auto texture = std::make_shared<Texture>(16, 24);
    VirtualCursor::SetCursor(texture, {2, 3});
    GameObject* image = GameObject::Find("CursorImage");
    ASSERT_NE(image, nullptr);
    auto* imageRect = image->GetComponent<UI::RectTransform>();
    EXPECT_EQ(imageRect->SizeDelta(), (Vector2{16, 24}));
    // The offset {2, 3} gives x = 16 + 2 = 18 and y = 3 - 16 = -13; the picture's height of 24
    // does not enter into y.
    EXPECT_EQ(imageRect->AnchoredPosition(), (Vector2{16 + 2, 3 - 16}));
    VirtualCursor::HideCursor();
    EXPECT_FALSE(image->GetComponent<UI::RawImage>()->Enabled());
}

} // namespace
} // namespace Quendra
