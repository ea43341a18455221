// The challenge authoring form on a real table: a new step saved from the balls on the table, the same
// step replaced, a bad number refused, the file read back as the game reads it; and the test client's
// step from that file and its shortcuts.
#include <gtest/gtest.h>
#include "tests/src/match/real_table_match.h"

#include <fstream>
#include <sstream>
#include "content/match/challenge_editor_form.h"
#include "content/match/local_match_launcher.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_match_view.h"
#include "modes/challenge_tools/challenge_editor_panel.h"
#include "modes/challenge_tools/test_client_ingame.h"
#include "modes/challenges/challenge_data_reader.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quality_settings.h"
#include "platform/input/scripted_input.h"
#include "table/v2_ball.h"

namespace Quendra {
namespace {

using QuendraService::ChallengeItemType;

// Drives the authoring panel on a launched practice match through its input fields, dropdowns and
// save button, then checks the result in the file it leaves in a temporary folder. SetUp starts
// the match, attaches the panel and steps until the panel has its editor, so the tests can use
// `panel` and `gm` at once. One test follows a step from the balls on the table into the file and
// on to the test client; the other presses several shortcuts in one frame.
struct ChallengeEditorFormTest : ::testing::Test, Testing::RealTableMatch {
    Testing::AttachedInput input{engine};
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quendra_editor_" + std::to_string(::getpid()));
    ChallengeEditorPanel* panel = nullptr;
    V2MatchView* gm = nullptr;

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::Practice;
        LocalMatchLauncher::Launch(options);
        panel = ChallengeEditorForm::Attach(ChallengeItemType::Zuhmel, folder);
        ASSERT_NE(panel, nullptr);
        // The editor is not there right after Attach; it appears while the match is stepped, so
        // using the panel earlier would meet a null editor.
        ASSERT_TRUE(StepUntil([&] { return panel->Editor() != nullptr; }, 900));
        gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Gives an empty string when the file does not exist.
    std::string File() const {
        std::ifstream in(folder / "challengeData.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Takes text, not numbers, so that a test can type invalid input. The three-stars values are
    // fixed, and dropdown entry 1 is read back as And.
    void Fill(const std::string& time, const std::string& attempts) {
        panel->TimeLimitInput->SetText(time);
        panel->MaxAttemptInput->SetText(attempts);
        panel->ThreeStarsTimeLeftInput->SetText("20");
        panel->ThreeStarsAttemptCountLeftInput->SetText("1");
        panel->ThreeStarsAndOrDropdown->SetValue(1);
    }
    // The labels count steps from 1, while the saved StepIndex counts from 0.
    std::vector<std::string> Options() const {
        std::vector<std::string> out;
        for (const auto& option : panel->ChallengeStepsDropdown->Options()) out.push_back(option.text);
        return out;
    }
};

TEST_F(ChallengeEditorFormTest, AStepIsSavedFromTheTableReplacedAndReadBackAsTheGameReadsIt) {
    EXPECT_EQ(Options(), std::vector<std::string>{"New Step(1)"});
    EXPECT_FALSE(panel->FetchButton->ActiveSelf()) << "a new step has nothing to fetch";
    // The attempts field holds a valid 3 each time, so a refusal can come only from the time
    // limit: negative, empty or fractional.
    for (const char* bad : {"-1", "", "4.5"}) {
        Fill(bad, "3");
        EXPECT_FALSE(panel->OnSaveButtonClicked()) << "'" << bad << "'";
    }
    // A refused save must not even create the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "challengeData.txt"));

    // A ball off the table is left out of the step.
    V2Ball* off = nullptr;
    for (const auto& b : gm->Balls())
        if (V2Ball* ball = b->GetComponent<V2Ball>(); ball->ID == 5) off = ball;
    ASSERT_NE(off, nullptr);
    off->MakeInactive(BallState::Out);
    Step(5);
    Fill("45", "3");
    ASSERT_TRUE(panel->OnSaveButtonClicked());
    EXPECT_EQ(Options(), (std::vector<std::string>{"Step 1", "New Step(2)"}));
    const std::string text = File();
    EXPECT_NE(text.find("\"$type\":\"Quendra.UI.EightBallChallengeStepData"), std::string::npos) << text.substr(0, 300);
    UI::ChallengeData read = UI::ChallengeDataReader::ReadChallengeData(text);
    // Points into `read`, as does `step` below. Both dangle once `read` is assigned again, which
    // is why the later checks call FindSet anew.
    const UI::ChallengeItemData* set = read.FindSet(1);
    ASSERT_TRUE(set && set->Steps && set->Steps->size() == 1u);
    // The pointer form of the cast gives null for another kind, which the next line turns into a
    // test failure.
    const auto* step = dynamic_cast<const UI::EightBallChallengeStepData*>(set->Steps->front().get());
    ASSERT_NE(step, nullptr);
    EXPECT_FLOAT_EQ(step->TimeLimit, 45.0f);
    EXPECT_EQ(step->MaximumAttempts, 3);
    EXPECT_EQ(step->ThreeStarsRequirement.ChallengeScoreRequirementType, UI::ChallengeScoreRequirementTypeEnum::And);
    EXPECT_TRUE(step->BallPositions.count(0));
    EXPECT_FALSE(step->BallPositions.count(5));

    // The first option chosen again: the step is replaced, not added.
    panel->ChallengeStepsDropdown->SetValue(0);
    EXPECT_TRUE(panel->FetchButton->ActiveSelf());
    Fill("30", "5");
    ASSERT_TRUE(panel->OnSaveButtonClicked());
    read = UI::ChallengeDataReader::ReadChallengeData(File());
    // A size of 1 together with the new limit of 5 shows a replacement; an added step would make
    // it 2.
    ASSERT_EQ(read.FindSet(1)->Steps->size(), 1u);
    EXPECT_EQ(dynamic_cast<const UI::EightBallChallengeStepData&>(*read.FindSet(1)->Steps->front()).MaximumAttempts, 5);

    // The test client loads that step from the file by the set's place in it, steps counted from 1.
    auto* client = GameObject::Find("ChallengeEditorCanvas")->GetComponent<TestClientIngame>();
    EXPECT_EQ(gm->DeveloperHarness(), client);
    // Set position 0 and step number 1 lead to the step whose StepIndex is 0. The calls below ask
    // for a second step and a fourth set, neither of which is in the file, and get false.
    ASSERT_TRUE(client->InitTestClientChallengeData(0, 1));
    EXPECT_EQ(client->CurrentChallengeGameData->Step->StepIndex, 0);
    EXPECT_FALSE(client->InitTestClientChallengeData(0, 2));
    EXPECT_FALSE(client->InitTestClientChallengeData(3, 1));
}

TEST_F(ChallengeEditorFormTest, TheFirstShortcutOfAFrameActs) {
    SettingsManager* settings = gm->Settings();
    ASSERT_NE(settings, nullptr);
    // Starts from a level other than 0, so that the final check can pass only if the shortcut took
    // effect.
    QualitySettings::SetQualityLevel(2);
    int applied = 0;
    const EventConnection videoSettingsChangedListener = settings->VideoSettingsChanged.Add([&] { ++applied; });
    // Z, X and C in one frame: picture quality 0 only.
    ScriptedInput::PressKey(KeyCode::C);
    ScriptedInput::PressKey(KeyCode::X);
    ScriptedInput::PressKey(KeyCode::Z);
    // All three presses come before this single step, so they are handled in the same frame.
    Step(1);
    // A second shortcut acting in that frame would raise the count to 2, even if the quality level
    // still ended at 0.
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(QualitySettings::QualityLevel(), 0);
}

} // namespace
} // namespace Quendra
