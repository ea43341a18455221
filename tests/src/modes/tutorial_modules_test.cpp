// The tutorial modules: the shipped steps, a bad document refused step by step, the module transitions,
// and the flags the game service returns for a completed and a skipped module.
#include <gtest/gtest.h>

#include <memory>
#include "content/tutorial/built_in_tutorial.h"
#include "modes/tutorial_manager.h"
#include "tests/src/web/login/web_client_fixture.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

using QuendraService::GameType;
using QuendraService::TutorialState;

// The six module flags, one bit for each module from 4 for module 1 to 128 for module 6, 252
// together.
constexpr auto kAllDue = static_cast<TutorialState>(4 | 8 | 16 | 32 | 64 | 128);

TEST(TutorialSteps, TheShippedModulesHoldEveryStepTheyStartAndAdvanceTo) {
    const auto modules = BuiltInTutorial::Modules();
    // Module id to the least number of steps it must hold. Sizes are compared with at-least, so a
    // module may grow without breaking the test.
    const std::map<int, std::size_t> least{{1, 5}, {2, 6}, {3, 7}, {4, 2}, {5, 2}, {6, 2}};
    for (const auto& [id, count] : least) {
        ASSERT_TRUE(modules.count(id)) << "module " << id;
        EXPECT_GE(modules.at(id).size(), count) << "module " << id;
    }
}

TEST(TutorialSteps, ABadStepIsRefusedAndTheRestLoads) {
    // Steps are judged in document order, and each needs its predecessor already loaded. Step 3 of
    // module 1 is refused because no step 2 has been accepted at that point, although a good step
    // 2 follows; otherwise module 1 would end with three steps. Flag 8 belongs to module 2, and
    // the bare string is no step object.
    const auto modules = TutorialStepReader::Read(R"([
        {"ModuleId":1,"StepId":1,"TutorialState":4,"InformationTextKey":"ID_TutorialModule1Step1"},
        {"ModuleId":7,"StepId":1,"TutorialState":4},
        {"ModuleId":1,"TutorialState":4},
        {"ModuleId":1,"StepId":2,"TutorialState":8},
        {"ModuleId":1,"StepId":2,"TutorialState":4,"InformationTextPosition":9},
        {"ModuleId":1,"StepId":3,"TutorialState":4},
        "step",
        {"ModuleId":1,"StepId":2,"TutorialState":4,"InformationTextPosition":2},
        {"ModuleId":2,"StepId":1,"TutorialState":8}
    ])");
    ASSERT_EQ(modules.size(), 2u);
    ASSERT_EQ(modules.at(1).size(), 2u) << "unknown module, missing step, wrong flag, bad position, a gap";
    // Position 2 identifies the later, good entry for step 2, so the refused one with position 9
    // left nothing behind.
    EXPECT_EQ(modules.at(1)[1].InformationTextPosition, TextPosition::Bottom);
    EXPECT_EQ(modules.at(1)[0].InformationTextKey, "ID_TutorialModule1Step1");
    EXPECT_TRUE(TutorialStepReader::Read("{").empty());
}

struct TutorialModulesTest : ::testing::Test {
    std::unique_ptr<TutorialManager> manager;
    std::shared_ptr<QuendraService::UserData> user = std::make_shared<QuendraService::UserData>();
    bool inTournament = false;

    // Some tests call this again by hand inside a loop to get a new manager with all flags due.
    // The two static flags outlive a manager, so they are reset here; inTournament and the user's
    // skip mark are not.
    void SetUp() override {
        manager = std::make_unique<TutorialManager>();
        ILoadingWebClient::IsOfflineModeEnabled = false;
        TutorialManager::StartModule2 = false;
        user->TutorialState = kAllDue;
        manager->LoadSteps(BuiltInTutorial::TutorialData());
        manager->IsPlayerInTournament = [this](GameType game) { return inTournament && game == GameType::Snooker; };
    }
    void Bind(bool guest = false) { manager->BindAccount(user, guest, nullptr); }
    std::pair<int, int> At() const {
        const TutorialStep* step = manager->CurrentTutorialStep();
        return step ? std::pair{step->ModuleId, step->StepId} : std::pair{0, 0};
    }
    // Compares the step number alone, so stepId must lie in the current module. A failed assertion
    // returns from this helper and not from the test, which goes on to its next check.
    void AdvanceTo(int stepId) {
        while (At().second < stepId) ASSERT_TRUE(manager->NextStep());
    }
};

TEST_F(TutorialModulesTest, ModuleOneRunsToItsLastStepAndHandsOverToModuleTwo) {
    for (bool tournament : {false, true}) {
        SCOPED_TRACE(tournament);
        inTournament = tournament;
        SetUp();
        Bind();
        ASSERT_TRUE(manager->ControlAndStartTutorialModule(TutorialState::Module1));
        EXPECT_TRUE(manager->RookiePackNeedsToSee);
        EXPECT_EQ(At(), (std::pair{1, 1}));
        EXPECT_FALSE(manager->ControlAndStartTutorialModule(TutorialState::Module3)) << "one module at a time";
        AdvanceTo(5);
        EXPECT_FALSE(manager->NextStep());
        EXPECT_FALSE(manager->IsModuleActive());
        // The handover already moves the current step to module 2's start while no module is
        // active: (2, 2) normally, (2, 3) for a tournament player.
        EXPECT_EQ(At(), (std::pair{2, tournament ? 3 : 2})) << "tournament progress skips the tier step";
    }
}

TEST_F(TutorialModulesTest, EachModuleStartsAtItsStartStepOnlyWhileDueAndOnline) {
    // 8 | 64 leaves modules 2 and 5 due and module 1 not.
    user->TutorialState = static_cast<TutorialState>(8 | 64);
    Bind();
    EXPECT_FALSE(manager->ControlAndStartTutorialModule(TutorialState::Module1)) << "not due";
    // Module 2 is due here, so being offline is the one reason left to refuse it; the same call
    // succeeds once the flag is cleared.
    ILoadingWebClient::IsOfflineModeEnabled = true;
    EXPECT_FALSE(manager->ControlAndStartTutorialModule(TutorialState::Module2)) << "offline";
    ILoadingWebClient::IsOfflineModeEnabled = false;
    ASSERT_TRUE(manager->ControlAndStartTutorialModule(TutorialState::Module2));
    EXPECT_EQ(At(), (std::pair{2, 2}));
    EXPECT_TRUE(manager->IsTutorialActive(2, 2));
    EXPECT_FALSE(manager->IsTutorialActive(3));
    manager->IsPlayerConnectionEnded();
    EXPECT_FALSE(manager->IsModuleActive());
}

TEST_F(TutorialModulesTest, ChallengesAndMiniGamesEndAtStepOneExceptForGuests) {
    for (bool guest : {false, true})
        for (TutorialState flag : {TutorialState::Module5, TutorialState::Module6}) {
            SCOPED_TRACE(std::to_string(guest) + " " + std::to_string(static_cast<int>(flag)));
            SetUp();
            Bind(guest);
            ASSERT_TRUE(manager->ControlAndStartTutorialModule(flag));
            // Both modules hold at least two steps, so the end at step 1 comes from the account
            // not being a guest and not from running out of steps.
            EXPECT_EQ(manager->NextStep(), guest);
            EXPECT_EQ(manager->IsModuleActive(), guest);
            EXPECT_FALSE(manager->IsNextModuleAvailable());
        }
}

TEST_F(TutorialModulesTest, AnAccountThatSkippedBeforeEndsModulesTwoAndThreeEarly) {
    user->IsTutorialSkipped = true;
    user->TutorialState = static_cast<TutorialState>(8 | 16);
    Bind();
    ASSERT_TRUE(manager->ControlAndStartTutorialModule(TutorialState::Module2));
    // Module 2 starts at step 2 and holds at least six steps, so the refusal after step 5 comes
    // from the earlier skip and not from the module's natural end.
    AdvanceTo(5);
    EXPECT_FALSE(manager->NextStep()) << "ends at (2, 5)";
    EXPECT_EQ(At(), (std::pair{3, 1})) << "the next module's start step is current";
    EXPECT_TRUE(manager->IsTutorialSkippedForNextModule());
}

TEST_F(TutorialModulesTest, ModuleTwoAloneIsShownFromModuleOnesLastStep) {
    user->TutorialState = TutorialState::Module2;
    Bind();
    // With module 2 as the sole flag this raises the static StartModule2. The skip call below
    // clears it and opens the popup on (1, 5), though module 1 is not due.
    manager->CheckDirectStartModule2();
    ASSERT_TRUE(TutorialManager::StartModule2);
    bool opened = false;
    const EventConnection popupVisibilityChangedListener =
        manager->PopupVisibilityChanged.Add([&](bool open) { opened = open; });
    manager->Module1To2DirectStartOnSkip();
    EXPECT_FALSE(TutorialManager::StartModule2);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(manager->IsTutorialActive(1, 5));
}

TEST(TutorialFlags, ModuleIdsAndFollowingFlags) {
    EXPECT_EQ(TutorialManager::ModuleIdOf(TutorialState::Module1), 1);
    EXPECT_EQ(TutorialManager::ModuleIdOf(TutorialState::Module6), 6);
    EXPECT_EQ(TutorialManager::ModuleIdOf(TutorialState::SkippedAll), 0);
    // 12 is 4 | 8, two flags at once, which names no single module and gives 0.
    EXPECT_EQ(TutorialManager::ModuleIdOf(static_cast<TutorialState>(12)), 0);
    EXPECT_EQ(TutorialManager::NextFlag(5), TutorialState::Module6);
    EXPECT_EQ(TutorialManager::NextFlag(6), TutorialState::Module1);
    EXPECT_TRUE(TutorialManager::IsDue(static_cast<TutorialState>(12), TutorialState::Module2));
    EXPECT_FALSE(TutorialManager::IsDue(TutorialState::Module1, TutorialState::Module2));
}

// Against the real service: a completed module and a skip come back as the account's new flags.
struct TutorialServiceTest : WebClientFixture {};

TEST_F(TutorialServiceTest, CompletedAndSkippedModulesAreNoLongerDue) {
    web->InitLoginProvider(QuendraService::LoginProvider::Guest);
    ASSERT_TRUE(StepUntil([&] { return LoggedIn(*web); }));
    // This record is kept and watched below, so the service's replies have to be applied to the
    // same object for the waits to end.
    auto user = web->PlayerData->UserData;
    ASSERT_EQ(user->TutorialState, kAllDue) << "a fresh account has every module due";
    TutorialManager manager;
    manager.Initialize(web, BuiltInTutorial::TutorialData());
    ASSERT_TRUE(manager.ControlAndStartTutorialModule(TutorialState::Module1));
    while (manager.CurrentTutorialStep()->StepId < 5) ASSERT_TRUE(manager.NextStep());
    manager.ControlIsTutorialFinished();
    ASSERT_TRUE(StepUntil([&] { return user->TutorialState != kAllDue; }));
    EXPECT_EQ(static_cast<int>(user->TutorialState), 8 | 16 | 32 | 64 | 128);
    manager.SkipTutorial();
    // The reply arrives on a later step, so the skip mark is awaited before the flags are read:
    // 248 less module 2's 8 is 240.
    ASSERT_TRUE(StepUntil([&] { return user->IsTutorialSkipped; }));
    EXPECT_EQ(static_cast<int>(user->TutorialState), 16 | 32 | 64 | 128) << "skipping at (1, 5) skips module 2";
    EXPECT_FALSE(manager.IsModuleActive());
}

} // namespace
} // namespace Quendra
