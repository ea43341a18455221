// The challenge document: kinds chosen by "$type", sets dropped and steps sorted, bad levels refused one by
// one, and the writer's output read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include "modes/challenges/challenge_data_reader.h"
#include "modes/challenges/challenge_editor.h"
#include "modes/challenges/challenge_identifier.h"

namespace Quendra::UI {
namespace {

using QuendraService::GameType;

// Builds challenge documents as JSON text from the inside out, a requirement inside a step, steps
// inside a set and sets inside a document, and checks what ChallengeDataReader keeps of them. The
// helpers just paste strings, so a caller joins neighbouring steps or sets with commas itself and
// can leave a member out or spoil it to get a bad level. The later tests go the other way: data
// built in memory or saved through ChallengeEditor is turned into text and read again.
std::string Requirement(float time, int shots, int type) {
    return R"({"LeftoverTime":)" + std::to_string(time) + R"(,"LeftoverAttemptCount":)" + std::to_string(shots) +
           R"(,"ChallengeScoreRequirementType":)" + std::to_string(type) + "}";
}

// A step with the cue ball and ball 1; `extra` adds members, `type` the "$type" (empty: none).
std::string Step(int set, int index, const std::string& type, const std::string& extra = R"(,"MaximumAttempts":3)",
                 const std::string& balls = R"({"0":{"X":-5,"Y":0.3,"Z":0},"1":{"X":5,"Y":0.3,"Z":0}})") {
    std::string s = "{";
    if (!type.empty()) s += R"("$type":"Quendra.UI.)" + type + R"(, Quendra",)";
    // Both star requirements are fixed here: type 1, which reads back as And, for three stars and
    // type 0 for two.
    s += R"("ChallengeIndex":)" + std::to_string(set) + R"(,"StepIndex":)" + std::to_string(index) +
         R"(,"TimeLimit":30,"ThreeStarsRequirement":)" + Requirement(20, 2, 1) + R"(,"TwoStarsRequirement":)" +
         Requirement(10, 1, 0) + R"(,"BallPositions":)" + balls + extra + "}";
    return s;
}

// `game` is pasted as raw JSON, so "0" gives a number and "null" a set without a fixed table.
// `steps` may hold several steps already joined by commas.
std::string Set(int index, const std::string& game, const std::string& steps) {
    return R"({"$type":"Quendra.UI.ChallengeItemData, Quendra","ChallengeIndex":)" + std::to_string(index) +
           R"(,"FixedGameType":)" + game + R"(,"Steps":[)" + steps + "]}";
}

std::string Document(const std::string& sets) {
    return R"({"$type":"Quendra.UI.ChallengeData, Quendra","ChallengeItems":[)" + sets + "]}";
}

// The step without a type name still carries MaximumAttempts 3 in its text, since `extra` keeps
// its default. The plain kind therefore comes from the missing "$type" and not from a missing
// member.
TEST(ChallengeDocument, TypeNamesChooseTheKindAndAStepWithoutOneKeepsOnlyTheBaseFields) {
    const std::string doc =
        Document(Set(1, "0", Step(1, 0, "EightBallChallengeStepData") + "," + Step(1, 1, "")) + "," +
                 Set(4, "1", Step(4, 0, "SnookerChallengeStepData", R"(,"TargetScore":8,"MaximumAttempts":4)")) + "," +
                 Set(5, "2",
                     Step(5, 0, "PocketlessChallengeStepData", R"(,"TargetScoreStreak":2)",
                          R"({"0":{"X":1,"Y":0,"Z":0},"1":{"X":2,"Y":0,"Z":0},"2":{"X":3,"Y":0,"Z":0}})")));
    const ChallengeData data = ChallengeDataReader::ReadChallengeData(doc);
    ASSERT_EQ(data.ChallengeItems.size(), 3u);
    // A reference into `data`, which must outlive it.
    const StepList& eight = *data.ChallengeItems[0].Steps;
    ASSERT_EQ(eight.size(), 2u);
    // Must stay an ASSERT: the static_cast below is unchecked and is valid only for a step of this
    // kind.
    ASSERT_EQ(eight[0]->Kind(), ChallengeStepKind::EightBall);
    EXPECT_EQ(static_cast<const EightBallChallengeStepData&>(*eight[0]).MaximumAttempts, 3);
    EXPECT_EQ(eight[1]->Kind(), ChallengeStepKind::Plain) << "no $type: the shot limit is lost";
    EXPECT_FLOAT_EQ(eight[1]->TimeLimit, 30.0f) << "the base fields survive";
    EXPECT_EQ(eight[1]->ThreeStarsRequirement.ChallengeScoreRequirementType, ChallengeScoreRequirementTypeEnum::And);
    EXPECT_EQ(eight[0]->GetBallPosition(1), (Vector3{5, 0.3f, 0}));
    const auto& snooker = static_cast<const SnookerChallengeStepData&>(*(*data.ChallengeItems[1].Steps)[0]);
    EXPECT_EQ(snooker.TargetScore, 8);
    EXPECT_EQ(snooker.MaximumAttempts, 4);
    EXPECT_EQ(static_cast<const PocketlessChallengeStepData&>(*(*data.ChallengeItems[2].Steps)[0]).TargetScoreStreak,
              2);
}

// The sets stand in the document as 3, 2, 1, 6 and set 2 has the table type that is dropped, so 3,
// 1, 6 must remain: sets keep document order, and only steps are sorted. The steps of set 3 are
// written as 2, 0, 1 so that the sort has something to do.
TEST(ChallengeDocument, SetsOfTablesWithoutRulesGoAndStepsAreSortedByIndex) {
    const std::string e = "EightBallChallengeStepData";
    const std::string doc = Document(Set(3, "null", Step(3, 2, e) + "," + Step(3, 0, e) + "," + Step(3, 1, e)) + "," +
                                     Set(2, "5", Step(2, 0, e)) + "," + Set(1, "3", Step(1, 0, e)) + "," +
                                     R"({"ChallengeIndex":6,"FixedGameType":4})");
    const ChallengeData data = ChallengeDataReader::ReadChallengeData(doc);
    ASSERT_EQ(data.ChallengeItems.size(), 3u) << "the power-snooker set is dropped";
    EXPECT_EQ(data.ChallengeItems[0].ChallengeIndex, 3);
    EXPECT_EQ(data.ChallengeItems[1].ChallengeIndex, 1);
    EXPECT_EQ(data.ChallengeItems[2].ChallengeIndex, 6);
    EXPECT_FALSE(data.ChallengeItems[2].Steps) << "a set without steps stays listed";
    const StepList& steps = *data.ChallengeItems[0].Steps;
    // After sorting, a step's position equals its StepIndex, which is what lets a position be used
    // to pick a level below.
    for (size_t k = 0; k < steps.size(); ++k) EXPECT_EQ(steps[k]->StepIndex, static_cast<int>(k));

    // Position 2 is the last of three steps, so there is no next one. The step is compared by
    // pointer: the game data shares the step with the list and makes no copy.
    const ChallengeGameData game(steps, 2, QuendraService::ChallengeItemType::Korvel);
    EXPECT_EQ(game.Step, steps[2]);
    EXPECT_EQ(game.CurrentStep(), steps[2].get());
    EXPECT_FALSE(game.HasNextStep());
}

// Each bad step sits between good steps 0 and 1 of set 1, with set 3 behind it, so a reader that
// gave up at the first error would lose levels that the checks count. Most bad steps also claim
// index 1, the same as the good step that follows them.
TEST(ChallengeDocument, BadLevelsAreRefusedOneByOneAndTheRestLoads) {
    const std::string e = "EightBallChallengeStepData";
    struct Case {
        const char* what;
        std::string step;
    } cases[] = {
        {"unknown type", Step(1, 1, "RouletteStepData")},
        {"missing time limit",
         [&] {
             std::string s = Step(1, 1, e);
             // 15 is the length of the removed text, its trailing comma included, so the rest
             // stays valid JSON. If Step() ever writes the limit differently, find() returns npos
             // and replace() throws instead of quietly testing a good step.
             s.replace(s.find(R"("TimeLimit":30,)"), 15, "");
             return s;
         }()},
        {"missing shot limit", Step(1, 1, e, "")},
        {"requirement without its type",
         [&] {
             std::string s = Step(1, 1, e);
             // Only the three-stars requirement has type 1, so this text occurs once. The 34
             // characters include the leading comma.
             s.replace(s.find(R"(,"ChallengeScoreRequirementType":1)"), 34, "");
             return s;
         }()},
        {"ball the table lacks",
         Step(1, 1, e, R"(,"MaximumAttempts":3)", R"({"0":{"X":0,"Y":0,"Z":0},"16":{"X":1,"Y":0,"Z":0}})")},
        {"ball id not a number",
         Step(1, 1, e, R"(,"MaximumAttempts":3)", R"({"0":{"X":0,"Y":0,"Z":0},"one":{"X":1,"Y":0,"Z":0}})")},
        {"no cue ball", Step(1, 1, e, R"(,"MaximumAttempts":3)", R"({"1":{"X":1,"Y":0,"Z":0}})")},
        {"spot off the table",
         Step(1, 1, e, R"(,"MaximumAttempts":3)", R"({"0":{"X":0,"Y":0,"Z":0},"1":{"X":99,"Y":0,"Z":0}})")},
        {"step of another set", Step(3, 1, e)},
    };
    // Stands in for the real table check: of all the spots used here only the one at X 99 fails
    // it, so the other cases must be refused for their own reasons.
    const auto fits = [](GameType, int, Vector3 p) { return p.x < 50; };
    for (const Case& c : cases) {
        // Names the failing case in the output, as the checks below are the same for all of them.
        SCOPED_TRACE(c.what);
        const std::string doc = Document(Set(1, "0", Step(1, 0, e) + "," + c.step + "," + Step(1, 1, e)) + "," +
                                         Set(3, "0", Step(3, 0, e)));
        const ChallengeData data = ChallengeDataReader::ReadChallengeData(doc, fits);
        // Two sets must remain even though one holds a bad level: the level is refused without
        // taking its set along.
        ASSERT_EQ(data.ChallengeItems.size(), 2u);
        const StepList& steps = *data.ChallengeItems[0].Steps;
        ASSERT_EQ(steps.size(), 2u) << "only the bad level goes";
        // Shows that the survivor at position 1 is the good step and not the bad one, for instance
        // the one written without a shot limit.
        EXPECT_EQ(static_cast<const EightBallChallengeStepData&>(*steps[1]).MaximumAttempts, 3);
        // In the last case the stray step names set 3 while standing in set 1. It is dropped and
        // not moved over, so set 3 still has its single step.
        EXPECT_EQ(data.ChallengeItems[1].Steps->size(), 1u);
    }
    // Text that does not parse, or a set list that is not an array, gives an empty result and no
    // exception.
    EXPECT_TRUE(ChallengeDataReader::ReadChallengeData("{not json").ChallengeItems.empty());
    EXPECT_TRUE(ChallengeDataReader::ReadChallengeData(R"({"ChallengeItems":5})").ChallengeItems.empty());
    // Indices 0 and 2 are given and 1 is missing, so only step 0 is kept.
    EXPECT_EQ(ChallengeDataReader::ReadChallengeData(Document(Set(1, "0", Step(1, 0, e) + "," + Step(1, 2, e))))
                  .ChallengeItems[0]
                  .Steps->size(),
              1u)
        << "a level after a gap cannot be reached";
}

// The two sets differ on purpose: one has a fixed table and a full snooker step, the other no
// table and an eight-ball step with default requirements and a single ball, so optional and
// default values make the trip too.
TEST(ChallengeDocument, WrittenDocumentCarriesTypeNamesAndReadsBackTheSame) {
    ChallengeData data;
    ChallengeItemData set;
    set.ChallengeIndex = 4;
    set.FixedGameType = GameType::Snooker;
    ChallengeStepData base(4, 0, 45, {{0, {-10, 0.26f, 1}}, {1, {3, 0.26f, -2}}, {16, {15, 0.26f, 0}}},
                           {20, 2, ChallengeScoreRequirementTypeEnum::And},
                           {5, 1, ChallengeScoreRequirementTypeEnum::Or});
    set.Steps = StepList{std::make_shared<SnookerChallengeStepData>(base, 8, 4)};
    data.ChallengeItems.push_back(set);
    data.ChallengeItems.push_back(
        {1, std::nullopt,
         StepList{std::make_shared<EightBallChallengeStepData>(ChallengeStepData(1, 0, 10, {{0, {}}}, {}, {}), 2)}});
    const std::string text = ChallengeDataReader::Write(data);
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the type name.
    EXPECT_EQ(text.rfind(R"({"$type":"Quendra.UI.ChallengeData, Quendra")", 0), 0u);
    EXPECT_NE(text.find(R"("FixedGameType":null)"), std::string::npos);
    const ChallengeData back = ChallengeDataReader::ReadChallengeData(text);
    ASSERT_EQ(back.ChallengeItems.size(), 2u);
    // Comparing the two texts covers every member the writer puts out, without comparing the steps
    // field by field.
    EXPECT_EQ(ChallengeDataReader::Write(back), text);
}

TEST(ChallengeDocument, IdentifierRoundTripsWithoutTypeNames) {
    const ChallengeIdentifier id(1, 4);
    EXPECT_EQ(id.ToJson(), R"({"ChallengeIndex":1,"StepIndex":4})");
    const auto back = ChallengeIdentifier::FromJson(id.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->StepIndex, 4);
    // The set index is a string and the step index is absent; the result is empty, not an
    // identifier with defaults.
    EXPECT_FALSE(ChallengeIdentifier::FromJson(R"({"ChallengeIndex":"1"})"));
}

} // namespace
} // namespace Quendra::UI

namespace Quendra::UI {
namespace {

TEST(ChallengeEditorFile, ASavedStepIsReadBackByTheGameAsItsSetsKind) {
    // The process id keeps test runs going on at the same time out of each other's folder; the
    // removal below clears what an earlier run may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("challenge_editor_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ChallengeEditor editor(folder);
    editor.LoadChallengeData();
    EXPECT_TRUE(editor.Data().ChallengeItems.empty()) << "no file yet";
    ChallengeEditor::StepForm form;
    form.StepIndex = 7; // past the end: appended as step 0
    form.TimeLimit = 40;
    form.TargetScore = 9;
    form.MaximumAttempts = 4;
    form.ThreeStars = {25, 2, ChallengeScoreRequirementTypeEnum::And};
    form.Balls = {{0, {-5, 0.26f, 0}}, {1, {5, 0.26f, 1}}, {16, {8, 0.26f, -1}}};
    ASSERT_TRUE(editor.SaveStep(QuendraService::ChallengeItemType::Snooker, form));
    form.StepIndex = 0;
    form.TargetScore = 8; // replaces step 0
    ASSERT_TRUE(editor.SaveStep(QuendraService::ChallengeItemType::Snooker, form));
    // The carom set has no steps yet, so index 1 is past its end and the step is stored as 0, as
    // checked below. The form is reused, so fields not set again keep their snooker values.
    form.StepIndex = 1;
    form.TargetScoreStreak = 2;
    form.Balls = {{0, {-5, 0.3f, 0}}, {1, {5, 0.3f, 1}}, {2, {5, 0.3f, 2}}};
    ASSERT_TRUE(editor.SaveStep(QuendraService::ChallengeItemType::Carom, form));

    const ChallengeData read = ChallengeDataReader::ReadChallengeData(editor.ReadChallengeDataFile());
    ASSERT_EQ(read.ChallengeItems.size(), 2u);
    ASSERT_EQ(read.ChallengeItems[0].Steps->size(), 1u);
    // A dynamic_cast to a reference throws std::bad_cast on a wrong kind, so the cast itself
    // checks that the set's table chose the step's type.
    const auto& snooker = dynamic_cast<const SnookerChallengeStepData&>(*(*read.ChallengeItems[0].Steps)[0]);
    EXPECT_EQ(snooker.TargetScore, 8);
    EXPECT_EQ(snooker.ThreeStarsRequirement.ChallengeScoreRequirementType, ChallengeScoreRequirementTypeEnum::And);
    EXPECT_EQ(snooker.BallPositions.size(), 3u);
    const auto& carom = dynamic_cast<const PocketlessChallengeStepData&>(*(*read.ChallengeItems[1].Steps)[0]);
    EXPECT_EQ(carom.StepIndex, 0);
    EXPECT_EQ(carom.TargetScoreStreak, 2);

    // The parent folders do not exist and the editor does not create them: writing reports false
    // and reading gives empty text.
    const ChallengeEditor nowhere(folder / "missing" / "deeper");
    EXPECT_FALSE(nowhere.WriteToChallengeDataFile("{}"));
    EXPECT_TRUE(nowhere.ReadChallengeDataFile().empty());
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Quendra::UI
