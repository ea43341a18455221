/*
 * Drives the event system with made-up input and checks which control reacts. Most tests build a
 * UIInputState by hand and pass it to EventSystem::Process through the fixture's Frame, which
 * needs no real input device. The last test goes the longer way: ScriptedInput feeds Input, and
 * engine.Step carries it to the controls. In both cases layouts are updated before the input is
 * handled, since a pointer position only means something against current rects.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/event_system.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/non_drawing_graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

using namespace Quendra;
using namespace Quendra::UI;

namespace {

// Gives each test its own engine, a canvas at 1920x1080 and an event system. The engine is
// declared before the scope that makes it current, so the scope ends first on destruction and
// never refers to a dead engine. At this screen size the canvas scale is 1, so distances in pixels
// and in canvas units agree, which the drag checks rely on.
struct EventTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;
    EventSystem* events = nullptr;

    void SetUp() override {
        Canvas::SetScreenSize({1920, 1080});
        canvas = DefaultControls::CreateCanvas("Canvas");
        root = dynamic_cast<RectTransform*>(canvas->GetTransform());
        events = DefaultControls::CreateEventSystem()->GetComponent<EventSystem>();
    }

    // Plays one frame. Layouts come first because a control created or moved since the last frame
    // would otherwise be hit-tested at its old place.
    void Frame(UIInputState s) {
        Canvas::UpdateAllLayouts();
        events->Process(s);
    }
    // A pointer resting at p with no button change; Press and Release add their single flag to
    // this.
    static UIInputState At(Vector2 p) {
        UIInputState s;
        s.pointerPosition = p;
        return s;
    }
    // Input with no pointer at all, so hovering cannot interfere with keyboard navigation. In
    // move, x is right and y is up, so {0, -1} means down.
    static UIInputState Keys(Vector2 move, bool submit = false) {
        UIInputState s;
        s.pointerPresent = false;
        s.move = move;
        s.submit = submit;
        return s;
    }
    void Press(Vector2 p) {
        UIInputState s = At(p);
        s.pointerPressed = true;
        Frame(s);
    }
    void MoveTo(Vector2 p) { Frame(At(p)); }
    void Release(Vector2 p) {
        UIInputState s = At(p);
        s.pointerReleased = true;
        Frame(s);
    }
    // Takes two frames, because the press and the release are separate states, as they would be
    // with a real mouse.
    void Click(Vector2 p) {
        Press(p);
        Release(p);
    }
    // The centre in screen pixels, the space pointer positions use. The component must sit on an
    // object with a RectTransform, because the cast result is used without a check.
    static Vector2 Centre(Component* c) {
        return dynamic_cast<RectTransform*>(c->GetTransform())->ScreenRect().Center();
    }
};

} // namespace

TEST_F(EventTest, ClicksGoToTheFrontMostTargetUnlessGroupsOrBlockersSayOtherwise) {
    int backClicks = 0, frontClicks = 0;
    // Both buttons have the same size and parent and therefore overlap; the one created later lies
    // on top.
    Button* back = DefaultControls::CreateButton("Back", root, "back", {200, 100});
    Button* front = DefaultControls::CreateButton("Front", root, "front", {200, 100});
    const EventConnection clickListener = back->OnClick.Add([&] { ++backClicks; });
    const EventConnection clickListener2 = front->OnClick.Add([&] { ++frontClicks; });
    auto* frontGroup = front->GetGameObject()->AddComponent<CanvasGroup>();

    // One arrangement and the number of clicks each button should receive from a single click on
    // the shared centre.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int back, front;
    };
    // The order matters. The first three cases touch only the group flags, which the loop puts
    // back, while the blocker and the disabled raycaster stay in place once added. A case that
    // needs the buttons reachable has to go before them.
    const Case cases[] = {
        {"later sibling draws on top", [] {}, 0, 1},
        {"group not blocking lets it through", [&] { frontGroup->SetBlocksRaycasts(false); }, 1, 0},
        {"non-interactable group blocks without clicking", [&] { frontGroup->SetInteractable(false); }, 0, 0},
        {"a raycast-only blocker on top",
         [&] {
             // Large enough to cover both 200x100 buttons, and created last, so it is in front of
             // them.
             DefaultControls::CreateElement("Blocker", root, {400, 400})
                 ->GetGameObject()
                 ->AddComponent<NonDrawingGraphic>();
         },
         0, 0},
        {"raycaster switched off",
         [&] { canvas->GetGameObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, 0, 0},
    };
    for (const Case& c : cases) {
        // Both flags return to true before arrange runs, so that each case changes just the one it
        // is about.
        frontGroup->SetBlocksRaycasts(true);
        frontGroup->SetInteractable(true);
        backClicks = frontClicks = 0;
        c.arrange();
        Click(Centre(front));
        EXPECT_EQ(backClicks, c.back) << c.what;
        EXPECT_EQ(frontClicks, c.front) << c.what;
    }
}

TEST_F(EventTest, HigherSortOrderCanvasWinsAndPointerOverInterface) {
    // The overlay has sort order 5, so its button lies in front of A even though both sit at the
    // same place on their canvases.
    Canvas* overlay = DefaultControls::CreateCanvas("Overlay", 5);
    int under = 0, over = 0;
    Button* a = DefaultControls::CreateButton("A", root, "a");
    Button* b = DefaultControls::CreateButton("B", dynamic_cast<RectTransform*>(overlay->GetTransform()), "b");
    const EventConnection clickListener = a->OnClick.Add([&] { ++under; });
    const EventConnection clickListener2 = b->OnClick.Add([&] { ++over; });
    // The click is aimed at A, yet B receives it.
    Click(Centre(a));
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);
    MoveTo(Centre(a));
    EXPECT_TRUE(events->IsPointerOverGameObject());
    // Near the screen corner, away from both buttons, so nothing is under the pointer.
    MoveTo({5, 5});
    EXPECT_FALSE(events->IsPointerOverGameObject());
    // A press that ends outside the button is no click.
    Press(Centre(b));
    Release({5, 5});
    EXPECT_EQ(over, 1);
}

TEST_F(EventTest, DragThresholdSeparatesClicksFromScrolling) {
    ScrollRect* scroll = DefaultControls::CreateScrollView("Scroll", root, {300, 300});
    // Without inertia the content stops where the pointer leaves it, which makes exact positions
    // testable.
    scroll->SetInertia(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform* content = scroll->Content();
    // 1000 units of content in a 300 unit view leaves plenty of room to scroll.
    content->SetSizeDelta({0, 1000});
    Button* row = DefaultControls::CreateButton("Row", content, "row", {200, 60});
    // Anchored to the top edge of the content, so the -50 below is measured downwards from there
    // and the row is in view at the start.
    row->GetGameObject()->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -50});
    int clicks = 0;
    const EventConnection clickListener = row->OnClick.Add([&] { ++clicks; });
    // Centre and AnchoredPosition are read next and need a finished layout.
    Canvas::UpdateAllLayouts();
    const Vector2 start = Centre(row);
    const float y0 = content->AnchoredPosition().y;

    Press(start);
    MoveTo(start + Vector2{0, 6}); // under the 10 px threshold
    Release(start + Vector2{0, 6});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, y0);

    Press(start);
    // Past the threshold on the first move. The content ends up at y0 + 80, the full distance from
    // the press, so the pixels used to cross the threshold are not lost.
    MoveTo(start + Vector2{0, 40});
    MoveTo(start + Vector2{0, 80});
    Release(start + Vector2{0, 80});
    EXPECT_EQ(clicks, 1) << "a drag takes the press away from the button";
    EXPECT_NEAR(content->AnchoredPosition().y, y0 + 80, 0.5f);
    EXPECT_FALSE(scroll->IsDragging());
    // Clamped: dragging down past the top is stopped at the top.
    Press(start);
    // The content stands at y0 + 80, so an unclamped drag of 500 down would leave it at y0 - 420.
    // The row has moved up with the content and start now lies below it, so this press begins on
    // the list itself.
    MoveTo(start - Vector2{0, 500});
    Release(start - Vector2{0, 500});
    EXPECT_NEAR(content->AnchoredPosition().y, y0, 0.5f);
    // 1 is the top of the list and matches the content being back at y0.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 0.001f);
}

// One notch of a mouse wheel over a list moves it by a good part of a row, not a pixel.
TEST_F(EventTest, AWheelNotchScrollsAListByAVisibleStep) {
    ScrollRect* scroll = DefaultControls::CreateScrollView("Scroll", root, {300, 300});
    scroll->SetInertia(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform* content = scroll->Content();
    content->SetSizeDelta({0, 1000});
    Canvas::UpdateAllLayouts();
    const float y0 = content->AnchoredPosition().y;
    // The pointer has to be over the list, because the wheel goes to what lies under it.
    UIInputState wheel = At(Centre(scroll));
    wheel.scrollDelta = {0, -1};
    Frame(wheel);
    // A notch down moves the content up, so its y grows. The check sets a lower limit rather than
    // an exact step, which leaves the scroll speed free to be tuned.
    EXPECT_GE(content->AnchoredPosition().y - y0, 30.0f);
    wheel.scrollDelta = {0, 1};
    Frame(wheel);
    // One notch back undoes one notch, so the step is the same in both directions.
    EXPECT_NEAR(content->AnchoredPosition().y, y0, 0.5f);
}

// A control copied from a template (a list's rows) works on its own parts, not on the template's.
TEST_F(EventTest, ACopiedControlUsesItsOwnParts) {
    Toggle* original = DefaultControls::CreateToggle("Entry", root, "entry");
    // Off before copying, so the copy starts off as well and switching it on later can be told
    // apart from the template.
    original->SetIsOnWithoutNotify(false);
    Button* button = DefaultControls::CreateButton("Row", root, "row");
    ScrollRect* scroll = DefaultControls::CreateScrollView("List", root, {300, 300});
    GameObject* copy = Object::Instantiate(*original->GetGameObject(), root);
    auto* toggle = copy->GetComponent<Toggle>();
    ASSERT_NE(toggle->CheckGraphic(), nullptr);
    // A reference still pointing at the template's graphic would not be below the copy's
    // transform.
    EXPECT_TRUE(toggle->CheckGraphic()->GetTransform()->IsChildOf(copy->GetTransform()));
    EXPECT_TRUE(toggle->TargetGraphic()->GetTransform()->IsChildOf(copy->GetTransform()));
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->CheckGraphic()->Enabled());
    EXPECT_FALSE(original->CheckGraphic()->Enabled()) << "the template's check stays off";
    auto* row = Object::Instantiate(*button->GetGameObject(), root)->GetComponent<Button>();
    // A button's target graphic sits on the button's own object, so here the comparison is by
    // object instead of by parentage.
    EXPECT_EQ(row->TargetGraphic()->GetGameObject(), row->GetGameObject());
    auto* list = Object::Instantiate(*scroll->GetGameObject(), root)->GetComponent<ScrollRect>();
    // Sharing the content would make scrolling the copy move the template's rows.
    EXPECT_NE(list->Content(), scroll->Content());
    EXPECT_TRUE(list->Content()->IsChildOf(list->GetTransform()));
}

TEST_F(EventTest, ExplicitNavigationSubmitAndSelection) {
    Button* a = DefaultControls::CreateButton("A", root, "a");
    Button* b = DefaultControls::CreateButton("B", root, "b");
    Button* c = DefaultControls::CreateButton("C", root, "c");
    // The links form a small path: A goes right to B, B goes down to C and left back to A. In
    // explicit mode a direction without a link leads nowhere, even if a control lies that way.
    Navigation na;
    na.mode = Navigation::Mode::Explicit;
    na.selectOnRight = b;
    a->SetNavigation(na);
    Navigation nb;
    nb.mode = Navigation::Mode::Explicit;
    nb.selectOnDown = c;
    nb.selectOnLeft = a;
    b->SetNavigation(nb);
    int submitted = 0;
    const EventConnection clickListener = c->OnClick.Add([&] { ++submitted; });

    std::vector<std::string> seen;
    auto* trigger = b->GetGameObject()->AddComponent<EventTrigger>();
    trigger->AddListener(EventTrigger::EventTriggerType::Select, [&](BaseEventData&) { seen.push_back("select b"); });
    trigger->AddListener(EventTrigger::EventTriggerType::Deselect,
                         [&](BaseEventData&) { seen.push_back("deselect b"); });
    // Navigation starts from the selected object, so one has to be set before the first key.
    events->SetSelectedGameObject(a->GetGameObject());
    Frame(Keys({0, -1})); // no down link on A: stays
    EXPECT_EQ(events->CurrentSelectedGameObject(), a->GetGameObject());
    Frame(Keys({1, 0}));
    EXPECT_EQ(events->CurrentSelectedGameObject(), b->GetGameObject());
    EXPECT_EQ(b->CurrentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(a->CurrentSelectionState(), Selectable::SelectionState::Normal);
    Frame(Keys({0, -1}));
    EXPECT_EQ(events->CurrentSelectedGameObject(), c->GetGameObject());
    // One entry from arriving at B and one from leaving it for C, in that order.
    EXPECT_EQ(seen, (std::vector<std::string>{"select b", "deselect b"}))
        << "a trigger added at run time hears selection";
    // No movement, just submit; it goes to the selected C and arrives there as a click.
    Frame(Keys({0, 0}, true));
    EXPECT_EQ(submitted, 1);
    // A link to a non-interactable control is not followed.
    a->SetInteractable(false);
    // Selecting B again also reaches the trigger, but seen has been compared already.
    events->SetSelectedGameObject(b->GetGameObject());
    Frame(Keys({-1, 0}));
    EXPECT_EQ(events->CurrentSelectedGameObject(), b->GetGameObject());
    // Pressing on empty space clears the selection.
    Click({3, 3});
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventTest, ControlsThroughTheInputModule) {
    Toggle* toggle = DefaultControls::CreateToggle("Toggle", root, "on");
    Slider* slider = DefaultControls::CreateSlider("Slider", root, {400, 20});
    slider->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -200});
    InputField* field = DefaultControls::CreateInputField("Field", root, {300, 40});
    field->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 200});
    // One character fewer than the five keys pressed below.
    field->SetCharacterLimit(4);
    std::string ended;
    const EventConnection endEditListener = field->OnEndEdit.Add([&](const std::string& t) { ended = t; });
    // Key and pointer state left from earlier use must not count as input here.
    Input::Reset();
    Input::SetScreenSize(1920, 1080);
    // BeginFrame goes first so that the scripted input is taken up for this frame before the
    // engine step hands it to the controls.
    auto frame = [&] {
        Input::BeginFrame();
        Canvas::UpdateAllLayouts();
        engine.Step(1.0 / 60.0);
    };
    // The press and the release each get a frame, so the controls see the button held down before
    // it goes up.
    auto clickAt = [&](Vector2 p) {
        ScriptedInput::MoveMouse(p);
        ScriptedInput::PressMouse(0);
        frame();
        ScriptedInput::ReleaseMouse(0);
        frame();
    };
    frame();
    clickAt(Centre(toggle->TargetGraphic()));
    EXPECT_TRUE(toggle->IsOn());
    // A press on the track jumps the value; dragging moves it with the pointer.
    const Rect track = slider->HandleRect()->ParentRect()->ScreenRect();
    // Three quarters along the track should give 0.75; the tolerance of 0.02 allows for small
    // offsets.
    clickAt({track.x + track.width * 0.75f, track.Center().y});
    EXPECT_NEAR(slider->Value(), 0.75f, 0.02f);
    clickAt(Centre(field));
    EXPECT_TRUE(field->IsFocused());
    // One key per frame with a release between, so the second L counts as a new press. The S is
    // the fifth character and is refused by the limit of 4.
    for (KeyCode k : {KeyCode::B, KeyCode::A, KeyCode::L, KeyCode::L, KeyCode::S}) {
        ScriptedInput::PressKey(k);
        frame();
        ScriptedInput::ReleaseKey(k);
        frame();
    }
    EXPECT_EQ(field->GetText(), "ball") << "the character limit stops typing";
    ScriptedInput::PressKey(KeyCode::Backspace);
    frame();
    ScriptedInput::ReleaseKey(KeyCode::Backspace);
    // Return is pressed after the frame that handled Backspace, so the edit ends with "bal" and
    // not "ball".
    ScriptedInput::PressKey(KeyCode::Return);
    frame();
    ScriptedInput::ReleaseKey(KeyCode::Return);
    frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "bal");
    // A fast typist (or a window idling at a few frames a second) puts several keys into one frame: they
    // land in the order typed, a doubled letter twice.
    field->SetCharacterLimit(0);
    field->SetTextWithoutNotify("");
    // Return took the focus away, so the field has to be clicked again before it accepts keys.
    clickAt(Centre(field));
    ASSERT_TRUE(field->IsFocused());
    for (KeyCode k :
         {KeyCode::T, KeyCode::H, KeyCode::E, KeyCode::Space, KeyCode::B, KeyCode::A, KeyCode::L, KeyCode::L}) {
        // No frame runs inside the loop. Each key is already up again by the time the field looks,
        // so typing has to follow the recorded presses and not which keys are held.
        ScriptedInput::PressKey(k);
        ScriptedInput::ReleaseKey(k);
    }
    frame();
    EXPECT_EQ(field->GetText(), "the ball");
    // A keyboard whose system types text: the text goes in as its layout made it (an umlaut, Thai, a capital
    // Z from the key a US layout calls Y), and the keys that made it type nothing of their own.
    field->SetTextWithoutNotify("");
    clickAt(Centre(field));
    ASSERT_TRUE(field->IsFocused());
    for (const char* text : {"Ü", "ท", "Z"}) {
        InputEvent typed;
        typed.Type = InputEvent::Kind::TextTyped;
        typed.Text = text;
        // Y is pressed together with each text. If the key also typed for itself, a y would show
        // up next to every character.
        ScriptedInput::PressKey(KeyCode::Y);
        Input::Enqueue(typed);
        frame();
        ScriptedInput::ReleaseKey(KeyCode::Y);
        frame();
    }
    // Ü and ท take several bytes in UTF-8, so this also shows that they arrive whole.
    EXPECT_EQ(field->GetText(), "ÜทZ");
    Input::Reset();
}
