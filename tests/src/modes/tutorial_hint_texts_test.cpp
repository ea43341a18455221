// The hint texts of the first match against the computer: which text each moment writes on the match's
// tutorial overlay, where, with the hand where, and only while the first module runs.
#include <gtest/gtest.h>

#include <memory>
#include "content/languages/built_in_languages.h"
#include "content/tutorial/built_in_tutorial.h"
#include "frame/loading/i_loading_web_client.h"
#include "frame/localization/localization.h"
#include "frame/widgets/information_closer.h"
#include "match_interface/tutorial_match_notices.h"
#include "modes/tutorial_manager.h"
#include "modes/tutorial_panel.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

using QuendraService::GameType;
using QuendraService::TutorialState;

// Builds a small overlay by hand and lets the real tutorial manager write on it. A test raises a
// notice of TutorialMatchNotices, the manager picks the text for the current game and moment, and
// the test reads it from the panel. No match is played, so the order of the notices is the whole
// script of a test.
struct TutorialHintTexts : ::testing::Test {
    // Made first, so the overlay that keeps it is gone before it.
    TutorialManager manager;
    Engine engine;
    // Declared after the engine it makes current, so it is undone before that engine is destroyed.
    EngineScope engineCurrent{engine};
    std::shared_ptr<QuendraService::UserData> user = std::make_shared<QuendraService::UserData>();
    TutorialPanel* panel = nullptr;

    void SetUp() override {
        // Goes before any text is looked up, as both the manager and Text() get their words from
        // the installed language.
        BuiltInLanguages::Install("English");
        ILoadingWebClient::IsOfflineModeEnabled = false;
        user->TutorialState = static_cast<TutorialState>(4 | 8);
        // The order matters: the steps are loaded and the account bound before the panel is
        // initialised with this manager, and InitializeMatch comes last, when there is a panel to
        // write on.
        manager.LoadSteps(BuiltInTutorial::TutorialData());
        manager.BindAccount(user, false, nullptr);
        UI::RectTransform* root = UI::DefaultControls::CreateElement("Root", nullptr);
        panel = root->GetGameObject()->AddComponent<TutorialPanel>();
        UI::RectTransform* overlay = UI::DefaultControls::CreateElement("Overlay", root);
        // The panel's references are filled in by hand here, before Initialize is called.
        panel->Overlay = Ref<GameObject>(overlay->GetGameObject());
        UI::RectTransform* box = UI::DefaultControls::CreateElement("InformationBox", overlay);
        panel->InformationBox = Ref<GameObject>(box->GetGameObject());
        panel->InformationText = Ref<UI::Text>(UI::DefaultControls::CreateText("Text", box, ""));
        panel->HelperHand = Ref<UI::RectTransform>(UI::DefaultControls::CreateElement("Hand", overlay));
        panel->Initialize(manager, nullptr);
        manager.InitializeMatch(nullptr);
    }
    // Module 1 at its step of the matches.
    void InFirstModule(GameType game) {
        ASSERT_TRUE(manager.ControlAndStartTutorialModule(TutorialState::Module1));
        while (!manager.IsAt(1, 4)) ASSERT_TRUE(manager.NextStep());
        // The game has to be set before InitializeMatch, which prepares the hints for the match to
        // come.
        manager.TutorialGameType = game;
        manager.InitializeMatch(nullptr);
        // Removes whatever the steps on the way here wrote, so that each test begins with an empty
        // overlay.
        panel->ClearInformationText();
    }
    // A hidden box counts as no text, even if the text object behind it still holds old words.
    std::string Shown() const {
        return panel->InformationBox->ActiveSelf() ? panel->InformationText->GetText() : std::string();
    }
    // Goes through the same lookup as the game, so a change in the wording of a hint does not
    // break the tests.
    static std::string Text(const char* key) { return Localization::Localize(key); }
    // Stands in for the start of the player's turn with the given number.
    void Turn(int count) { TutorialMatchNotices::PlayerHasTurn().Invoke(count); }
    Vector2 Hand() const { return panel->HelperHand->AnchoredPosition(); }
};

// The hints come in a fixed order, one per moment: turn 1 shows the first text, the turn after the
// groups are assigned shows the second, and the next turn shows the camera text. The camera text
// goes when the player's own turn ends, unlike the first.
TEST_F(TutorialHintTexts, EightBallShowsTheFirstTurnThenTheGroupThenTheCameraText) {
    InFirstModule(GameType::EightBall);
    Turn(1);
    EXPECT_EQ(Shown(), Text("ID_TutorialModule1EightBall1"));
    EXPECT_EQ(panel->InformationBox->GetComponent<UI::RectTransform>()->AnchoredPosition(), (Vector2{0, -399}));
    TutorialMatchNotices::TurnEnded().Invoke(true, 1);
    EXPECT_EQ(Shown(), Text("ID_TutorialModule1EightBall1")) << "the first turn's text outlasts its turn";
    Turn(2);
    EXPECT_EQ(Shown(), Text("ID_TutorialModule1EightBall1")) << "nothing new before the groups";
    // The groups are known between turns 2 and 3, and their text is expected at the start of turn
    // 3.
    TutorialMatchNotices::EightBallGroupsAssigned().Invoke();
    Turn(3);
    EXPECT_EQ(Shown(), Text("ID_TutorialModule1EightBall2"));
    // The hand is placed anew for each text, to point at another part of the screen. The anchor is
    // checked too, because the same offset means another place under a different anchor.
    EXPECT_EQ(Hand(), (Vector2{-434, -233}));
    EXPECT_EQ(panel->HelperHand->AnchorMin(), (Vector2{0.5f, 1}));
    Turn(4);
    EXPECT_EQ(Shown(), Text("ID_TutorialChangeCameraInfo"));
    EXPECT_EQ(Hand(), (Vector2{231, -280}));
    TutorialMatchNotices::TurnEnded().Invoke(false, 7);
    EXPECT_FALSE(Shown().empty()) << "the opponent's turn end leaves it";
    TutorialMatchNotices::TurnEnded().Invoke(true, 8);
    EXPECT_TRUE(Shown().empty());
    Turn(5);
    EXPECT_TRUE(Shown().empty()) << "each hint once";
}

TEST_F(TutorialHintTexts, NineBallAndSnookerWriteTheirOwnMoments) {
    InFirstModule(GameType::NineBall);
    Turn(1);
    EXPECT_EQ(Shown(), Text("ID_TutorialModule1NineBall1"));
    Turn(2);
    EXPECT_EQ(Shown(), Text("ID_TutorialChangeCameraInfo"));
    InformationCloser::Tapped().Invoke();
    EXPECT_TRUE(Shown().empty()) << "a tap clears the text";
    // The camera text was tapped away, not ended by a turn. It still counts as shown and must not
    // return.
    Turn(3);
    EXPECT_TRUE(Shown().empty());
    // Written straight away, without waiting for another turn to begin.
    TutorialMatchNotices::OnlyNineBallLeft().Invoke();
    EXPECT_EQ(Shown(), Text("ID_TutorialModule1NineBall3"));

    // Switches the same manager to snooker. InitializeMatch has to run again after the change, and
    // the clear removes the nine-ball text so it cannot be mistaken for a new one.
    manager.TutorialGameType = GameType::Snooker;
    manager.InitializeMatch(nullptr);
    panel->ClearInformationText();
    // The text for this first red is checked after the next turn starts, whereas the one for 15
    // below has to appear with no turn in between.
    TutorialMatchNotices::SnookerRedPocketed().Invoke(1);
    Turn(2);
    EXPECT_EQ(Shown(), Text("ID_TutorialModule1Snooker2"));
    TutorialMatchNotices::SnookerRedPocketed().Invoke(15);
    EXPECT_EQ(Shown(), Text("ID_TutorialModule1Snooker4")) << "at once, mid-turn";
}

// InFirstModule is not called here, so the same notices that write hints in the other tests must
// leave the overlay empty.
TEST_F(TutorialHintTexts, OutsideTheFirstModuleOnlyTheResultTextsAreWritten) {
    manager.TutorialGameType = GameType::EightBall;
    Turn(1);
    TutorialMatchNotices::OnlyNineBallLeft().Invoke();
    EXPECT_TRUE(Shown().empty());
    // A direct call, not a notice. Besides writing the text it records the win in IsWonLastMatch.
    manager.WriteInformationModule2(true);
    EXPECT_EQ(Shown(), Text("ID_TutorialModule2MatchWin"));
    EXPECT_EQ(panel->InformationBox->GetComponent<UI::RectTransform>()->AnchoredPosition(), (Vector2{0, -67}));
    EXPECT_TRUE(manager.IsWonLastMatch);
}

} // namespace
} // namespace Quendra
