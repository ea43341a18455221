/*
 * Covers the input and widget toolkit in small scenes: tab bars, list scrolling, pad input and
 * links, hover sounds, stored settings, grid links and the fading scroll bar. Sizes and scroll
 * targets are checked with plain numbers where a static function gives them, and otherwise on real
 * widgets built under a PanelFixture. Behaviour that runs over time moves on only when a test
 * steps frames or sets a clock. Input and the current pad adapter are static, so the pad tests
 * reset the input before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <unistd.h>

#include "../frame/console_capture.h"
#include "../frame/settings_fixture.h"
#include "../frame_ui/panel_fixture.h"
#include "frame/input/game_pad_adapter.h"
#include "frame/input/grid_navigation_adapter.h"
#include "frame/input/korvel_button.h"
#include "frame/input/korvel_input_manager.h"
#include "frame/input/korvel_input_module.h"
#include "frame/input/navigation_extension.h"
#include "frame/input/scroll_bar_game_pad.h"
#include "frame/panels/i_panel_host.h"
#include "frame/panels/korvel_panel.h"
#include "frame/settings/settings_manager.h"
#include "frame/widgets/korvel_tab_manager.h"
#include "frame/widgets/layout_group_scroller.h"
#include "frame/widgets/scroll_bar_fader.h"
#include "platform/input/input.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/toggle.h"
#include "platform/ui/vertical_layout_group.h"

namespace Quendra {
namespace {

using Testing::PanelFixture;

TEST(TabWidths, TheSelectedTabTakesAQuarterMoreThanAShare) {
    // A share is the bar without its margins, divided by the tabs. In the first row 1000 / 4 =
    // 250, so the selected tab takes 250 * 1.25 = 312.5 and the other three split 687.5 into
    // 229.1667 each. The lines fill the bar on either side of the selected tab: one tab to the
    // left of index 1, two to the right. In the last row the margins leave 1000: 625 and 375, and
    // the left line is 20 + 375 = 395.
    const struct {
        float bar, left, right;
        int count, index;
        KorvelTabManager::TabWidths expected;
    } cases[] = {
        {1000, 0, 0, 4, 1, {312.5f, 229.1667f, 229.1667f, 458.3333f}},
        {1000, 0, 0, 4, 0, {312.5f, 229.1667f, 0, 687.5f}},
        {1040, 20, 20, 2, 1, {625, 375, 395, 20}},
    };
    // The expected widths are rounded to four places, hence the tolerance.
    for (const auto& c : cases) {
        const auto w = KorvelTabManager::Widths(c.bar, c.left, c.right, c.count, c.index);
        EXPECT_NEAR(w.Selected, c.expected.Selected, 0.01f);
        EXPECT_NEAR(w.Other, c.expected.Other, 0.01f);
        EXPECT_NEAR(w.LeftLine, c.expected.LeftLine, 0.01f);
        EXPECT_NEAR(w.RightLine, c.expected.RightLine, 0.01f);
    }
    // With no other tab to give up width, the rule answers 0 instead of 1.25 times the whole bar.
    const auto single = KorvelTabManager::Widths(1000, 0, 0, 1, 0);
    EXPECT_EQ(single.Selected, 0) << "a single tab has no width rule";
}

TEST(TabBar, StepsWrapAndTheSelectedTabIsWidened) {
    PanelFixture ui;
    UI::RectTransform* bar = UI::DefaultControls::CreateElement("Bar", ui.root, {1000, 80});
    bar->GetGameObject()->AddComponent<UI::HorizontalLayoutGroup>();
    for (int i = 0; i < 3; ++i) {
        auto* tab = UI::DefaultControls::CreateImage("Tab" + std::to_string(i), bar)->GetGameObject();
        tab->AddComponent<KorvelButton>();
        tab->AddComponent<UI::LayoutElement>();
    }
    auto* tabs = bar->GetGameObject()->AddComponent<KorvelTabManager>();
    // The test never fills Buttons itself: the tabs must stand in this container before Initialize
    // runs.
    tabs->ButtonsContainerObj = Ref<Transform>(bar);
    tabs->Initialize(&ui.host);
    std::vector<int> pressed;
    // Connected after Initialize, so the list holds only the steps made below.
    const EventConnection buttonPressedListener = tabs->OnButtonPressed.Add([&](int i) { pressed.push_back(i); });
    // From tab 0 a step left wraps to tab 2, and the step right from there wraps back to 0, which
    // gives {2, 0}.
    tabs->OpenLeftTab();
    EXPECT_EQ(tabs->SelectedIndex, 2);
    tabs->OpenRightTab();
    EXPECT_EQ(pressed, (std::vector<int>{2, 0}));
    EXPECT_EQ(ui.host.calls.size(), 2u) << "each step clicks";
    // A tap on a tab selects it by the same path as a step.
    tabs->Buttons[1]->OnClick.Invoke();
    EXPECT_EQ(tabs->SelectedIndex, 1);
    auto* element = tabs->Buttons[1]->GetGameObject()->GetComponent<UI::LayoutElement>();
    // A share is 1000 / 3 = 333.33, and a quarter more makes 416.67. The tabs that are not
    // selected keep -1 instead of a computed width.
    EXPECT_NEAR(element->PreferredWidth(), 1000.0f / 3 * 1.25f, 0.01f);
    EXPECT_EQ(tabs->Buttons[0]->GetGameObject()->GetComponent<UI::LayoutElement>()->PreferredWidth(), -1);
}

TEST(ListScroller, TargetsStopAtTheListsEndAndAtTheTop) {
    // The furthest scroll is 1000 - 400 = 600, which caps the first row. In the second, 200 + 80 =
    // 280 fits in the 400-high view, so the target is the top. In the third, 450 + 80 = 530 does
    // not fit and 450 is below the cap, so the element's own offset is used.
    const struct {
        float offset, size;
        float expected;
    } cases[] = {
        {900, 80, 600}, // near the end of a 1000-high list in a 400-high view: only to the end
        {200, 80, 0},   // shows from the top already
        {450, 80, 450}, // in the middle: to its own offset
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayoutGroupScroller::TargetOffset(c.offset, c.size, 1000, 400), c.expected) << c.offset;
}

TEST(ListScroller, ScrollingToTheSameElementTwiceDoesNothingTheSecondTime) {
    PanelFixture ui;
    UI::ScrollRect* scroll = UI::DefaultControls::CreateScrollView("List", ui.root, {400, 400});
    UI::RectTransform* content = scroll->Content();
    content->SetSizeDelta({0, 1000});
    content->GetGameObject()->AddComponent<UI::VerticalLayoutGroup>();
    std::vector<UI::RectTransform*> rows;
    for (int i = 0; i < 10; ++i) rows.push_back(UI::DefaultControls::CreateElement("Row", content, {400, 100}));
    auto* scroller = scroll->GetGameObject()->AddComponent<LayoutGroupScroller>();
    scroller->ScrollRect = Ref<UI::ScrollRect>(scroll);
    scroller->Initialize(rows);
    // With true the position is in place at once, without a frame: row 5 starts at 5 * 100 = 500,
    // still under the limit of 600.
    scroller->ScrollTo(5, true);
    EXPECT_EQ(content->AnchoredPosition().y, 500);
    // Moved back by hand to show that the scroller compares the element with the last one asked
    // for, not with where the list stands.
    content->SetAnchoredPosition({0, 0});
    scroller->ScrollTo(5, true);
    EXPECT_EQ(content->AnchoredPosition().y, 0) << "the same element again does nothing";
    // With false the list moves over the next frames. Row 9 starts at 900 and is held at 600.
    scroller->ScrollTo(9, false);
    ui.Frames(10);
    EXPECT_NEAR(content->AnchoredPosition().y, 600, 0.01f) << "the last element scrolls only to the end";
    EXPECT_FALSE(scroller->IsScrolling());
}

struct GamepadTest : ::testing::Test {
    PanelFixture ui;
    GamepadTest() {
        // Input and the input actions outlive a test, so both start fresh. The ui member is built
        // before this body runs, so its engine is there when the Input object is created.
        Input::Reset();
        KorvelInputManager::ResetInputActions();
        manager = GameObject::Create("Input")->AddComponent<KorvelInputManager>();
    }
    ~GamepadTest() override { Input::Reset(); }
    // Plays one frame with all the buttons down, polls the manager, then releases them in a second
    // frame. Without the release a later press of the same button would not be a new one.
    void Press(std::initializer_list<GamepadButton> buttons) {
        for (GamepadButton b : buttons) Input::Enqueue(Event(b, true));
        Input::BeginFrame();
        manager->Poll();
        for (GamepadButton b : buttons) Input::Enqueue(Event(b, false));
        Input::BeginFrame();
    }
    static InputEvent Event(GamepadButton button, bool down) {
        InputEvent e;
        e.Type = down ? InputEvent::Kind::GamepadButtonDown : InputEvent::Kind::GamepadButtonUp;
        e.Button = button;
        return e;
    }
    // Puts the panel and the adapter on one object and initializes the adapter after both are
    // there. The visibility test depends on that pairing: it calls the panel and expects its
    // adapter to become current.
    GamePadAdapter* PanelAdapter(KorvelPanel** panelOut = nullptr) {
        GameObject* go = ui.PanelObject("Panel", false);
        auto* panel = go->AddComponent<KorvelPanel>();
        auto* adapter = go->AddComponent<GamePadAdapter>();
        adapter->Initialize();
        if (panelOut) *panelOut = panel;
        return adapter;
    }
    KorvelInputManager* manager = nullptr;
    // The actions that ran, in order, as the tests' lambdas note them.
    std::vector<std::string> ran;
};

TEST_F(GamepadTest, OnlyTheFirstButtonOfAFrameActs) {
    GamePadAdapter* adapter = PanelAdapter();
    adapter->AddGamepadAction(GamePadActionType::Submit, [&] { ran.push_back("submit"); });
    adapter->AddGamepadAction(GamePadActionType::DPadRight, [&] { ran.push_back("right"); });
    KorvelInputManager::SetGamePadAdapter(adapter);
    // South is Submit. Both buttons go down in the same frame, yet only one action may run, so
    // that one frame cannot both confirm and move.
    Press({GamepadButton::South, GamepadButton::DPadRight});
    EXPECT_EQ(ran, std::vector<std::string>{"submit"});
    // Giving an empty function for a mapped type takes the mapping away, so the next South finds
    // nothing to run.
    adapter->AddGamepadAction(GamePadActionType::Submit, {});
    Press({GamepadButton::South});
    EXPECT_EQ(ran.size(), 1u) << "an empty action removes the mapping";
}

// Back has three outcomes, tried in turn: the host goes back in the plain lobby, the adapter's
// Cancel runs while a transition shows, and nothing more runs during a tutorial.
TEST_F(GamepadTest, BackGoesBackInTheLobbyAndCancelsElsewhere) {
    GamePadAdapter* adapter = PanelAdapter();
    adapter->AddGamepadAction(GamePadActionType::Cancel, [&] { ran.push_back("cancel"); });
    KorvelInputManager::SetGamePadAdapter(adapter);
    bool transition = false;
    // The manager asks this function at each press, so setting the flag later is enough to change
    // the outcome.
    manager->Initialize(&ui.host, [&] { return transition; });
    Press({GamepadButton::Back});
    EXPECT_EQ(ui.host.calls, std::vector<std::string>{"back"});
    transition = true;
    Press({GamepadButton::Back});
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"}) << "while the transition shows, the adapter cancels";
    // The transition flag is still true here, so without the tutorial check Cancel would run a
    // second time.
    manager->IsTutorialModuleActive = [] { return true; };
    Press({GamepadButton::Back});
    EXPECT_EQ(ran.size(), 1u) << "a running tutorial ignores Back";
}

TEST_F(GamepadTest, APanelAdapterIsCurrentWhileItsPanelIsVisible) {
    KorvelPanel* a = nullptr;
    KorvelPanel* b = nullptr;
    GamePadAdapter* first = PanelAdapter(&a);
    GamePadAdapter* second = PanelAdapter(&b);
    a->OnVisibilityChanged(true);
    EXPECT_EQ(KorvelInputManager::CurrentGamePadAdapter(), first);
    b->OnVisibilityChanged(true);
    EXPECT_EQ(KorvelInputManager::CurrentGamePadAdapter(), second);
    // The second panel is still visible and was made current last, yet hiding the first clears the
    // adapter: the hiding panel does not look at whose adapter is current.
    a->OnVisibilityChanged(false);
    EXPECT_EQ(KorvelInputManager::CurrentGamePadAdapter(), nullptr) << "hiding any panel leaves none current";
}

// The pad walks the links the screens set (a column, then one control linked on its own) and, once on a
// scroll bar, moves the bar; a single control's links change only where a target is given.
TEST_F(GamepadTest, ThePadMovesTheSelectionAlongTheLinksAndScrollsTheBar) {
    UI::Button* first = UI::DefaultControls::CreateButton("First", ui.root, "1");
    UI::Button* second = UI::DefaultControls::CreateButton("Second", ui.root, "2");
    UI::Scrollbar* bar = UI::DefaultControls::CreateScrollbar("Bar", ui.root, true);
    bar->SetNumberOfSteps(5);
    // Starts at the full value, so that a press down has room to lower it.
    bar->SetValue(1.0f);
    auto* pad = bar->GetGameObject()->AddComponent<ScrollBarGamePad>();
    // The column is linked first, and the single calls after it replace one link at a time; the
    // other way round the column would overwrite them.
    UI::NavigationExtension::SetVerticalNavigation({first, second}, true, nullptr, nullptr, nullptr, nullptr);
    // The last argument decides what a null target means: false keeps the existing link, true
    // clears it. This call therefore changes only the down link, while the next one leaves the bar
    // with its up link alone.
    UI::NavigationExtension::SetSingleSelectableNavigation(second, nullptr, nullptr, nullptr, bar, false);
    UI::NavigationExtension::SetSingleSelectableNavigation(bar, nullptr, nullptr, second, nullptr, true);
    EXPECT_EQ(second->GetNavigation().selectOnUp.Get(), first) << "kept: only the down link was given";
    EXPECT_EQ(bar->GetNavigation().selectOnLeft.Get(), nullptr) << "set to none with setNulls";
    EXPECT_EQ(bar->GetNavigation().mode, UI::Navigation::Mode::Explicit);
    // One frame passes before the pad component is asked for its bar, which the test never
    // assigns.
    ui.Frames(1);
    EXPECT_EQ(pad->Scrollbar(), bar);

    UI::EventSystem* events = UI::EventSystem::Current();
    events->SetSelectedGameObject(first->GetGameObject());
    // Press and release each get an input frame and an engine frame, so that the event system sees
    // two separate states and three steps count as three presses.
    const auto step = [&](GamepadButton button) {
        Input::Enqueue(Event(button, true));
        Input::BeginFrame();
        ui.Frames(1);
        Input::Enqueue(Event(button, false));
        Input::BeginFrame();
        ui.Frames(1);
    };
    step(GamepadButton::DPadDown);
    EXPECT_EQ(events->CurrentSelectedGameObject(), second->GetGameObject());
    step(GamepadButton::DPadDown);
    EXPECT_EQ(events->CurrentSelectedGameObject(), bar->GetGameObject());
    // The bar has no down link, so the selection stays and the press moves the bar's value
    // instead.
    step(GamepadButton::DPadDown);
    EXPECT_EQ(events->CurrentSelectedGameObject(), bar->GetGameObject());
    EXPECT_LT(bar->Value(), 1.0f) << "down on the bar scrolls it";
}

// A screen controller on the lobby's canvas or the match's hub object, counting the hover sounds.
struct HoverHost : Behaviour, IPanelHost {
    int Sounds = 0;
    WebApiConnection* GetWebConnection() override { return nullptr; }
    // Adds 1 only for a hover sound whose second argument is false; other sounds leave the count
    // alone.
    void PlaySound(SoundType sound, bool normal) override { Sounds += sound == SoundType::MouseOver && !normal; }
    void SendAnalyticsEvent(const std::string&, const std::string&, const std::string&, int64_t) override {}
    std::string Localize(const std::string& key) override { return key; }
};

// The hover sound plays once per control the pointer comes onto: not again on the same control or its parts,
// never for a control that cannot be used; leaving for nothing forgets the control only in the match.
TEST(HoverSound, OncePerUsableControlAndTheMatchForgetsOnLeaving) {
    // The object's name tells the module which screen it serves, as the test hands it no host.
    // Each pass builds a new fixture, so neither the count nor the remembered control carries
    // over.
    for (const char* scene : {"LobbyCanvas", "IngameUIManager"}) {
        Testing::PanelFixture ui;
        auto* host = GameObject::Create(scene)->AddComponent<HoverHost>();
        GameObject* events = UI::EventSystem::Current()->GetGameObject();
        KorvelInputModule* module = KorvelInputModule::InstallOn(*events);
        UI::Button* button = UI::DefaultControls::CreateButton("Play", ui.root, "Play");
        UI::Button* other = UI::DefaultControls::CreateButton("Shop", ui.root, "Shop");
        UI::Button* off = UI::DefaultControls::CreateButton("Off", ui.root, "Off");
        off->SetInteractable(false);
        UI::Button* silent = UI::DefaultControls::CreateButton("Silent", ui.root, "Silent");
        silent->GetGameObject()->SetTag(KorvelInputModule::NoPointerEnterSoundTag);
        UI::Toggle* toggle = UI::DefaultControls::CreateToggle("Music", ui.root, "Music");
        // The pointer often lies over a child, such as the caption or the toggle's box, and these
        // must count as the control they belong to.
        GameObject* caption = button->GetTransform()->GetChild(0)->GetGameObject();
        GameObject* toggleBox = toggle->GetTransform()->GetChild(0)->GetGameObject();
        // Read as one path, with the total after each move. The caption adds nothing because its
        // button is already under the pointer; coming back to Play after Off counts again; the box
        // sounds for its toggle, and leaving for nothing is silent.
        const struct {
            GameObject* Over;
            int Sounds;
        } path[] = {{button->GetGameObject(), 1},
                    {caption, 1},
                    {other->GetGameObject(), 2},
                    {off->GetGameObject(), 2},
                    {button->GetGameObject(), 3},
                    {silent->GetGameObject(), 3},
                    {toggleBox, 4},
                    {nullptr, 4}};
        for (const auto& p : path) {
            module->OnPointerMove(p.Over);
            EXPECT_EQ(host->Sounds, p.Sounds) << scene << " over " << (p.Over ? p.Over->Name() : "nothing");
        }
        // In the match, leaving forgot the toggle, so the return sounds and makes 5. In the lobby
        // it is still remembered and the total stays at 4.
        module->OnPointerMove(toggleBox);
        const bool match = std::string(scene) == "IngameUIManager";
        EXPECT_EQ(host->Sounds, match ? 5 : 4) << scene << ": back onto the control after leaving for nothing";
    }
}

class StoredSettingsTest : public Testing::SettingsFixture {
protected:
    StoredSettingsTest() : SettingsFixture("stored_settings") {}
};

TEST_F(StoredSettingsTest, AValueOutOfRangeReadsAsItsDefault) {
    // Stands before the first read, so that the fallback messages are caught.
    ConsoleCapture console;
    SettingsStore& store = SettingsStore::Shared();
    store.SetInt("VideoSettings", 7);
    store.SetInt("LanguageSettings", 40);
    store.SetFloat("MusicVolume", 3.5f);
    store.SetFloat("CameraSensitivity", -1);
    // The default depends on the machine's number of processor threads, so the expected level is
    // worked out by the same function rather than written as a number.
    EXPECT_EQ(mSettings->VideoSettings(), SettingsManager::DefaultVideoSettingFor(std::thread::hardware_concurrency()));
    EXPECT_EQ(mSettings->LanguageSetting(), 0);
    EXPECT_FLOAT_EQ(mSettings->MusicVolume(), 1.0f);
    // -1 reads as 0.5, the default, and not as 0: a value out of range is replaced, not moved to
    // the nearest limit.
    EXPECT_FLOAT_EQ(mSettings->CameraSensitivity(), 0.5f);
    EXPECT_TRUE(console.Has("Stored setting VideoSettings out of range (7)")) << "the fallback is logged";
    EXPECT_TRUE(console.Has("Stored setting MusicVolume out of range"));
    // 12 is the last of the 13 language ids and must pass unchanged, which fixes the upper edge of
    // the range.
    store.SetInt("LanguageSettings", 12);
    EXPECT_EQ(mSettings->LanguageSetting(), 12);
    EXPECT_EQ(SettingsManager::LanguageName(12), "Italian");
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// Seven items in three fixed columns: three rows; filled row by row, the item at row 1, column 2 links
// down to the last item although it stands in column 0.
TEST(GridNavigation, LinksNeighboursAndTheLastRowToTheLastItem) {
    PanelFixture ui;
    UI::ScrollRect* scroll = UI::DefaultControls::CreateScrollView("Grid", ui.root, {300, 200});
    UI::RectTransform* content = scroll->Content();
    content->SetSizeDelta({0, 400});
    auto* grid = content->GetGameObject()->AddComponent<UI::GridLayoutGroup>();
    grid->SetConstraint(UI::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    std::vector<UI::Selectable*> items;
    for (int i = 0; i < 7; ++i)
        items.push_back(UI::DefaultControls::CreateButton("Item" + std::to_string(i), content, "", {100, 100}));
    auto* adapter = content->GetGameObject()->AddComponent<GridNavigationAdapter>();
    adapter->GridLayoutGroup = Ref<UI::GridLayoutGroup>(grid);
    adapter->ScrollRect = Ref<UI::ScrollRect>(scroll);
    adapter->viewPort = Ref<UI::RectTransform>(scroll->Viewport());
    // Frames must pass before the counts and links are read, since the test never calls the
    // adapter itself.
    ui.Frames(2);
    EXPECT_EQ(adapter->RowCount(), 3);
    EXPECT_EQ(adapter->ColumnCount(), 3);
    // Item 0 is a corner without left or up. Below items 4 and 5 the slots would be 7 and 8, which
    // do not exist, so both lead down to item 6. Item 5 ends its row and has no right link. Item 6
    // stands alone in its row: up leads to 3, and its right link is the item itself.
    const struct {
        int item;
        int left, right, up, down; // -1: no link
    } cases[] = {
        {0, -1, 1, -1, 3},
        {4, 3, 5, 1, 6},
        {5, 4, -1, 2, 6},
        {6, -1, 6, 3, -1},
    };
    // Turns a link back into an item number; an empty link and a control outside the grid both
    // give -1.
    auto index = [&](const Ref<UI::Selectable>& s) {
        for (int i = 0; i < 7; ++i)
            if (s.Get() == items[i]) return i;
        return -1;
    };
    for (const auto& c : cases) {
        const UI::Navigation& nav = items[c.item]->GetNavigation();
        EXPECT_EQ(nav.mode, UI::Navigation::Mode::Explicit);
        EXPECT_EQ(index(nav.selectOnLeft), c.left) << c.item;
        EXPECT_EQ(index(nav.selectOnRight), c.right) << c.item;
        EXPECT_EQ(index(nav.selectOnUp), c.up) << c.item;
        EXPECT_EQ(index(nav.selectOnDown), c.down) << c.item;
    }
    // Along one row the vertical scroll stays.
    const float vertical = scroll->VerticalNormalizedPosition();
    UI::EventSystem::Current()->SetSelectedGameObject(items[1]->GetGameObject());
    UI::EventSystem::Current()->SetSelectedGameObject(items[2]->GetGameObject());
    // Seventy frames leave time for a scroll to show itself, so an unchanged position means that
    // none was started.
    ui.Frames(70);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), vertical);
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// One step keeps the handle shown for 5 s; a drag (three changes) only until 0.2 s after the last, then
// it fades over 1 s.
TEST(ScrollBarFade, ADragFadesSoonAStepStaysLonger) {
    PanelFixture ui;
    UI::Scrollbar* bar = UI::DefaultControls::CreateScrollbar("Bar", ui.root, true, {20, 200});
    auto* fader = bar->GetGameObject()->AddComponent<ScrollBarFader>();
    float now = 0;
    // The waiting time is read from this clock, which moves only when the test sets it, while the
    // fade advances with the engine's frames. That lets the test jump over the wait and still step
    // through the fade.
    fader->Clock = [&] { return now; };
    ui.Frames(1);
    // The handle is the bar's target graphic; the cast gives null if it is no image, and the next
    // line stops there.
    auto* handle = dynamic_cast<UI::Image*>(bar->TargetGraphic());
    ASSERT_NE(handle, nullptr);
    // One change at time 0 keeps the handle up until 5, so at 4.9 it is still fully opaque.
    bar->SetValue(0.5f);
    now = 4.9f;
    ui.Frames(1);
    EXPECT_FLOAT_EQ(handle->GetColor().a, 1.0f) << "a step stays shown for 5 s";
    // These are the second and third changes, which make it a drag. The last falls at 4.9, so the
    // handle waits only until 5.1, and moving the clock to 5.2 lets the fade begin.
    bar->SetValue(0.6f);
    bar->SetValue(0.7f);
    now += 0.3f;
    // 30 frames of 1/60 s are half of the one-second fade, so the alpha is near 0.5; the tolerance
    // leaves room for a frame or two.
    ui.Frames(30, 1.0 / 60);
    EXPECT_NEAR(handle->GetColor().a, 0.5f, 0.05f) << "half faded half a second into the fade";
    // 70 frames in all make about 1.17 s, past the end of the fade, so the alpha is exactly 0 and
    // the fader has gone idle.
    ui.Frames(40, 1.0 / 60);
    EXPECT_FLOAT_EQ(handle->GetColor().a, 0.0f);
    EXPECT_FALSE(fader->IsActive());
}

} // namespace
} // namespace Quendra
