// The season, tournament and popup panels in the lobby scene as the game builds it, stepped headless.
#include <limits>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_manager.h"
#include "progression/korvel_pass_rewards.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "frame/localization/localization.h"
#include "platform/ui/text.h"
#include "frame/input/korvel_button.h"
#include "inventory/expired_items_panel.h"
#include "inventory/item_detail_popup_panel.h"
#include "inventory/rookie_pack_panel.h"
#include "inventory/ticket_offer_panel.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "progression/korvel_pass_about_panel.h"
#include "progression/korvel_pass_offer_item.h"
#include "progression/korvel_pass_offer_panel.h"
#include "progression/korvel_pass_season_start_panel.h"
#include "progression/league_information_panel.h"
#include "progression/level_up_panel.h"
#include "progression/lucky_spin_panel.h"
#include "progression/hi_lo_panel.h"
#include "tests/content/progression_panels/mini_game_packs.h"
#include "records/web/high_low_game_response.h"
#include "records/web/mini_games_data.h"
#include "progression/korvel_pass_item_detail.h"
#include "progression/korvel_pass_reward_panel.h"
#include "platform/json/json.h"
#include "records/web/lucky_spin_response.h"
#include "progression/purchase_rank_and_reward_panel.h"
#include "records/web/division_data.h"
#include "records/web/game_data.h"
#include "records/web/season_data.h"
#include "records/web/season_rewards.h"
#include "progression/round_entry_panel.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using P = PanelType;

// Builds the lobby on its own engine with an offline web connection, then walks its panels through
// player actions, service replies and pushes. The base fixture gives the connection, a default
// player record and the lobby; the season fixture derived from it adds reward tables, a rank price
// and a player at rank 7. A test writes its data into the record or hands it to a panel, goes to
// the panel, steps frames until it has settled and reads texts and visibility. The offline flag,
// the language and the stored popup queue outlive a single test.
struct ProgressionPanelsTest : ::testing::Test {
    Engine engine;
    // Must stay below engine: members are built from top to bottom and destroyed in reverse, so
    // the scope never outlasts the engine it refers to.
    EngineScope engineCurrent{engine};
    LobbyManager* lobby = nullptr;
    WebApiConnection* web = nullptr;

    void SetUp() override {
        // Static, so it holds for everything in the process until TearDown clears it. It is set
        // before the connection is created, and requests made while it is on fail.
        WebApiConnection::IsOfflineModeEnabled = true;
        LoadingScene::LoadBuiltInLanguage();
        GameObject* webObject = GameObject::Create("WebConnection");
        // Without this the connection would be destroyed with the scene it was created in when the
        // lobby loads.
        Object::DontDestroyOnLoad(webObject);
        web = webObject->AddComponent<WebApiConnection>();
        web->PlayerData =
            std::make_shared<PlayerData>(QuendraService::UserData(), QuendraService::LoginData(), nullptr);
        SceneManager::RegisterScene(1, "Lobby", [this](Scene) { lobby = LobbyScene::Build(); });
        SceneManager::LoadScene(1);
        Frames(2);
        ASSERT_TRUE(lobby);
    }
    void TearDown() override { WebApiConnection::IsOfflineModeEnabled = false; }
    // A fixed step of 1/60 s, whatever the machine's speed: 60 frames are one second and 120 are
    // two.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // 40 frames are two thirds of a second, the time the tests allow for a page change or a box to
    // finish.
    void Settle() { Frames(40); }
    std::string TextOf(const char* name) { return GameObject::Find(name)->GetComponent<UI::Text>()->GetText(); }
    // The player stands in the tier's round given, and the rounds page is open.
    RoundEntryPanel* OpenRounds(const Model::TournamentTierData& tier, int currentRound) {
        // The tier is copied and becomes the only one, at index 0, so a test must finish changing
        // it before the call. Later changes to the caller's tier do not reach the page.
        web->PlayerData->LoginData->TournamentTierData = std::vector{tier};
        QuendraService::UserTournamentProgressData progress;
        progress.CurrentTierIndex = 0;
        progress.CurrentRoundIndex = currentRound;
        web->PlayerData->AddOrUpdateUserTournamentProgress(progress);
        lobby->GoToPanel(P::RoundEntry);
        Settle();
        return dynamic_cast<RoundEntryPanel*>(lobby->GetPanel(P::RoundEntry));
    }
};

TEST_F(ProgressionPanelsTest, LevelUpsQueuedBeforeTheLobbyShowsThemComeOneAfterAnotherInOrder) {
    UI::PopupQueueManager* queue = lobby->PopupQueue();
    ASSERT_NE(queue, nullptr);
    queue->AddToQueue(P::LevelUpPanel, QuendraNetwork::LevelUpData(4, 7, 12, 40), false);
    // Starts at 7, where the first one ends, so popups in the wrong order would show a wrong old
    // level.
    queue->AddToQueue(P::LevelUpPanel, QuendraNetwork::LevelUpData(7, 8, 3, 43), false);
    lobby->EngagePopupQueue();
    // Five frames, not a full settle: the old level is still on show and must be read before the
    // effect replaces it.
    Frames(5);
    ASSERT_EQ(lobby->CurrentPanel()->PanelType, P::LevelUpPanel);
    EXPECT_EQ(TextOf("LevelText"), "4") << "the old level first";
    EXPECT_EQ(TextOf("UnlockItemTitle"), "You earned 12 stars");
    Settle();
    EXPECT_EQ(TextOf("LevelText"), "7") << "then the level reached, once the effect has played";
    lobby->Back();
    Settle();
    ASSERT_EQ(lobby->CurrentPanel()->PanelType, P::LevelUpPanel);
    Settle();
    EXPECT_EQ(TextOf("LevelText"), "8");
    EXPECT_EQ(TextOf("UnlockItemTitle"), "You earned 3 stars");
    lobby->Back();
    Settle();
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::Main);
    EXPECT_TRUE(queue->IsQueueEmpty());
}

TEST_F(ProgressionPanelsTest, AFailedQuitKeepsTheRoundsAndShowsTheErrorOnceTheBoxHasClosed) {
    Model::TournamentTierData tier;
    tier.Rounds = std::vector<Model::TournamentRoundData>(2);
    auto* rounds = OpenRounds(tier, 0);
    rounds->QuitTournament();
    Settle();
    ASSERT_EQ(lobby->CurrentPanel()->PanelType, P::MessageBox);
    // Offline, the quit request fails: the rounds stay and the error box follows the confirmation box.
    rounds->OnQuitTierResolved();
    Settle();
    Settle();
    EXPECT_FALSE(rounds->IsQuitRequestPending());
    EXPECT_EQ(lobby->PageStack(), (std::vector<PanelType>{P::Main, P::RoundEntry, P::MessageBox}));
    EXPECT_NE(TextOf("Title").find("Error"), std::string::npos);
    // Asks whether a round index is stored, not whether it is non-zero: OpenRounds set it to 0.
    EXPECT_TRUE(web->PlayerData->GetUserTournamentProgress(QuendraService::GameType::EightBall)->CurrentRoundIndex);
}

TEST_F(ProgressionPanelsTest, AWonRoundIsMarkedInThePlayersLanguage) {
    Model::TournamentTierData tier;
    tier.Rounds = std::vector<Model::TournamentRoundData>(3);
    // Set before the page opens so that its texts are made in Thai. The language is global and is
    // put back to English at the end.
    Localization::SetCurrentLanguage("Thai");
    auto* rounds = OpenRounds(tier, 1);
    GameObject* done = rounds->Cells[0].DoneImage.Get();
    ASSERT_TRUE(done && done->ActiveInHierarchy());
    EXPECT_EQ(done->GetComponent<UI::Text>()->GetText(), Localization::Localize("ID_RoundDone"));
    // Needed beside the check above: had the key no translation and come back as it is, both sides
    // would be equal there.
    EXPECT_NE(done->GetComponent<UI::Text>()->GetText(), "ID_RoundDone");
    Localization::SetCurrentLanguage("English");
}

TEST_F(ProgressionPanelsTest, ASkipOneGoldShortOpensTheGoldPopupAndOneThatFailsAtOnceFreesTheRounds) {
    Model::TournamentTierData tier;
    tier.Rounds = std::vector<Model::TournamentRoundData>(3);
    for (std::uint8_t i = 0; i < 3; ++i) (*tier.Rounds)[i].RoundIndex = i;
    (*tier.Rounds)[1].SkipPriceType = QuendraService::PriceType::Gold;
    (*tier.Rounds)[1].SkipAmount = 5;
    web->PlayerData->UserData->Gold = 4;
    auto* rounds = OpenRounds(tier, 0);
    rounds->BetStepItem_SkipClicked((*tier.Rounds)[1]);
    Settle();
    EXPECT_FALSE(rounds->IsRequestPending()) << "nothing is posted";
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::BuyGoldPanel) << "the gold can be bought there";
    lobby->Back();
    Settle();

    // With the exact price the skip is posted; a post that fails before it returns leaves the rounds usable.
    web->PlayerData->UserData->Gold = 5;
    web->GetGameObject()->SetActive(false);
    rounds->BetStepItem_SkipClicked((*tier.Rounds)[1]);
    web->GetGameObject()->SetActive(true);
    // Checked with no frame stepped: the flag has to be cleared within the call itself, even if
    // the failure is reported before the call returns.
    EXPECT_FALSE(rounds->IsRequestPending());
    Settle();
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::MessageBox) << "the generic error";
    EXPECT_EQ(web->PlayerData->GetUserTournamentProgress(QuendraService::GameType::EightBall)->CurrentRoundIndex, 0);
}

TEST_F(ProgressionPanelsTest, PushesBecomeQueuedPopupsAndUnreadableOnesAreDropped) {
    UI::PopupQueueManager* queue = lobby->PopupQueue();
    ASSERT_NE(queue, nullptr);
    // Popups stored earlier would shift the positions checked below.
    queue->PopupQueue.clear();
    web->ReceivePush("OnPlayerLevelUp", R"({"OldLevel":2,"NewLevel":3,"StarsGained":5,"FinalStarAmount":9})");
    web->ReceivePush("OnPlayerDivisionUp", "3");
    web->ReceivePush("OnPlayerLevelUp", "{broken");
    web->ReceivePush("OnTrophyGained",
                     R"({"Name":"RankedChampion","Description":"ID_Champion","EarnedCount":1,"TrophyType":22})");
    // Season ranks: with no table nothing was earned, so no popup.
    web->ReceivePush("OnPlayerRankUp", R"({"OldRank":1,"NewRank":3})");
    // Five pushes came in; the broken one and the rank-up without a table leave three, in order of
    // arrival. Asserted, because the entries are indexed next.
    ASSERT_EQ(queue->PopupQueue.size(), 3u);
    EXPECT_EQ(queue->PopupQueue[0].PanelType, P::LevelUpPanel);
    EXPECT_EQ(queue->PopupQueue[0].LevelUpData->NewLevel(), 3);
    EXPECT_EQ(queue->PopupQueue[1].DivisionId, 3);
    EXPECT_EQ(queue->PopupQueue[2].PanelType, P::TrophyEarnedPanel);
}

// ---- The season pass's panels and the item popups ----

// A spin holds the lobby's blocker until the strip has landed and the prize shows over the spin; one whose
// panel is left before it lands shows nothing over the next page.
TEST_F(ProgressionPanelsTest, ALuckySpinHoldsTheBlockerUntilItLandsAndOneLeftEarlyShowsNothingElsewhere) {
    const QuendraService::LuckySpinPackData pack = SpinPack(4);
    // What earlier tests left in the stored queue is closed first.
    lobby->PopupQueue()->PopupQueue.clear();
    // Each Back closes one popup; the limit of five keeps a queue that never drains from hanging
    // the test.
    for (int i = 0; i < 5 && lobby->PopupQueue()->IsQueueInAction; ++i) {
        lobby->Back();
        Settle();
    }
    lobby->GoToPanel(P::LuckySpin);
    Settle();
    auto* spin = dynamic_cast<LuckySpinPanel*>(lobby->CurrentPanel());
    ASSERT_NE(spin, nullptr);
    // Given to the panel directly instead of through the player's record, so the id in the reply
    // matches this pack.
    spin->SetPack(pack);
    QuendraService::LuckySpinResponse response;
    response.SpinItemId = pack.Items[2].LuckSpinItemId;
    const ResponseResult reply{QuendraService::ResponseCode::Success, Json::Write(response), true};
    GameObject* blocker = lobby->Blocker.Get();
    ASSERT_NE(blocker, nullptr);

    spin->StartSpin();
    spin->OnLuckySpinResponse(reply);
    // 90 frames are 1.5 s, with the strip still moving; 60 more make 2.5 s, by when it has landed.
    // A change of the landing time has to stay between these two marks.
    Frames(90);
    EXPECT_TRUE(blocker->ActiveSelf()) << "still landing";
    EXPECT_EQ(lobby->CurrentPanel(), spin);
    Frames(60);
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::RewardPopup);
    EXPECT_FALSE(blocker->ActiveSelf());
    lobby->Back();
    Settle();

    spin->StartSpin();
    spin->OnLuckySpinResponse(reply);
    // Back comes before any frame is stepped, so the spin is left with its reply already in hand.
    // The 240 frames after it, 4 s, run well past the 2.5 s within which the first spin landed.
    lobby->Back();
    Frames(240);
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::Main);
    EXPECT_TRUE(lobby->PopupQueue()->IsQueueEmpty());
    EXPECT_FALSE(blocker->ActiveSelf());
}

// A high-low request that fails (offline here, at once) leaves the game usable: a failed begin the bet
// column, a failed guess the guesses of the game under way.
TEST_F(ProgressionPanelsTest, AFailedHighLowRequestLeavesTheBetsOrTheGuessesUsable) {
    QuendraService::HighLowData data;
    data.CashOutInterval = 2;
    QuendraService::HighLowPacketData packet;
    packet.EntryPrice = 100;
    packet.HighLowPacketSteps = std::vector<QuendraService::HighLowPacketStepData>(4);
    data.HighLowPackets = {packet};
    web->PlayerData->LoginData->MiniGamesData = QuendraService::MiniGamesData(std::nullopt, data);
    web->PlayerData->UserData->Chips = 500;
    lobby->GoToPanel(P::HiLo);
    Settle();
    auto* hilo = dynamic_cast<HiLoPanel*>(lobby->CurrentPanel());
    ASSERT_NE(hilo, nullptr);
    GameObject* bets = hilo->BetButtonsContainer.Get();
    GameObject* blocker = lobby->Blocker.Get();

    // 0 is the position of the only packet. Its price of 100 is within the 500 chips, so it is the
    // request that fails and not a check before it.
    hilo->StartGame(0);
    Frames(120);
    EXPECT_TRUE(bets->ActiveSelf()) << "the bets again";
    EXPECT_FALSE(blocker->ActiveSelf());

    // A game the service started, then a guess that fails: the guesses come back.
    QuendraService::HighLowGameResponse start;
    start.BallId = 7;
    start.GameState = QuendraService::HighLowGameState::Start;
    start.FinalChips = 400;
    // The reply is handed in directly and the scroll's time-out is called by hand, so the game
    // starts though no request can succeed offline.
    hilo->OnHighLowGameResponse({QuendraService::ResponseCode::Success, Json::Write(start), true});
    hilo->OnScrollLoopTimeOut();
    Frames(120);
    ASSERT_EQ(hilo->ShownState(), QuendraService::HighLowGameState::Start);
    ASSERT_TRUE(hilo->HighButton.Get()->GetGameObject()->ActiveInHierarchy());
    hilo->OnHighLowButtonsClicked(true);
    Frames(120);
    EXPECT_TRUE(hilo->HighButton.Get()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(hilo->LowButton.Get()->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(bets->ActiveSelf());
    EXPECT_FALSE(blocker->ActiveSelf());
}

// The rank is narrowed to 16 bits, so it must stay within -32768 to 32767; the item is moved in.
// Nothing here marks the reward as a paid one, so a test that needs the mark sets it itself.
QuendraService::SeasonRewardData RewardAt(int rank, QuendraService::ItemDetailData item) {
    QuendraService::SeasonRewardData reward;
    reward.RequiredRank = static_cast<std::int16_t>(rank);
    reward.RewardedItem = std::move(item);
    return reward;
}

// Each call makes a new id, so two items of one name are still different items. The name fills all
// the text arguments, and duration is in seconds: 86400 is one day.
QuendraService::ItemData Item(const char* name, QuendraService::ItemClassType cls, QuendraService::ShopItemType shop,
                              int value, int duration) {
    QuendraService::ItemTypeData type;
    type.ShopItemType = shop;
    type.ItemValue = value;
    type.ItemDuration = duration;
    return QuendraService::ItemData(Guid::NewGuid(), cls, name, name, 40, 30, 20, 0, 0, name, type,
                                    QuendraService::ItemRarityType::Rare);
}

QuendraService::OfferData Offer(const char* id, QuendraService::ItemOfferType type, int price) {
    QuendraService::OfferData offer;
    offer.OfferId = id;
    offer.OfferType = type;
    offer.Price = price;
    offer.PriceType = QuendraService::PriceType::Gold;
    offer.Description = id;
    return offer;
}

// The reward table has free rewards at ranks 8 to 10 and a paid one at 9, so a player at rank 7
// has all of them still ahead and nothing comes after 10. The base SetUp has built the lobby
// before this data exists, so a panel that reads it at set-up must be initialised again, as Ranks
// does.
struct SeasonPassPanelsTest : ProgressionPanelsTest {
    void SetUp() override {
        ProgressionPanelsTest::SetUp();
        auto game = std::make_shared<QuendraService::GameData>();
        QuendraService::SeasonRewards rewards;
        QuendraService::ItemDetailData trophy;
        trophy.TrophyItemData.emplace();
        trophy.TrophyItemData->Name = "Rank9Trophy";
        rewards.FreePassRewards = std::vector{RewardAt(8, Chips(100)), RewardAt(9, trophy), RewardAt(10, Chips(300))};
        rewards.KorvelPassRewards = std::vector{RewardAt(9, Chips(900))};
        game->SeasonRewards = rewards;
        game->RankPrice = 50;
        web->PlayerData->GameData = game;
        QuendraService::SeasonData season;
        season.MaxSeasonLevel = 40;
        season.SeasonIndex = 3;
        web->PlayerData->LoginData->SeasonData = season;
        SetStars(60); // rank 7
    }
    // 60 stars make rank 7 and 80 make rank 9, ten stars a rank. The value is narrowed to 16 bits.
    void SetStars(int stars) {
        auto& progress = web->PlayerData->UserData->UserSeasonProgressData;
        // Created only when absent, so a second call keeps the other progress fields, such as the
        // pass flag.
        if (!progress) progress.emplace();
        progress->TotalStarsGained = static_cast<std::int16_t>(stars);
    }
    // A test calls this before it configures or shows the panel, since the panel is initialised a
    // second time here.
    PurchaseRankAndRewardPanel* Ranks() {
        auto* panel =
            dynamic_cast<PurchaseRankAndRewardPanel*>(lobby->GetPanel(P::KorvelPassPurchaseRankAndRewardPanel));
        // The rank price is read at set-up, which the offline lobby skipped.
        WebApiConnection::IsOfflineModeEnabled = false;
        panel->Initialize(lobby, P::KorvelPassPurchaseRankAndRewardPanel);
        WebApiConnection::IsOfflineModeEnabled = true;
        return panel;
    }
    // A trophy line becomes -1, a value no chip amount here has, so one comparison checks order,
    // amounts and kind.
    std::vector<std::int64_t> ChipsOf(const std::vector<QuendraService::ItemDetailData>& list) {
        std::vector<std::int64_t> chips;
        for (const auto& line : list) chips.push_back(line.TrophyItemData ? -1 : line.ChipAmount);
        return chips;
    }
};

TEST_F(SeasonPassPanelsTest, APurchaseOfThreeRanksAtRankSevenPreviewsRanksEightToTenAndAsksThreeRankPrices) {
    PurchaseRankAndRewardPanel* ranks = Ranks();
    lobby->GoToPanel(P::KorvelPassPurchaseRankAndRewardPanel);
    Settle();
    ASSERT_FALSE(ranks->IsRewardsMode());
    // After this click the value is 1, and two plus clicks make it 3: 3 * 50 = 150 gold.
    ranks->OnMinusRankButtonClick();
    EXPECT_EQ(ranks->RankValue(), 1) << "one rank is the least";
    ranks->OnPlusRankButtonClick();
    ranks->OnPlusRankButtonClick();
    EXPECT_EQ(ranks->CurrentRankPrice(), 150);
    // Without the pass only the free track: its trophy of rank 9 is listed but earns no popup.
    EXPECT_EQ(ChipsOf(ranks->RewardList()), (std::vector<std::int64_t>{100, -1, 300}));
    EXPECT_NE(ranks->TitleText.Get()->GetText().find("7 - 10"), std::string::npos) << ranks->TitleText.Get()->GetText();
    EXPECT_EQ(ranks->PriceText.Get()->GetText(), "150");
    // Not enough gold: nothing is posted and the gold popup names what is missing.
    web->PlayerData->UserData->Gold = 20;
    ranks->OnPurchaseRankButtonClicked();
    Settle();
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::BuyGoldPanel);
    EXPECT_EQ(TextOf("InformationText"),
              "You have 20 <color=#ffff00ff>Gold</color>. You need 130 more Gold for these ranks.");
    EXPECT_TRUE(ranks->PurchaseButton.Get()->GetGameObject()->ActiveSelf());
    // The lower rank is excluded: 8 to 9 covers only the trophy, which does not count, though rank
    // 8 has chips. The paid chips of rank 9 do not count without the pass. 7 to 8 covers rank 8's
    // 100 chips.
    EXPECT_FALSE(PurchaseRankAndRewardPanel::CheckRankForReward(8, 9, web->PlayerData.get()));
    EXPECT_TRUE(PurchaseRankAndRewardPanel::CheckRankForReward(7, 8, web->PlayerData.get()));
}

TEST_F(SeasonPassPanelsTest, ARankUpRevealsItsRewardsOneByOneAndOneWithNoneClosesAtOnce) {
    PurchaseRankAndRewardPanel* ranks = Ranks();
    // Configured before the panel is shown: this is what puts it into rewards mode. 7 to 10 covers
    // ranks 8, 9 and 10, so the trophy counts among the three.
    ranks->SetPanelConfiguration(QuendraService::RankUpData(7, 10));
    lobby->GoToPanel(P::KorvelPassPurchaseRankAndRewardPanel);
    Settle();
    ASSERT_TRUE(ranks->IsRewardsMode());
    EXPECT_EQ(ranks->RewardCountText.Get()->GetText(), "REWARD 1/3");
    // No pass was bought: the free track's rank went up, not a pass.
    EXPECT_EQ(ranks->TitleText.Get()->GetText(), "SEASON RANK UP");
    // The push comes before the profile's stars: the rank reached is the pushed one, not the stale 7.
    EXPECT_NE(ranks->DescriptionText.Get()->GetText().find(">10!<"), std::string::npos)
        << ranks->DescriptionText.Get()->GetText();
    // Each click shows one more reward. On the third of three the same button still takes a click,
    // now as CLOSE, though IsNextButtonVisible turns false.
    ranks->NextButton.Get()->OnClick.Invoke();
    EXPECT_EQ(ranks->RewardCountText.Get()->GetText(), "REWARD 2/3");
    EXPECT_TRUE(ranks->IsNextButtonVisible());
    ranks->NextButton.Get()->OnClick.Invoke();
    EXPECT_EQ(ranks->RewardCountText.Get()->GetText(), "REWARD 3/3");
    EXPECT_FALSE(ranks->IsNextButtonVisible());
    EXPECT_EQ(ranks->NextText.Get()->GetText(), "CLOSE");
    ranks->NextButton.Get()->OnClick.Invoke();
    Settle();
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::Main);
    EXPECT_FALSE(ranks->IsRewardsMode()) << "hiding ends the rewards mode";

    // The table ends at rank 10 and no repeating reward is set, so ranks 11 to 12 earn nothing.
    // Hiding the panel ended its mode, so it is configured again.
    ranks->SetPanelConfiguration(QuendraService::RankUpData(11, 12));
    lobby->GoToPanel(P::KorvelPassPurchaseRankAndRewardPanel);
    Settle();
    EXPECT_EQ(ranks->AllRewardItemCount(), 0);
    EXPECT_FALSE(ranks->IsNextButtonVisible());
}

// Pushes whose numbers are out of all reason, with repeating rewards past the table's last rank: a rank-up
// the season cannot hold is dropped, one that can is shown with a bounded list, and nothing throws.
TEST_F(SeasonPassPanelsTest, RankAndLevelPushesWithAbsurdNumbersAreDroppedOrShownBounded) {
    auto& rewards = *web->PlayerData->GameData->SeasonRewards;
    // An interval of 1 gives 5 chips for each rank past 10, so without a bound the list would grow
    // with the size of the rank-up.
    rewards.PlusFreePassInterval = 1;
    rewards.PlusFreePassReward = Chips(5);
    UI::PopupQueueManager* queue = lobby->PopupQueue();
    ASSERT_NE(queue, nullptr);
    queue->PopupQueue.clear();
    const std::string lowest = std::to_string(std::numeric_limits<std::int32_t>::min());
    const std::string highest = std::to_string(std::numeric_limits<std::int32_t>::max());
    // Of the six, 38 to 45 alone is kept, although 45 is above the MaxSeasonLevel of 40. The
    // others start below zero, end at the highest int, or fall (50 to 7). The numbers are strings
    // because they are spliced into the JSON.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {lowest, highest}, {highest, highest}, {"40", highest}, {"50", "7"}, {"-3", "45"}, {"38", "45"}})
        ASSERT_NO_THROW(web->ReceivePush("OnPlayerRankUp", "{\"OldRank\":" + from + ",\"NewRank\":" + to + "}"))
            << from << " to " << to;
    // A level-up is not held to such limits: this one, falling from the highest to the lowest int
    // with negative stars, still counts as a popup below.
    ASSERT_NO_THROW(web->ReceivePush("OnPlayerLevelUp", "{\"OldLevel\":" + highest + ",\"NewLevel\":" + lowest +
                                                            ",\"StarsGained\":" + lowest + "}"));
    // The rank-up within the season's ranks and the level-up are kept, the other rank-ups dropped.
    std::vector<std::int32_t> rankUps;
    int levelUps = 0;
    for (const UI::PopupQueueItem& item : queue->PopupQueue) {
        if (item.RankUpData) rankUps.push_back(item.RankUpData->NewRank);
        levelUps += item.PanelType == P::LevelUpPanel;
    }
    EXPECT_EQ(rankUps, std::vector<std::int32_t>{45});
    EXPECT_EQ(levelUps, 1);

    PurchaseRankAndRewardPanel* ranks = Ranks();
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{0, 32767}, {32767, 0}}) {
        // Configuring the panel directly goes round the check on pushes, so the panel's own bound
        // is tested, once rising over 32767 ranks and once falling.
        ranks->SetPanelConfiguration(QuendraService::RankUpData(from, to));
        lobby->GoToPanel(P::KorvelPassPurchaseRankAndRewardPanel);
        ASSERT_NO_THROW(Settle());
        EXPECT_LE(ranks->AllRewardItemCount(), 3 * KorvelPassRewards::MAX_RANKS_AT_ONCE) << from << " to " << to;
        lobby->CloseAllPopups();
        Settle();
    }
}

TEST_F(SeasonPassPanelsTest, APassBoughtRevealsThePaidTrackUpToTheRankAndTheFreeRewardsOfTheOffersRanks) {
    PurchaseRankAndRewardPanel* ranks = Ranks();
    web->PlayerData->UserData->UserSeasonProgressData->IsKorvelPassPlayer = true;
    // The bundle bought at rank 7: its 25 ranks reach 32; the free rewards above 7 and every paid one.
    ranks->SetKorvelPassUpgradeOfferSettings(0, QuendraService::ItemOfferType::KorvelPassWith25Ranks, 7);
    lobby->GoToPanel(P::KorvelPassPurchaseRankAndRewardPanel);
    Settle();
    // Free rewards of ranks 8, 9 and 10 and the paid one of rank 9, all within rank 32.
    EXPECT_EQ(ranks->AllRewardItemCount(), 4);
    EXPECT_EQ(ranks->RankValue(), 25);
    EXPECT_EQ(ranks->TitleText.Get()->GetText(), "SEASON PASS UPGRADED");
    // The first reward is on show from the start, so three clicks uncover all four. The order goes
    // by rank, and at rank 9 the free trophy comes before the paid 900 chips.
    for (int i = 0; i < 3; ++i) ranks->NextButton.Get()->OnClick.Invoke();
    EXPECT_EQ(ChipsOf(ranks->RewardList()), (std::vector<std::int64_t>{100, -1, 900, 300}));
}

TEST_F(SeasonPassPanelsTest, AnOfferIsConfirmedAtExactlyItsPriceAndAShortfallOpensTheGoldPanelWithTheMissingAmount) {
    auto* offers = dynamic_cast<KorvelPassOfferPanel*>(lobby->GetPanel(P::KorvelPassOfferPanel));
    const auto pass = Offer("ID_KorvelPassOfferName", QuendraService::ItemOfferType::KorvelPassOffer, 400);
    web->PlayerData->UserData->Gold = 399;
    offers->BuyOffer(pass, QuendraService::TransactionOrigin::Offer);
    Settle();
    ASSERT_EQ(lobby->CurrentPanel()->PanelType, P::BuyGoldPanel);
    EXPECT_NE(TextOf("InformationText").find("You need 1 more"), std::string::npos) << TextOf("InformationText");
    lobby->Back();
    Settle();
    web->PlayerData->UserData->Gold = 400;
    offers->BuyOffer(pass, QuendraService::TransactionOrigin::Offer);
    Settle();
    ASSERT_EQ(lobby->CurrentPanel()->PanelType, P::MessageBox);
    EXPECT_NE(lobby->MessageBoxPanel.Get()->Description.Get()->GetText().find("You have 400"), std::string::npos);
}

// A tapped reward the player cannot have yet says why: the paid track needs the pass, the free one the rank.
TEST_F(SeasonPassPanelsTest, ALockedRewardOnTheTrackSaysWhyAndAReachedOneSaysNothing) {
    SetStars(80); // rank 9: page 2 holds ranks 6 to 10
    for (auto& paid : *web->PlayerData->GameData->SeasonRewards->KorvelPassRewards) paid.IsKorvelPassReward = true;
    lobby->GoToPanel(P::KorvelPassReward);
    Settle();
    auto* track = dynamic_cast<KorvelPassRewardPanel*>(lobby->CurrentPanel());
    ASSERT_NE(track, nullptr);
    UI::Text* lock = track->ItemDetail.Get()->LockText.Get();
    ASSERT_NE(lock, nullptr);
    // Taps a slot and gives the lock's text, or a fixed mark when the lock is hidden, since a
    // hidden label can still hold the text of an earlier tap.
    const auto tap = [&](PassItem& slot) {
        slot.Button.Get()->OnClick.Invoke();
        Frames(2);
        return lock->GetGameObject()->ActiveInHierarchy() ? lock->GetText() : std::string("<hidden>");
    };
    // The page starts at rank 6, so slot i is rank 6 + i: slots 4, 3 and 2 are ranks 10, 9 and 8.
    // Rank 9 is reached, so its paid reward is locked by the missing pass alone.
    EXPECT_EQ(tap(track->PassItems[4].FreePassItem), "Reach rank 10 to collect this reward");
    EXPECT_EQ(tap(track->PassItems[3].KorvelPassItems[0]), "Only for Season Pass owners");
    EXPECT_EQ(tap(track->PassItems[2].FreePassItem), "<hidden>") << "rank 8's reward is the player's";
}

// The days left in the season on the track and on the offers: "32 days", and one day in the singular.
TEST_F(SeasonPassPanelsTest, TheDaysLeftOfTheSeasonAreWrittenAsDaysAndOneAsADay) {
    QuendraService::SeasonData& season = *web->PlayerData->LoginData->SeasonData;
    season.SeasonLengthAsDays = 60;
    // The season began 28 days less one hour ago, so 32 days and one hour are left. The spare hour
    // keeps the count at 32 whole days while the test runs.
    season.StartDate =
        DateTime::UtcNow() - TimeSpan{(60 - 32) * TimeSpan::TicksPerDay - 3600 * TimeSpan::TicksPerSecond};
    lobby->GoToPanel(P::KorvelPassReward);
    Settle();
    EXPECT_EQ(TextOf("SeasonDayText"), "32 days");
    lobby->GoToPanel(P::KorvelPassOfferPanel);
    Settle();
    EXPECT_NE(TextOf("DescriptionText").find(">32 days<"), std::string::npos) << TextOf("DescriptionText");
    // The offers were opened over the track: one Back for each, so the track is shown anew with
    // the second date.
    lobby->Back();
    Settle();
    lobby->Back();
    Settle();
    season.StartDate =
        DateTime::UtcNow() - TimeSpan{(60 - 1) * TimeSpan::TicksPerDay - 3600 * TimeSpan::TicksPerSecond};
    lobby->GoToPanel(P::KorvelPassReward);
    Settle();
    EXPECT_EQ(TextOf("SeasonDayText"), "1 day");
}

TEST_F(SeasonPassPanelsTest, TheTicketPopupShowsTheOffersThatFitTheTicketsAndThePass) {
    using T = QuendraService::ItemOfferType;
    auto* popup = dynamic_cast<TicketOfferPanel*>(lobby->GetPanel(P::TicketOfferPanel));
    const struct {
        bool ticketOffer, owner;
        const char* left;
        const char* right; // nullptr: the right card and the separator are hidden
        const char* title;
        bool info;
    } cases[] = {{true, true, "tickets", nullptr, "OUT OF TICKETS", false},
                 {true, false, "tickets", "pass", "OUT OF TICKETS", true},
                 {false, false, "pass", "pass25", "GET THE SEASON PASS", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + (c.owner ? " owner" : " not owner"));
        // The ticket offer is added last, yet the left card must show it, so the offer's type
        // decides and not its place in the list.
        std::vector<QuendraService::OfferData> offers{Offer("pass", T::KorvelPassOffer, 400),
                                                      Offer("pass25", T::KorvelPassWith25Ranks, 900)};
        if (c.ticketOffer) offers.push_back(Offer("tickets", T::TicketOffer, 30));
        web->PlayerData->UserData->LobbyOffers = offers;
        web->PlayerData->UserData->UserSeasonProgressData->IsKorvelPassPlayer = c.owner;
        // Switched on by hand, so a card found hidden was hidden by this showing and not by an
        // earlier case.
        popup->OfferItemRight.Get()->GetGameObject()->SetActive(true);
        popup->Separator.Get()->SetActive(true);
        lobby->GoToPanel(P::TicketOfferPanel);
        Settle();
        EXPECT_EQ(popup->OfferItemLeft.Get()->Offer()->OfferId, c.left);
        EXPECT_EQ(popup->OfferItemRight.Get()->GetGameObject()->ActiveSelf(), c.right != nullptr);
        EXPECT_EQ(popup->Separator.Get()->ActiveSelf(), c.right != nullptr);
        if (c.right) {
            EXPECT_EQ(popup->OfferItemRight.Get()->Offer()->OfferId, c.right);
        }
        EXPECT_EQ(popup->TitleText.Get()->GetText(), c.title);
        EXPECT_EQ(popup->InfoText.Get()->GetText().empty(), !c.info);
        lobby->Back();
        Settle();
    }
}

TEST_F(SeasonPassPanelsTest, TheItemDetailShowsDaysChargeAndAmountsAndDropsALatePictureOfAnEarlierLine) {
    using C = QuendraService::ItemClassType;
    using S = QuendraService::ShopItemType;
    auto* popup = dynamic_cast<ItemDetailPopupPanel*>(lobby->GetPanel(P::ItemDetailPopupPanel));
    // Holds the callbacks of pictures asked for, by name, so that the test decides when each
    // picture arrives and in what order.
    std::map<std::string, std::function<void(SpritePtr)>> pending;
    // Takes pending by reference, so the popup must not ask for a picture once the test body has
    // ended. Asking twice for a name keeps the later callback.
    popup->LoadPicture = [&](const std::string& name, std::function<void(SpritePtr)> arrived) {
        pending[name] = std::move(arrived);
    };
    // Durations are in seconds and only whole days count: 172799 is one second short of two days
    // and reads 1 day, and 0 reads 0 days in the plural. For the ticket the info is its count, 15.
    const struct {
        QuendraService::ItemData item;
        const char* info;
        bool charge, stats;
    } cases[] = {{Item("Watch1", C::Watch, S::Periodic, 1, 86400), "1 day", false, true},
                 {Item("Watch2", C::Watch, S::Periodic, 1, 172799), "1 day", false, true},
                 {Item("Watch3", C::Watch, S::Periodic, 1, 0), "0 days", false, true},
                 {Item("Volt", C::CueStick, S::Charged, 30, 0), "", true, true},
                 {Item("Ticket", C::Ticket, S::Numerable, 15, 0), "15", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.Name);
        QuendraService::ItemDetailData line;
        line.ItemData = c.item;
        lobby->ShowItemDetail(line);
        EXPECT_EQ(popup->TextInfo.Get()->GetText(), c.info);
        EXPECT_EQ(popup->ChargeContainer.Get()->ActiveSelf(), c.charge);
        // The cue's ItemValue is 30, but the charge must read 50, so the value is not what is
        // shown.
        if (c.charge) {
            EXPECT_EQ(popup->ChargeText.Get()->GetText(), "50") << "a reward comes fully charged";
        }
        EXPECT_EQ(popup->ItemStatsContainer.Get()->ActiveSelf(), c.stats);
        lobby->Back();
        Settle();
    }
    // With both amounts in one line, the title goes by chips and the picture by gold.
    QuendraService::ItemDetailData both = Chips(250);
    both.GoldAmount = 5;
    lobby->ShowItemDetail(both);
    EXPECT_EQ(popup->TextTitle.Get()->GetText(), "250 Chips");
    EXPECT_EQ(popup->ItemImageName(), "Payment_Gold_Market_1") << "the picture looks at gold first";
    // One sprite serves as both pictures, so the check that it is not shown must come before the
    // gold picture is delivered.
    auto picture = Sprite::Create(Texture::Create(4, 4, Color32{1, 2, 3, 255}), {0, 0, 4, 4}, {0.5f, 0.5f});
    // The watch's picture arrives after the popup moved on: it is dropped.
    pending.at("Watch1")(picture);
    EXPECT_NE(popup->ItemImage.Get()->GetSprite(), picture);
    pending.at("Payment_Gold_Market_1")(picture);
    EXPECT_EQ(popup->ItemImage.Get()->GetSprite(), picture);
}

TEST_F(SeasonPassPanelsTest, TwoExpiredItemsComeAsTwoPopupsEachClosedByThePlayer) {
    using C = QuendraService::ItemClassType;
    using S = QuendraService::ShopItemType;
    QuendraService::ItemDetailData first, second;
    first.ItemData = Item("ID_Item_TimeKeeper", C::Watch, S::Periodic, 1, 604800);
    second.ItemData = Item("ID_Item_GripGlove", C::Glove, S::Periodic, 1, 604800);
    web->PlayerData->UserData->ExpiredItemList = std::vector{first, second};
    lobby->HandleExpiredItemsData();
    lobby->EngagePopupQueue();
    auto* popup = dynamic_cast<ExpiredItemsPanel*>(lobby->GetPanel(P::ExpiredItemsPanel));
    // The names are the translations of the two ids, in the order of the list. The same panel
    // object shows both, so each pass settles first to let the queue bring up the next item.
    for (const char* name : {"Time Keeper", "Grip Glove"}) {
        Settle();
        ASSERT_EQ(lobby->CurrentPanel(), popup);
        EXPECT_EQ(popup->TitleText.Get()->GetText(), "ITEM EXPIRED");
        EXPECT_NE(popup->ItemTitleText.Get()->GetText().find(name), std::string::npos);
        popup->ContinueButton.Get()->OnClick.Invoke();
    }
    Settle();
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::Main);
}

TEST_F(SeasonPassPanelsTest, ARookieCueTakesTheEquippedMarkOfTheOwnedCueAndKeepsTheServersFlag) {
    using C = QuendraService::ItemClassType;
    using S = QuendraService::ShopItemType;
    std::vector<QuendraService::UserItemData> owned{
        {Item("Hardwood", C::CueStick, S::Permanent, 1, 0), std::nullopt, 1, true, std::nullopt},
        {Item("Glove", C::Glove, S::Permanent, 1, 0), std::nullopt, 1, true, std::nullopt}};
    const std::vector<QuendraService::UserItemData> granted{
        {Item("Volt", C::CueStick, S::Charged, 50, 0), std::nullopt, 50, true, std::nullopt},
        {Item("Chalk", C::Chalk, S::Charged, 30, 0), std::nullopt, 30, false, std::nullopt}};
    // Changes owned in place: the granted items are appended after the owned ones, so 0 and 1 are
    // the old items, 2 the new cue and 3 the chalk.
    RookiePackPanel::AddGrantedItems(owned, granted);
    ASSERT_EQ(owned.size(), 4u);
    // The new cue came with its mark on, so the old cue loses its own and only one cue stays
    // equipped.
    EXPECT_FALSE(owned[0].Equipped);
    EXPECT_TRUE(owned[1].Equipped) << "another class keeps its item";
    EXPECT_TRUE(owned[2].Equipped);
    EXPECT_FALSE(owned[3].Equipped);
}

TEST_F(SeasonPassPanelsTest, TheSeasonStartClosesByItselfForAReturningPlayerIntoTheAboutPagesAndTheTopBarComesBack) {
    auto* start = dynamic_cast<KorvelPassSeasonStartPanel*>(lobby->GetPanel(P::KorvelPassSeasonStartPanel));
    auto* about = dynamic_cast<KorvelPassAboutPanel*>(lobby->GetPanel(P::KorvelPassAboutPanel));
    // False is the returning player, for whom the panel closes by itself; true, further on, waits
    // for continue.
    start->SetShowOption(false);
    lobby->GoToPanel(P::KorvelPassSeasonStartPanel);
    Settle();
    EXPECT_EQ(start->SeasonText.Get()->GetText(), "SEASON 3");
    EXPECT_FALSE(lobby->TopBar.Get()->GetGameObject()->ActiveSelf());
    // Three seconds on top of the settle are enough for the panel to close, and one more settle
    // lets the about pages come up.
    Frames(3 * 60);
    Settle();
    ASSERT_EQ(lobby->CurrentPanel(), about);
    EXPECT_EQ(about->VisiblePanelIndex(), 0);
    EXPECT_NE(about->SeasonText.Get()->GetText().find("3"), std::string::npos);
    EXPECT_FALSE(lobby->TopBar.Get()->GetGameObject()->ActiveSelf()) << "hidden until the about pages close";
    about->ContinueButton.Get()->OnClick.Invoke();
    EXPECT_EQ(about->VisiblePanelIndex(), 1);
    about->ContinueButton.Get()->OnClick.Invoke();
    Settle();
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::Main);
    EXPECT_TRUE(lobby->TopBar.Get()->GetGameObject()->ActiveSelf());

    // A new player closes it with continue only.
    start->SetShowOption(true);
    lobby->GoToPanel(P::KorvelPassSeasonStartPanel);
    // Five seconds, longer than the returning player's wait above, so a timer left running would
    // have closed it by now.
    Frames(5 * 60);
    EXPECT_EQ(lobby->CurrentPanel(), start);
}

TEST_F(SeasonPassPanelsTest, TheDivisionListFillsTheRowsItHasWithTheLowestEloOfEachDivision) {
    std::vector<QuendraService::DivisionData> divisions;
    // Ten divisions for eight rows: the last two must be left out without going past the rows.
    for (int i = 0; i < 10; ++i) {
        QuendraService::DivisionData d;
        d.DivisionId = i + 1;
        d.DivisionName = "Division" + std::to_string(i + 1);
        // Row 7 is i = 7: 1000 + 200 * 7 = 2400, the lowest Elo and not the 2600 of MaxElo.
        d.MinElo = 1000 + 200 * i;
        d.MaxElo = 1200 + 200 * i;
        divisions.push_back(d);
    }
    web->PlayerData->GameData->Divisions = divisions;
    auto* league = dynamic_cast<LeagueInformationPanel*>(lobby->GetPanel(P::LeagueInformation));
    ASSERT_EQ(league->LeagueTexts.size(), 8u);
    lobby->GoToPanel(P::LeagueInformation);
    Settle();
    EXPECT_EQ(league->LeagueTexts[0].Get()->GetText(), "1000");
    EXPECT_EQ(league->LeagueTexts[7].Get()->GetText(), "2400");
    EXPECT_EQ(league->DivisionNameTexts[7].Get()->GetText(), "Division8");
    league->CloseButtonClicked();
    Settle();
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::Main);
}

} // namespace
} // namespace Quendra
