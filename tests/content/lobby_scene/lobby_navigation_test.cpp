// Keys and pads through the lobby's pages and popups: what the first press focuses, what the arrows
// reach from there, and where the focus goes when a page closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "frame/input/korvel_button.h"
#include "frame/panels/korvel_panel.h"
#include "frame/panels/message_box_panel.h"
#include "platform/engine/application.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "tests/content/lobby_scene/lobby_scene_fixture.h"

namespace Quendra {
namespace {

using P = PanelType;
using UI::Selectable;

bool Inside(const GameObject* go, const GameObject* root) {
    for (const Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
        if (t->GetGameObject() == root) return true;
    return false;
}

// The controls a player can use on a panel: shown, interactable and taking part in navigation.
std::vector<Selectable*> UsableControls(GameObject* root) {
    std::vector<Selectable*> out;
    for (Selectable* s : root->GetComponentsInChildren<Selectable>())
        if (s->IsActiveAndEnabled() && s->GetGameObject()->ActiveInHierarchy() && s->IsInteractable() &&
            s->GetNavigation().mode != UI::Navigation::Mode::None)
            out.push_back(s);
    return out;
}

// What the arrows reach from a control, following each control's own links.
std::set<Selectable*> Reachable(Selectable* from) {
    std::set<Selectable*> seen{from};
    std::deque<Selectable*> open{from};
    while (!open.empty()) {
        Selectable* s = open.front();
        open.pop_front();
        for (Selectable* next : {s->FindSelectableOnUp(), s->FindSelectableOnDown(), s->FindSelectableOnLeft(),
                                 s->FindSelectableOnRight()})
            if (next && next->IsActiveAndEnabled() && seen.insert(next).second) open.push_back(next);
    }
    return seen;
}

struct LobbyNavigationTest : LobbySceneTest {
    void SetUp() override {
        Input::Reset();
        Input::AttachTo(engine);
        LobbySceneTest::SetUp();
    }
    void TearDown() override {
        Input::Detach();
        Input::Reset();
        LobbySceneTest::TearDown();
    }
    void Tap(KeyCode key) {
        ScriptedInput::PressKey(key);
        Frames(1);
        ScriptedInput::ReleaseKey(key);
        Frames(1);
    }
    GameObject* Focused() {
        UI::EventSystem* events = UI::EventSystem::Current();
        return events ? events->CurrentSelectedGameObject() : nullptr;
    }
    struct Walk {
        GameObject* focused = nullptr;
        std::vector<std::string> unreached;
        std::vector<std::string> outside;
        std::size_t controls = 0;
    };
    // The focus a panel took as it opened and everything the arrows reach from there.
    Walk WalkPanel(KorvelPanel* panel) {
        Walk walk;
        walk.focused = Focused();
        const std::vector<Selectable*> controls = UsableControls(panel->GetGameObject());
        walk.controls = controls.size();
        Selectable* from = walk.focused ? walk.focused->GetComponent<Selectable>() : nullptr;
        const std::set<Selectable*> reached = from ? Reachable(from) : std::set<Selectable*>{};
        for (Selectable* c : controls)
            if (!reached.count(c)) walk.unreached.push_back(c->Name());
        GameObject* bar = lobby->TopBar->GetGameObject();
        for (Selectable* r : reached)
            if (!Inside(r->GetGameObject(), panel->GetGameObject()) && !Inside(r->GetGameObject(), bar))
                walk.outside.push_back(r->Name());
        return walk;
    }
};

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

// Every page and popup that opens without a service: the control the focus lands on as it opens.
// The close buttons are Back's; the scroll bars follow the focus. Pages that need a service's data
// (the inventory's cells, the recharge offer, the search) are walked in the window tests.
struct PanelCase {
    PanelType type;
    const char* focus; // nullptr: nothing to focus, Back closes it
};
const PanelCase kPanels[] = {
    {P::Profile, "ItemButton"},
    {P::FriendList, "FindFriendsButton"},
    {P::Challenges, "ZuhmelButton"},
    {P::Play, "EightBallButton"},
    {P::Minigames, "HiloButton"},
    {P::FriendDetail, "First"},
    {P::ChallangeSteps, "StepCell"},
    {P::HiLo, "Close"},
    {P::MessageBox, "First"},
    {P::DuelChooseGameMode, "EightBall"},
    {P::TournamentEntry, "Close"},
    {P::ChatFlow, "QuickChat0"},
    {P::BuyChipPanel, "Close"},
    {P::BuyGoldPanel, "Close"},
    {P::LuckySpin, "Close"},
    {P::DuelWarningPanel, "NoButton"},
    {P::RewardPopup, "EquipButton"},
    {P::MailboxPanel, "Close"},
    {P::SettingsPanel, "LowQualityToggle"},
    {P::OpenChestPanel, "Close"},
    {P::ItemDetailPopupPanel, "ItemDetailPopupPanel"},
    {P::ChooseSinglePlayerMode, "PracticeButton"},
    {P::TrophyEarnedPanel, "TrophyContinueButton"},
    {P::RoundUnlockedAndChampionPanel, "RoundWonContinueButton"},
    {P::LevelUpPanel, "LevelUpContinueButton"},
    {P::RankUpPanel, "RankUpContinueButton"},
    {P::EquipmentInfo, "RightButton"},
    {P::LeagueInformation, "LeagueCloseButton"},
    {P::ChallangesTicketInfo, "OkButton"},
    {P::CueInspectPanel, "YellowButton"},
    {P::GameModeRulesInfo, "Close"},
    {P::RateUs, "BackButton"},
    {P::RookiePackPanel, "RookieClaimButton"},
    {P::ReplaceMissionPanel, "ReplaceConfirmButton"},
    {P::KorvelPassReward, "PreviousPageButton"},
    {P::KorvelPassOfferPanel, "KorvelPassItemBuyButton"},
    {P::KorvelPassSeasonStartPanel, nullptr},
    {P::KorvelPassPromisePanel, "PromiseClaimButton"},
    {P::KorvelPassAboutPanel, "AboutLeftButton"},
    {P::KorvelPassPurchaseRankAndRewardPanel, "MinusRankButton"},
    {P::TicketOfferPanel, "OfferItemLeftBuyButton"},
    {P::KorvelPassUpgradedPanel, nullptr},
    {P::CurrencyInfoPanel, "Close"},
    {P::ExpiredItemsPanel, "ExpiredContinueButton"},
    {P::TutorialWelcome, "StartButton"},
    {P::AppPromotionPopupPanel, "PlayButton"},
    {P::Leaderboards, nullptr},
};

bool ServedElsewhere(const std::string& name) { return name == "Close" || name == "Scrollbar Vertical"; }

// Once the keys lead, each page takes the focus as it opens, the arrows reach every control on it and
// nothing outside it but the top bar, and Escape closes it with the focus back where it was.
TEST_F(LobbyNavigationTest, EveryPageTakesTheFocusReachesItsControlsAndGivesTheFocusBack) {
    Tap(KeyCode::DownArrow);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_EQ(Focused()->Name(), "PlayButton") << "the first press lands on the main page's play button";
    Tap(KeyCode::DownArrow);
    ASSERT_NE(Focused(), nullptr);
    GameObject* onMain = Focused();
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(PanelTypeName(c.type));
        Open(c.type);
        KorvelPanel* panel = lobby->CurrentPanel();
        ASSERT_EQ(panel ? panel->PanelType : P::Main, c.type);
        const Walk w = WalkPanel(panel);
        if (c.focus) {
            ASSERT_NE(w.focused, nullptr) << "the opened page takes the focus";
            EXPECT_EQ(w.focused->Name(), c.focus) << w.focused->GetTransform()->Parent()->Name();
            EXPECT_TRUE(Inside(w.focused, panel->GetGameObject()));
        } else if (w.focused) {
            EXPECT_TRUE(Inside(w.focused, panel->GetGameObject())) << w.focused->Name();
        }
        std::vector<std::string> missing;
        for (const std::string& name : w.unreached)
            if (!ServedElsewhere(name)) missing.push_back(name);
        EXPECT_TRUE(missing.empty()) << "out of the arrows' reach: " << Join(missing);
        EXPECT_TRUE(w.outside.empty()) << "the arrows leave the page for: " << Join(w.outside);
        Tap(KeyCode::Escape);
        Settle();
        EXPECT_NE(lobby->CurrentPanel(), panel) << "Escape closes it";
        // Some popups hand over to the next (the season's start to its about page).
        for (int i = 0; i < 3 && lobby->PageStack().size() > 1; ++i) {
            Tap(KeyCode::Escape);
            Settle();
        }
        ASSERT_EQ(lobby->PageStack(), std::vector<PanelType>{P::Main});
        EXPECT_EQ(Focused() ? Focused()->Name() : "none", onMain->Name()) << "the main page has its control back";
    }
}

// A touch ends the keys' lead: the next page opens with nothing lit until a key is pressed.
TEST_F(LobbyNavigationTest, AClickEndsTheKeysLeadUntilTheNextKey) {
    Tap(KeyCode::DownArrow);
    ASSERT_NE(Focused(), nullptr);
    ScriptedInput::PressMouse(0);
    Frames(1);
    ScriptedInput::ReleaseMouse(0);
    Frames(1);
    EXPECT_EQ(Focused(), nullptr);
    Open(P::Play);
    EXPECT_EQ(Focused(), nullptr) << "a page opened by touch lights nothing";
    Tap(KeyCode::RightArrow);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_EQ(Focused()->Name(), "EightBallButton");
}

// The quit question starts on Cancel: a pad player pressing A twice from the main page stays in the game.
TEST_F(LobbyNavigationTest, TheQuitBoxStartsOnCancelSoAPressAfterBackStaysInTheGame) {
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Escape);
    Settle();
    ASSERT_EQ(lobby->PageStack(), (std::vector<PanelType>{P::Main, P::MessageBox}));
    Frames(2);
    MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    ASSERT_NE(Focused(), nullptr);
    EXPECT_EQ(Focused(), box->GetButton(1)->GetGameObject());
    EXPECT_EQ(box->GetButton(1)->NameText()->GetText(), "CANCEL");
    Tap(KeyCode::Return);
    Settle();
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_EQ(lobby->PageStack(), std::vector<PanelType>{P::Main});
    // Another box keeps no first focus of the quit question's.
    box->ShowMessageBox("T", "D", MessageBoxPanel::ButtonList{});
    EXPECT_EQ(box->DefaultHighlightedButton.Get(), nullptr);
}

} // namespace
} // namespace Quendra
