// The lobby's challenge pages on the shipped levels, offline unless a case says otherwise: which levels
// are read, the resume hint, the step list's states, the ticket rule on entering a step, the star bar and
// the milestones, and the way back from a challenge match.
#include <gtest/gtest.h>

#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "frame/input/game_pad_adapter.h"
#include "frame/input/korvel_button.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "modes/challenge_panels/challange_steps_panel.h"
#include "modes/challenge_panels/challenge_progress_bar.h"
#include "modes/challenge_panels/challenge_rewards_panel.h"
#include "modes/challenge_panels/challenge_rewards_scroll_item_adapter.h"
#include "modes/challenge_panels/challenge_scroll_item_adapter.h"
#include "modes/challenge_panels/challenges_panel.h"
#include "modes/challenges/challenge_identifier.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using P = PanelType;
using QuendraService::ChallengeItemType;
using QuendraService::ChallengeProgress;

// Steps are counted from zero here, while the pages show them from one: step 0 with 2 stars is the
// record that makes a card say "Step 2", the one to play next.
ChallengeProgress Progress(ChallengeItemType set, int step, int stars) {
    ChallengeProgress p;
    p.ChallengeItemType = set;
    p.ChallengeStep = step;
    p.StepScore = static_cast<std::uint8_t>(stars);
    return p;
}

// A lobby running on its own engine with a made-up player. Tests call Build themselves rather than
// getting it from SetUp, since some need no lobby and one has to change the entry state first. The
// raw pointers refer to components that live in the engine's scenes.
struct ChallengePanels : ::testing::Test {
    Engine engine;
    // Declared after the engine, so it is constructed later and destroyed earlier than the engine
    // it refers to.
    EngineScope engineCurrent{engine};
    LobbyManager* lobby = nullptr;
    WebApiConnection* web = nullptr;
    // Raised by the callback of the registered match scene, so a test can tell whether a step was
    // entered without building a real match.
    int matchLoads = 0;
    // Read by Build, so a change made after that call has no effect on the lobby.
    NewLobbyInitState entry = NewLobbyInitState::FirstTime;

    void Build() {
        WebApiConnection::IsOfflineModeEnabled = true;
        LoadingScene::LoadBuiltInLanguage();
        GameObject* webObject = GameObject::Create("WebConnection");
        // Keeps the connection and its player data alive when the match scene replaces the lobby,
        // so tests can still read tickets and match data through web afterwards.
        Object::DontDestroyOnLoad(webObject);
        web = webObject->AddComponent<WebApiConnection>();
        web->PlayerData = std::make_shared<PlayerData>();
        web->PlayerData->UserData = std::make_shared<QuendraService::UserData>();
        // Both lists are optional values. Engaging them empty gives a player who owns and has
        // played nothing, and lets GiveTickets append without a check.
        web->PlayerData->UserData->UserItems.emplace();
        web->PlayerData->UserData->ChallengeProgress.emplace();
        // The entry state is set before the lobby scene is loaded, because the lobby picks its
        // opening page from it.
        web->LobbyInitState = entry;
        web->LobbyInitStateChallengeType = ChallengeItemType::Snooker;
        SceneManager::RegisterScene(1, "Lobby", [this](Scene) { lobby = LobbyScene::Build(); });
        SceneManager::RegisterScene(LobbyManager::MATCH_SCENE_INDEX, "Match", [this](Scene) { ++matchLoads; });
        SceneManager::LoadScene(1);
        Frames(2);
        ASSERT_TRUE(lobby);
    }
    // The settings store is shared by the tests in the process, so a ticket count left by an
    // earlier case would spoil the checks that expect 0 or 1.
    void SetUp() override { SettingsStore::Shared().DeleteKey("TicketsConsumed"); }
    // The offline flag is static and some cases switch it in mid-test, so it is put back for
    // whatever runs next.
    void TearDown() override { WebApiConnection::IsOfflineModeEnabled = false; }
    // Advances the engine by n steps of a sixtieth of a second: 40 frames are two thirds of a
    // second and 90 are one and a half.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    QuendraService::UserData& User() { return *web->PlayerData->UserData; }
    // Adds one inventory entry holding the given amount, so GiveTickets(2) is a single item with a
    // count of two. Build must have run, as it creates the list.
    void GiveTickets(int amount) {
        QuendraService::ItemData ticket(Guid(), QuendraService::ItemClassType::Ticket, "Ticket", "", 0, 0, 0, 0, 0, "",
                                        std::nullopt, QuendraService::ItemRarityType::Undefined);
        User().UserItems->push_back(QuendraService::UserItemData(ticket, std::nullopt, amount, false, std::nullopt));
    }
    ChallengesPanel* Sets() { return dynamic_cast<ChallengesPanel*>(lobby->GetPanel(P::Challenges)); }
    ChallangeStepsPanel* Steps() { return dynamic_cast<ChallangeStepsPanel*>(lobby->GetPanel(P::ChallangeSteps)); }
    // Progress has to be in place before this call, since the page takes its steps' states from
    // the player's data when it opens.
    void OpenSet(ChallengeItemType set) {
        lobby->GoToChallangeStepsPanel(set);
        Frames(40);
    }
};

// Reads the levels four times on one page, changing only the flag or the downloaded text between
// reads, to show that each read decides its source afresh.
TEST_F(ChallengePanels, TheDownloadedLevelsAreReadOnlineAndTheShippedOnesOffline) {
    Build();
    ChallengesPanel* sets = Sets();
    const size_t shipped = sets->ChallengeData.size();
    ASSERT_GE(shipped, 5u) << "every game with rules has a set";
    // Two sets with no steps: a count of 2 cannot be mistaken for the shipped levels, of which
    // there are at least five, and index 100 belongs to no known set.
    web->DownloadedChallengeData =
        R"({"ChallengeItems":[{"ChallengeIndex":100,"FixedGameType":0,"Steps":[]},{"ChallengeIndex":2,"Steps":[]}]})";
    sets->ReadChallengeData();
    EXPECT_EQ(sets->ChallengeData.size(), shipped) << "offline the shipped levels stay";
    WebApiConnection::IsOfflineModeEnabled = false;
    sets->ReadChallengeData();
    ASSERT_EQ(sets->ChallengeData.size(), 2u);
    EXPECT_EQ(sets->ChallengeData[0].ChallengeIndex, 100) << "an unknown set index stays";
    web->DownloadedChallengeData.clear();
    sets->ReadChallengeData();
    EXPECT_EQ(sets->ChallengeData.size(), shipped) << "an empty download falls back to the shipped text";
}

TEST_F(ChallengePanels, TheResumeHintNamesTheStepAfterTheLastScoredOne) {
    Build();
    const auto& sets = Sets()->ChallengeData;
    // Set index 1 is Zuhmel, the set used in the cases below. Its length is taken from the shipped
    // levels, so the last-step case follows them if they change.
    const int count = static_cast<int>(Sets()->FindSet(1)->Steps->size());
    struct Case {
        std::vector<ChallengeProgress> Progress;
        std::optional<int> Resume;
    };
    // The hint is the highest step with stars, plus one for the next step and one for counting
    // from one. Steps 4 and 1 in that order give 4 + 2 = 6, so the order of the records does not
    // matter. Step 3 with no stars is passed over, leaving 0 + 2 = 2. Another set's record, or a
    // scored last step, gives no hint.
    const Case cases[] = {
        {{}, std::nullopt},
        {{Progress(ChallengeItemType::Zuhmel, 0, 2)}, 2},
        {{Progress(ChallengeItemType::Zuhmel, 0, 2), Progress(ChallengeItemType::Zuhmel, 3, 0)}, 2},
        {{Progress(ChallengeItemType::Zuhmel, 4, 1), Progress(ChallengeItemType::Zuhmel, 1, 3)}, 6},
        {{Progress(ChallengeItemType::Quorlin, 5, 3)}, std::nullopt},
        {{Progress(ChallengeItemType::Zuhmel, count - 1, 1)}, std::nullopt},
    };
    for (const Case& c : cases) {
        User().ChallengeProgress = c.Progress;
        EXPECT_EQ(ChallengesPanel::ResumeStepNumber(User(), sets, ChallengeItemType::Zuhmel), c.Resume)
            << ::testing::PrintToString(c.Progress.size());
    }
    // The page shows it on the set's card.
    User().ChallengeProgress = {Progress(ChallengeItemType::Zuhmel, 0, 2)};
    // The progress is set before the page opens, so that its cards are filled from it.
    lobby->GoToPanel(P::Challenges);
    Frames(40);
    for (const auto& button : Sets()->SetButtons) {
        if (button.Set != ChallengeItemType::Zuhmel) continue;
        EXPECT_TRUE(button.ResumeContainer->ActiveSelf());
        EXPECT_EQ(button.InfoText->GetText(), "Step 2");
        // Offline the pad reaches the ticket information but not the profile.
        const auto* pad = button.Button->GetGameObject()->GetComponent<GamePadAdapter>();
        ASSERT_NE(pad, nullptr);
        EXPECT_TRUE(pad->GamePadMappedActions.count(GamePadActionType::Menu));
        EXPECT_FALSE(pad->GamePadMappedActions.count(GamePadActionType::L3));
    }
}

// Checks the models alone against several histories first, then one history on the opened page,
// where the cells add their own rules on top of the models.
TEST_F(ChallengePanels, TheStepListMarksCompletedCurrentAndLockedSteps) {
    Build();
    const UI::ChallengeItemData& set = *Sets()->FindSet(1);
    const int count = static_cast<int>(set.Steps->size());
    struct Case {
        std::vector<ChallengeProgress> Progress;
        int Current;
    };
    std::vector<ChallengeProgress> all;
    for (int i = 0; i < count; ++i) all.push_back(Progress(ChallengeItemType::Zuhmel, i, 3));
    // The current step is the one after the last record: records for 0 and 1 give 2. Unlike the
    // resume hint, a record with no stars moves it on. With every step recorded it stays on the
    // last, count - 1, instead of running past the end.
    const Case cases[] = {
        {{}, 0},
        {{Progress(ChallengeItemType::Zuhmel, 0, 3), Progress(ChallengeItemType::Zuhmel, 1, 1)}, 2},
        // A record without stars still counts as completed.
        {{Progress(ChallengeItemType::Zuhmel, 0, 0)}, 1},
        {{Progress(ChallengeItemType::Quorlin, 0, 3)}, 0},
        {all, count - 1},
    };
    for (const Case& c : cases) {
        User().ChallengeProgress = c.Progress;
        // Starts at -1, which is no valid step, so the comparison below shows that BuildModels
        // wrote the result.
        int current = -1;
        const auto models = ChallengeScrollItemAdapter::BuildModels(set, &User(), current);
        ASSERT_EQ(static_cast<int>(models.size()), count);
        EXPECT_EQ(current, c.Current);
        for (int i = 0; i < count; ++i) {
            const auto& m = models[static_cast<size_t>(i)];
            EXPECT_EQ(m.currentLevel, i == c.Current) << i;
            // In the model a step is locked exactly when it has no record, and that includes a
            // current step not yet played. The cell on the page is what opens the current one, as
            // checked further down.
            EXPECT_EQ(m.mIsLocked, !m.RelatedChallengeProgress) << i;
            EXPECT_EQ(m.mPos, i % 2 == 0 ? ChallengeScrollItemAdapter::ChallangeStepPosition::down
                                         : ChallengeScrollItemAdapter::ChallangeStepPosition::up);
        }
    }
    // On the page: the first step scored, the second current with its ticket, the third locked.
    User().ChallengeProgress = {Progress(ChallengeItemType::Zuhmel, 0, 2)};
    OpenSet(ChallengeItemType::Zuhmel);
    auto* list = Steps()->ScrollAdapter->GetAdapter();
    ASSERT_NE(list, nullptr);
    auto* done = list->GetItemViewsHolderIfVisible(0);
    auto* current = list->GetItemViewsHolderIfVisible(1);
    auto* locked = list->GetItemViewsHolderIfVisible(2);
    // Cells exist only for steps in view, so all three are checked before any of them is
    // dereferenced.
    ASSERT_TRUE(done && current && locked);
    EXPECT_TRUE(done->mIsPlayed);
    EXPECT_TRUE(done->PlayIconImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(done->StepUnlocked->ActiveSelf());
    EXPECT_FALSE(current->mIsLocked);
    EXPECT_TRUE(current->StepUnlocked->ActiveSelf());
    EXPECT_EQ(current->MaxAttempText->GetText(), "x1");
    EXPECT_TRUE(current->RightProfileContainer->ActiveSelf());
    EXPECT_TRUE(locked->mIsLocked);
    EXPECT_FALSE(locked->StarImages[0]->GetGameObject()->ActiveSelf());
    // Despite its name this holds the current step, 1, and not the last scored one, which is 0.
    EXPECT_EQ(Steps()->LastPlayedIndex, 1);
    // The total is three stars for each step, so a set of ten steps would read "2/30".
    EXPECT_EQ(Steps()->StarCounter->GetText(), "2/" + std::to_string(3 * count));

    // The player's picture beside the current step, the first one too, covers no card and stays in view.
    for (const auto& progress : {std::vector<ChallengeProgress>{}, User().ChallengeProgress.value()}) {
        // The page is left and opened again for each history, since the new progress has to be in
        // place before the list is built.
        lobby->Back();
        Frames(40);
        // The loop's list holds its own copies of the histories, so overwriting the player's
        // progress here does not change the next round.
        User().ChallengeProgress = progress;
        OpenSet(ChallengeItemType::Zuhmel);
        list = Steps()->ScrollAdapter->GetAdapter();
        // The number of records is also the index of the current step here: none makes step 0
        // current, and one record for step 0 makes it step 1.
        auto* holder = list->GetItemViewsHolderIfVisible(static_cast<int>(progress.size()));
        ASSERT_TRUE(holder && holder->RightProfileContainer->ActiveSelf()) << progress.size();
        const Rect picture = holder->RightProfileContainer->GetComponent<UI::RectTransform>()->CanvasRect();
        const Rect view = Steps()->ScrollAdapter->Params.scrollRect->Viewport()->CanvasRect();
        // The intersection equals the picture only when the picture lies wholly inside the
        // viewport.
        EXPECT_EQ(Rect::Intersect(picture, view), picture) << "step " << progress.size() + 1 << " cuts its picture";
        for (int i = 0; i < count; ++i) {
            auto* cell = list->GetItemViewsHolderIfVisible(i);
            // A step scrolled out of view has no cell, and so nothing the picture could cover.
            if (!cell) continue;
            EXPECT_TRUE(Rect::Intersect(picture, cell->BackgroundImage->GetRectTransform()->CanvasRect()).IsEmpty())
                << "the picture of step " << progress.size() + 1 << " covers step " << i + 1;
        }
    }
}

// Opens the same set twice, first with its pictures and then with some taken away while the page
// is closed, so that the second opening has to cope with the gaps.
TEST_F(ChallengePanels, StepsShowTheirSetsPicturesAndAMissingPictureLeavesItsPlaceEmpty) {
    Build();
    User().ChallengeProgress = {Progress(ChallengeItemType::Quorlin, 0, 1)};
    OpenSet(ChallengeItemType::Quorlin);
    ChallangeStepsPanel& steps = *Steps();
    ASSERT_EQ(steps.QuorlinChallengeIcons.size(), 2u);
    ASSERT_NE(steps.QuorlinChallengeIcons[0], steps.ZuhmelChallengeIcons[0]) << "each set has its own pictures";
    auto* list = steps.ScrollAdapter->GetAdapter();
    ASSERT_NE(list, nullptr);
    auto* done = list->GetItemViewsHolderIfVisible(0);
    // With only step 0 recorded, step 1 is current, which makes step 2 the first locked one.
    auto* locked = list->GetItemViewsHolderIfVisible(2);
    ASSERT_TRUE(done && locked);
    EXPECT_EQ(done->ChallangeIconImage->GetSprite(), steps.QuorlinChallengeIcons[0]);
    EXPECT_EQ(locked->ChallangeIconImage->GetSprite(), steps.LockIcon);
    // The single star earned lights the first place with sprite 1, and the second place gets
    // sprite 0.
    EXPECT_EQ(done->StarImages[0]->GetSprite(), steps.StarSprites[1]);
    EXPECT_EQ(done->StarImages[1]->GetSprite(), steps.StarSprites[0]);
    EXPECT_EQ(steps.ChallengeImageOnUpLeftCorner->GetSprite(), steps.QuorlinChallengeIcons[0]);
    EXPECT_EQ(steps.ChallengeImageOnUpRightCorner->GetSprite(), steps.QuorlinChallengeIcons[1]);
    EXPECT_TRUE(steps.ChallengeImageOnUpRightCorner->Enabled());

    // Without pictures the cells and corners show nothing in their place, not a bare square.
    lobby->Back();
    Frames(40);
    // Two kinds of gap are made: the second icon is no longer in the list at all, while the first
    // is there but null. The left corner and cell 0 meet the null entry, the right corner the
    // short list.
    steps.QuorlinChallengeIcons.resize(1);
    steps.QuorlinChallengeIcons[0] = nullptr;
    steps.LockIcon = nullptr;
    OpenSet(ChallengeItemType::Quorlin);
    list = steps.ScrollAdapter->GetAdapter();
    ASSERT_NE(list, nullptr);
    // Cell 0 would show the set's icon and cell 2 the lock, so the pair covers both sources of a
    // cell's picture.
    for (int i : {0, 2}) {
        auto* cell = list->GetItemViewsHolderIfVisible(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->ChallangeIconImage->Enabled()) << i;
    }
    EXPECT_FALSE(steps.ChallengeImageOnUpLeftCorner->Enabled());
    EXPECT_FALSE(steps.ChallengeImageOnUpRightCorner->Enabled());
}

// The share is the step's index over the last index, so step 3 of 10 gives 3/9 and step 9 gives
// 9/9. Step 0 would give 0 and is raised to 0.05. For a single step the divisor would be 0, and
// the slider is full instead.
TEST_F(ChallengePanels, TheSliderRunsFromAFloorToFull) {
    EXPECT_FLOAT_EQ(ChallangeStepsPanel::SliderValue(0, 10), 0.05f);
    EXPECT_FLOAT_EQ(ChallangeStepsPanel::SliderValue(3, 10), 3.0f / 9.0f);
    EXPECT_FLOAT_EQ(ChallangeStepsPanel::SliderValue(9, 10), 1.0f);
    EXPECT_FLOAT_EQ(ChallangeStepsPanel::SliderValue(0, 1), 1.0f) << "a single step divides by nothing";
}

// The ticket rule at the steps page: a scored step is free, a new one needs a ticket.
TEST_F(ChallengePanels, AScoredStepStartsWithoutATicketAndSpendsNone) {
    Build();
    User().ChallengeProgress = {Progress(ChallengeItemType::Zuhmel, 0, 2)};
    OpenSet(ChallengeItemType::Zuhmel);
    // No ticket, a scored step: it starts and spends nothing.
    Steps()->EnterGameLogic(0, true);
    Frames(90);
    EXPECT_EQ(matchLoads, 1);
    ASSERT_TRUE(web->PlayerData->SoloChallenge);
    EXPECT_EQ(web->PlayerData->SoloChallenge->LastPlayedStepIndex, 0);
    EXPECT_EQ(web->PlayerData->MatchData->MatchType, QuendraService::MatchType::SoloChallenge);
    EXPECT_EQ(SettingsStore::Shared().GetInt("TicketsConsumed", 0), 0);
}

TEST_F(ChallengePanels, ANewStepSpendsOneTicketOnTheWayIntoTheMatch) {
    Build();
    // Two tickets rather than one, so that the remaining 1 tells spending a single ticket from
    // emptying the whole entry.
    GiveTickets(2);
    User().ChallengeProgress = {Progress(ChallengeItemType::Snooker, 0, 2)};
    OpenSet(ChallengeItemType::Snooker);
    Steps()->EnterGameLogic(1, false);
    // Checked before any frame runs, because the lobby pointer must not be used once the match
    // scene has taken over.
    EXPECT_EQ(lobby->SelectedGameType, QuendraService::GameType::Snooker) << "the set's own table";
    // The match scene replaces the lobby.
    Frames(90);
    EXPECT_EQ(matchLoads, 1);
    // Still readable after the scene change, since the player data hangs on the connection that is
    // kept across loads.
    EXPECT_EQ(User().GetUserTicketCount(), 1);
    EXPECT_EQ(SettingsStore::Shared().GetInt("TicketsConsumed", 0), 1) << "kept for the replay";
    EXPECT_EQ(web->PlayerData->SoloChallenge->TheChallengeItemType, ChallengeItemType::Snooker);
}

// Tries to enter twice with an empty inventory, offline and then online. In both rounds no match
// may load, and only the page offered differs.
TEST_F(ChallengePanels, WithoutATicketANewStepOffersTicketsOnlineAndTheConnectionOffline) {
    Build();
    OpenSet(ChallengeItemType::Zuhmel);
    Steps()->EnterGameLogic(0, false);
    Frames(40);
    EXPECT_EQ(matchLoads, 0);
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::MessageBox);
    EXPECT_EQ(lobby->MessageBoxPanel->Description->GetText(), "Go online to get more tickets.");
    // Button 1 of the message box is the choice to stay offline.
    lobby->MessageBoxPanel->GetButton(1)->OnClick.Invoke();
    Frames(40);
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::ChallangeSteps) << "staying offline goes back";

    WebApiConnection::IsOfflineModeEnabled = false;
    // Step 3 instead of 0, so that the stored index checked below cannot be a value that was
    // merely left at zero.
    Steps()->EnterGameLogic(3, false);
    Frames(40);
    EXPECT_EQ(matchLoads, 0);
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::TicketOfferPanel);
    // The refused step is stored along with the offer, so the set and step the player wanted are
    // still known after the ticket page has taken over.
    const auto stored = ChallengeIdentifier::Load();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ChallengeIndex, 1);
    EXPECT_EQ(stored->StepIndex, 3);
}

// Needs no lobby: the milestone rules work on a reply made by hand, and the bar is put together
// from bare elements.
TEST_F(ChallengePanels, MilestonesAreSortedAndClaimedByTheStarsAndTheBarShowsThem) {
    QuendraService::ChallengeRewardResponse reply;
    reply.UserStarCount = 10;
    reply.ChallengeRewardData.emplace();
    // Given out of order on purpose, so the ascending order checked below can only come from
    // SortMilestones.
    for (int stars : {20, 10, 30}) {
        QuendraService::ChallengeRewardData milestone;
        milestone.RequiredStarCount = stars;
        reply.ChallengeRewardData->push_back(milestone);
    }
    // Sorts the reply in place and has to come before Models, which marks the last entry as the
    // final reward.
    ChallengeRewardsPanel::SortMilestones(reply);
    const auto models = ChallengeRewardsScrollItemAdapter::Models(reply);
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[0].RewardItem.RequiredStarCount, 10);
    EXPECT_EQ(models[1].RewardItem.RequiredStarCount, 20);
    // Reaching the number exactly is enough: 10 stars claim the milestone at 10, while the one at
    // 20 is still to come.
    EXPECT_EQ(models[0].State, ChallengeRewardItemState::Claimed);
    EXPECT_EQ(models[1].State, ChallengeRewardItemState::Upcoming);
    EXPECT_FALSE(models[1].IsFinalReward);
    EXPECT_TRUE(models[2].IsFinalReward);

    UI::RectTransform* root = UI::DefaultControls::CreateElement("Bar", nullptr, {600, 40});
    UI::RectTransform* mask = UI::DefaultControls::CreateElement("Mask", root, {600, 40});
    UI::RectTransform* gifts = UI::DefaultControls::CreateElement("Gifts", root, {600, 40});
    auto* bar = root->GetGameObject()->AddComponent<ChallengeProgressBar>();
    bar->MaskRect = Ref<UI::RectTransform>(mask);
    bar->GiftContainer = Ref<UI::RectTransform>(gifts);
    std::vector<UI::RectTransform*> made;
    // Records each gift the bar asks for, in order, so that their widths can be checked. The
    // vector is captured by reference and has to outlive the bar's use of the template.
    bar->GiftTemplate = [&made](UI::RectTransform* parent) {
        made.push_back(UI::DefaultControls::CreateElement("Gift", parent, {0, 40}));
        return made.back();
    };
    // Half of the 60 stars fills half of the 600 units, giving 300. The gift at 20 stars sits at a
    // third, 200, and the one at 60 would end at 600 but is pulled in by the final offset.
    bar->UpdateBar(30, {20, 40, 60}, 60);
    EXPECT_FLOAT_EQ(mask->SizeDelta().x, 300);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_FLOAT_EQ(made[0]->SizeDelta().x, 200);
    EXPECT_FLOAT_EQ(made[2]->SizeDelta().x, 600 - ChallengeProgressBar::FINAL_GIFT_OFFSET);
    made.clear();
    // 90 of 60 stars would be one and a half widths and is capped at one. The first call left the
    // mask 300 wide, so taking the full width from it again would give 300 here and not 600.
    bar->UpdateBar(90, {60}, 60);
    EXPECT_FLOAT_EQ(mask->SizeDelta().x, 600) << "the full width is read once and the share capped";
}

TEST_F(ChallengePanels, AReturnFromAChallengeOpensTheStepsOfItsSet) {
    // Has to precede Build, which hands the entry state to the connection together with Snooker as
    // the set to return to.
    entry = NewLobbyInitState::Challenge;
    Build();
    Frames(40);
    ASSERT_EQ(lobby->CurrentPanel()->PanelType, P::ChallangeSteps);
    EXPECT_EQ(Steps()->ChallengeItemType, ChallengeItemType::Snooker);
    EXPECT_EQ(Steps()->HeaderText->GetText(), "Snooker Challenge");
}

} // namespace
} // namespace Quendra
