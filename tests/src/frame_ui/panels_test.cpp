/*
 * Tests the two panel families, lobby and match, together with the overlay and the loading screen.
 * The lobby tests follow a show or hide from the call, through the animator's states, to the
 * events of the animation manager. The match tests watch the host's list of open panels and the
 * canvas raycaster while an animation runs. Both fixtures leave their panel inactive and
 * initialised, so the first ShowPanel has to activate it.
 */
#include <gtest/gtest.h>

#include "frame/panels/gui_panel.h"
#include "frame/panels/korvel_panel.h"
#include "frame/panels/overlay_controller.h"
#include "frame/panels/panel_animation_manager.h"
#include "frame/panels/scene_transition_panel.h"
#include "frame/panels/show_hide_animation.h"
#include "panel_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/text.h"

using namespace Quendra;
using namespace Quendra::Testing;

namespace {

struct CountingPanel : KorvelPanel {
    int firstShows = 0;
    void OnShownForFirstTime() override { ++firstShows; }
};

struct LobbyPanelTest : ::testing::Test, PanelFixture {
    CountingPanel* panel = nullptr;
    PanelAnimationManager* animation = nullptr;
    std::vector<std::string> events;
    // The listeners below write to the events vector. Being declared after it, this scope is
    // destroyed first.
    EventScope subscriptions;

    void SetUp() override {
        GameObject* go = PanelObject("ProfilePanel", true);
        // Added ahead of the panel and never assigned to it; the first test checks that the panel
        // found it by itself.
        animation = go->AddComponent<PanelAnimationManager>();
        panel = go->AddComponent<CountingPanel>();
        go->SetActive(false);
        panel->Initialize(static_cast<ILobbyPanelHost*>(&host), PanelType::Profile);
        animation->ShowAnimationStarted.Add(subscriptions, [this] { events.push_back("show started"); });
        animation->ShowAnimationCompleted.Add(subscriptions, [this] { events.push_back("show completed"); });
        animation->HideAnimationStarted.Add(subscriptions, [this] { events.push_back("hide started"); });
        animation->HideAnimationCompleted.Add(subscriptions, [this] { events.push_back("hide completed"); });
    }
    UI::Animator* Animator() { return panel->GetComponent<UI::Animator>(); }
};

} // namespace

TEST_F(LobbyPanelTest, ShowAndHideRunThroughTheAnimatorInOrder) {
    EXPECT_EQ(panel->AnimationManager.Get(), animation);
    // Activation, zero alpha, the started event and the analytics call all have to happen inside
    // this call, as no frame is stepped before they are checked.
    panel->ShowPanel();
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(panel->canvasGroup()->Alpha(), 0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"show started"});
    EXPECT_EQ(host.calls, std::vector<std::string>{"analytics Screen/Profile//1"});
    // The trigger is set only at the end of the frame, so the animator is still in its default state.
    EXPECT_TRUE(Animator()->GetCurrentAnimatorStateInfo().IsName("Default"));
    Frames(1);
    EXPECT_TRUE(Animator()->GetCurrentAnimatorStateInfo().IsName("Default"));
    // Two frames are needed: the first ends with the trigger being set, the second lets the
    // animator act on it.
    Frames(1);
    EXPECT_TRUE(Animator()->GetCurrentAnimatorStateInfo().IsName("Showing"));
    EXPECT_EQ(events.size(), 1u) << "not complete while the clip plays";
    // Twenty frames at 1/60 s make about a third of a second, enough for the clip to finish and
    // for completion to be reported.
    Frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"show started", "show completed"}));
    EXPECT_TRUE(panel->canvasGroup()->Interactable());
    EXPECT_FLOAT_EQ(panel->canvasGroup()->Alpha(), 1.0f);

    panel->HidePanel();
    EXPECT_EQ(events.back(), "hide started");
    Frames(20);
    EXPECT_EQ(events.back(), "hide completed");
    EXPECT_FALSE(panel->canvasGroup()->Interactable());

    // A second show of an active panel keeps its alpha, reports the screen again, no first-time hook.
    panel->ShowPanel();
    EXPECT_FLOAT_EQ(panel->canvasGroup()->Alpha(), 0.0f) << "alpha as the hide left it";
    EXPECT_EQ(panel->firstShows, 1);
    // Analytics is reported on each show, whereas the first-time hook ran just once.
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "analytics Screen/Profile//1"), 2);
    // A new initialisation makes the next show a first one again.
    panel->Initialize(static_cast<ILobbyPanelHost*>(&host), PanelType::Profile);
    panel->ShowPanel();
    EXPECT_EQ(panel->firstShows, 2);
}

// Walks one panel through focus, visibility, closing and both forms of Initialize. The steps build
// on each other: the panel type set for the focus checks is the one that must survive the match
// form later.
TEST_F(LobbyPanelTest, FocusVisibilityCloseAndInitialisationForms) {
    UI::Button* a = UI::DefaultControls::CreateButton("A", panel->rectTransform(), "a");
    UI::Button* b = UI::DefaultControls::CreateButton("B", panel->rectTransform(), "b");
    // The fixture left the panel inactive, and the buttons under it have to be active for
    // selection.
    panel->GetGameObject()->SetActive(true);
    UI::EventSystem* es = UI::EventSystem::Current();
    panel->DefaultHighlightedButton = a;
    panel->OnShown(true);
    EXPECT_TRUE(panel->IsActive);
    EXPECT_EQ(es->CurrentSelectedGameObject(), nullptr) << "only the duel game-mode page selects on focus";

    panel->Initialize(static_cast<ILobbyPanelHost*>(&host), PanelType::DuelChooseGameMode);
    // With both set, the last highlighted button wins over the default one. OnHide clears it, so
    // the next Focus falls back to the default.
    panel->LastHighlightedButton = b;
    panel->Focus();
    EXPECT_EQ(es->CurrentSelectedGameObject(), b->GetGameObject());
    panel->OnHide();
    EXPECT_FALSE(panel->IsActive);
    EXPECT_FALSE(panel->LastHighlightedButton);
    panel->Focus();
    EXPECT_EQ(es->CurrentSelectedGameObject(), a->GetGameObject()) << "after a hide focus starts from the default";

    std::vector<bool> seen;
    const EventConnection visibilityChangedListener = panel->VisibilityChanged.Add([&](bool v) { seen.push_back(v); });
    panel->OnVisibilityChanged(true);
    panel->OnVisibilityChanged(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(panel->IsVisible);

    host.calls.clear();
    // This overload passes the objective on to the host. The cast number matters only because the
    // host prints it back.
    panel->OnShown(static_cast<ObjectiveType>(7), false);
    panel->OnCloseButtonClicked();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"objective 7", "sound 1", "back"}));

    // Set to something other than the expected result, so the check below shows that Initialize
    // resets it.
    panel->ShowOption = ShowPanelOption::Popup;
    panel->Initialize(static_cast<IIngamePanelHost*>(&host));
    EXPECT_EQ(panel->PanelType, PanelType::DuelChooseGameMode) << "the match form keeps the panel type";
    EXPECT_EQ(panel->ShowOption, ShowPanelOption::HidePrevious);
    host.calls.clear();
    panel->OnCloseButtonClicked();
    EXPECT_TRUE(host.calls.empty()) << "outside the lobby the base close does nothing";
}

// Hiding works through the canvas group, with zero alpha and no raycasts, and leaves the object
// active. Showing must therefore restore the group and also activate an object that was switched
// off from outside.
TEST_F(LobbyPanelTest, OverlayHidesOnClickAndShowsAgain) {
    GameObject* go = PanelObject("Overlay", false);
    auto* overlay = go->AddComponent<OverlayController>();
    overlay->ParentCanvasGroup = go->GetComponent<UI::CanvasGroup>();
    int shown = 0, hidden = 0;
    const EventConnection shownListener = overlay->OnShown.Add([&] { ++shown; });
    const EventConnection hideListener = overlay->OnHide.Add([&] { ++hidden; });
    overlay->Hide();
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_FLOAT_EQ(overlay->ParentCanvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(overlay->ParentCanvasGroup->BlocksRaycasts());
    go->SetActive(false);
    overlay->Show();
    EXPECT_TRUE(go->ActiveInHierarchy());
    EXPECT_TRUE(overlay->ParentCanvasGroup->BlocksRaycasts() && overlay->ParentCanvasGroup->Interactable());
    UI::PointerEventData click;
    overlay->OnPointerClick(click);
    EXPECT_EQ(shown, 1);
    // One from the direct Hide and one from the click, which takes the same route.
    EXPECT_EQ(hidden, 2);
}

namespace {

struct MatchPanel : GuiPanel {
    int firstShows = 0;
    int completedShows = 0;
    void OnPanelShownForFirstTime() override { ++firstShows; }
    void ShowHideAnimation_ShowAnimationCompleted() override { ++completedShows; }
};

struct MatchPanelTest : ::testing::Test, PanelFixture {
    MatchPanel* panel = nullptr;
    UI::GraphicRaycaster* raycaster = nullptr;
    void SetUp() override {
        GameObject* go = PanelObject("ResultPanel", true);
        go->AddComponent<ShowHideAnimation>();
        panel = go->AddComponent<MatchPanel>();
        go->SetActive(false);
        panel->Initialize(static_cast<IIngamePanelHost*>(&host));
        // The raycaster belongs to the canvas, so blocking it stops pointer input for everything
        // on that canvas, not just for this panel.
        raycaster = canvas->GetGameObject()->GetComponent<UI::GraphicRaycaster>();
    }
};

} // namespace

TEST_F(MatchPanelTest, ShowCompletesAfterAQuarterSecondWithInputBlocked) {
    panel->ShowPanel();
    EXPECT_TRUE(panel->IsVisible);
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(host.openPanels, std::vector<GuiPanel*>{panel});
    EXPECT_TRUE(panel->IsAnimationActive());
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_EQ(panel->firstShows, 1);
    // The animation lasts a quarter of a second: 0.2 s is too early, and the third step reaches
    // 0.3 s. The hide below is timed the same way.
    Frames(2, 0.1);
    EXPECT_EQ(panel->completedShows, 0);
    Frames(1, 0.1);
    EXPECT_EQ(panel->completedShows, 1);
    EXPECT_FALSE(panel->IsAnimationActive());
    EXPECT_TRUE(raycaster->Enabled());

    panel->HidePanel();
    // The panel leaves the list as soon as the hide is asked for, while its object stays active
    // until the animation ends.
    EXPECT_TRUE(host.openPanels.empty());
    EXPECT_FALSE(raycaster->Enabled()) << "a hide always blocks pointer input";
    Frames(2, 0.1);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    Frames(1, 0.1);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->IsVisible);
    EXPECT_TRUE(raycaster->Enabled());

    // Hiding a panel that is not visible only takes it off the list.
    host.openPanels.push_back(panel);
    panel->HidePanel();
    EXPECT_TRUE(host.openPanels.empty());
    EXPECT_FALSE(panel->IsAnimationActive());
}

TEST_F(MatchPanelTest, HideDuringShowIsDroppedAndDoubleShowsAreListedTwice) {
    panel->ShowPanel(false);
    EXPECT_TRUE(raycaster->Enabled()) << "ShowPanel(false) leaves pointer input alone";
    // Taking the panel off the list and playing the hide are separate steps. During a show the
    // first still happens and the second is lost, so the panel ends up visible but unlisted.
    panel->HidePanel();
    EXPECT_TRUE(host.openPanels.empty());
    Frames(5, 0.1);
    EXPECT_TRUE(panel->IsVisible) << "the hide trigger was dropped; the panel ends shown";
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());

    panel->ShowPanel();
    panel->ShowPanel();
    // The list was empty, and each show adds an entry even if the panel is already up, so two
    // hides are needed to clear it.
    EXPECT_EQ(host.openPanels.size(), 2u);
    Frames(5, 0.1);
    panel->HidePanel();
    EXPECT_EQ(host.openPanels.size(), 1u);
    Frames(5, 0.1);
    // The panel is already hidden by now, so this call only removes the second entry.
    panel->HidePanel();
    EXPECT_TRUE(host.openPanels.empty());
    EXPECT_EQ(panel->firstShows, 1);
}

TEST_F(MatchPanelTest, SwitchedOffMidAnimationIsNotStuck) {
    panel->ShowPanel();
    // Deactivation has to end the animation and give pointer input back at once, as no frame is
    // stepped before the checks. Otherwise the canvas would stay deaf to the pointer.
    panel->GetGameObject()->SetActive(false);
    EXPECT_FALSE(panel->IsAnimationActive());
    EXPECT_TRUE(raycaster->Enabled());
    panel->ShowPanel();
    Frames(4, 0.1);
    // Only the second show completes; the interrupted one must not report completion afterwards.
    EXPECT_EQ(panel->completedShows, 1);
}

// Uses the match fixture for its host and canvas; the fixture's own panel stays hidden throughout.
TEST_F(MatchPanelTest, SceneTransitionCyclesItsDots) {
    GameObject* go = PanelObject("Transition", true);
    go->AddComponent<ShowHideAnimation>();
    auto* transition = go->AddComponent<SceneTransitionPanel>();
    transition->Title = UI::DefaultControls::CreateText("Title", transition->rectTransform(), "");
    transition->Initialize(static_cast<IIngamePanelHost*>(&host));
    transition->ShowPanel();
    EXPECT_EQ(transition->Title->GetText(), "<ID_LoadingPleaseWait>.");
    // A step of one second fits these checks: two dots at 1 s, three at 2 s and one again at 3 s.
    // Reading at 1.1 s and 3.1 s keeps clear of the changes.
    Frames(11, 0.1);
    EXPECT_EQ(transition->Title->GetText(), "<ID_LoadingPleaseWait>..");
    Frames(20, 0.1);
    EXPECT_EQ(transition->Title->GetText(), "<ID_LoadingPleaseWait>.");
    transition->ShowPanel(); // restarts: one dots routine only
    // Starting again from one dot, 1.1 s holds a single step. If the earlier routine were still
    // running, it would add a second step and the text would not show two dots.
    Frames(11, 0.1);
    EXPECT_EQ(transition->Title->GetText(), "<ID_LoadingPleaseWait>..");
}
