// A fresh guest on the local service follows the season pass, plays a tournament tier and spins the
// lucky spin with the mouse, in the lobby's window, as a new player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>
#include "platform/storage/settings_store.h"
#include "platform/services/simulated_store.h"
#include "tests/server/service_process/service_process.h"
#include "frame/input/korvel_button.h"
#include "lobby/popup_queue_manager.h"
#include "lobby/top_bar.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/hi_lo_panel.h"
#include "progression/korvel_pass_reward_panel.h"
#include "progression/lucky_spin_panel.h"
#include "progression/purchase_rank_and_reward_panel.h"
#include "progression/round_entry_panel.h"
#include "progression/tournament_entry_panel.h"
#include "tests/content/lobby_service_window.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

struct ProgressionWindow : LobbyServiceWindow {
    ProgressionWindow() {
        ::setenv("QUENDRA_MATCH_SEARCH_SECONDS", "2", 1);
        ::setenv("QUENDRA_STORE_KEY", "walk-store-key", 1);
    }
    ~ProgressionWindow() override {
        ::unsetenv("QUENDRA_MATCH_SEARCH_SECONDS");
        ::unsetenv("QUENDRA_STORE_KEY");
    }
    // 1200 gold from the simulated store, as the gold shop buys it.
    void BuyGold(const std::string& transaction) {
        const std::string package = "9a7e0001-0000-4000-8000-000000000003";
        const nlohmann::json receipt = {{"ProductId", package},
                                        {"TransactionId", transaction},
                                        {"Signature", SimulatedStore::Sign("walk-store-key", package, transaction)}};
        ASSERT_EQ(Post("payment/simulatedstore", receipt, Web()->PlayerData->LoginData->Token)["Status"], 1);
        Lobby()->SendGetUserDataRequest();
        ASSERT_TRUE(StepUntil([&] { return Web()->PlayerData->UserData->Gold >= 1200; }));
    }
    // What the match does when a ranked match ends won: the result to the service, the won round kept
    // for the lobby's popup, and the way back to the tournament.
    void WinTheRankedMatch() {
        PlayerData& player = *Web()->PlayerData;
        const auto* progress = player.GetUserTournamentProgress(QuendraService::GameType::EightBall);
        ASSERT_NE(progress, nullptr);
        const std::string& id = player.UserData->UserId;
        ASSERT_EQ(Post("user/result", nlohmann::json::parse(ServiceProcess::RankedResultBody(id, true)),
                       player.LoginData->Token)["Status"],
                  1);
        Web()->PopupQueueManager->AddToQueue(PanelType::RoundUnlockedAndChampionPanel, false);
        SettingsStore& store = SettingsStore::Shared();
        store.SetBool("UserWonTheRankedMatch" + id, true);
        store.SetInt("LastWonRoundIndex" + id, progress->CurrentRoundIndex.value_or(0));
        store.SetInt("LastWonTierIndex" + id, progress->CurrentTierIndex.value_or(0));
        store.Save();
        Web()->LobbyInitState = NewLobbyInitState::ContinueRanked;
        Web()->LobbyInitStateGameType = QuendraService::GameType::EightBall;
        SceneManager::LoadScene(1);
    }
    // Looks at each popup the lobby shows (a screenshot each) and closes it, until the lobby rests on
    // `rest`; gives the popups in the order they came.
    std::vector<PanelType> ClosePopupsUntil(PanelType rest, const std::string& prefix) {
        std::vector<PanelType> seen;
        const bool rested = StepUntil(
            [&] {
                if (!Lobby() || !Lobby()->CurrentPanel() || Lobby()->IsShowHideAnimationActive()) return false;
                const PanelType shown = Lobby()->CurrentPanel()->PanelType;
                if (shown == rest && !Lobby()->PopupQueue()->IsQueueInAction) return true;
                if (shown == rest || shown == PanelType::Main) return false;
                Settle();
                Shot(prefix + std::to_string(seen.size()) + "-" + std::string(EnumName(shown)) + ".png");
                seen.push_back(shown);
                Lobby()->Back();
                return false;
            },
            60);
        EXPECT_TRUE(rested) << "the popups never left the lobby on " << EnumName(rest);
        return seen;
    }
    // The text of the detail pane's lock line, or "<hidden>".
    std::string LockLine() {
        GameObject* go = GameObject::Find("ItemDetail/LockText");
        return go && go->ActiveInHierarchy() ? go->GetComponent<UI::Text>()->GetText() : "<hidden>";
    }
    std::string TextOf(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go && go->GetComponent<UI::Text>() ? go->GetComponent<UI::Text>()->GetText() : "<none>";
    }
    std::int64_t Gold() { return Web()->PlayerData->UserData->Gold; }
    std::int64_t Chips() { return Web()->PlayerData->UserData->Chips; }
    // The lucky spin, from the main page through the mini games menu.
    void OpenLuckySpin(LuckySpinPanel*& spin) {
        Click("MinigamesButton");
        ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Minigames); }));
        Click("LuckySpinButton");
        ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::LuckySpin); }));
        Settle();
        spin = Panel<LuckySpinPanel>(PanelType::LuckySpin);
        ASSERT_NE(spin, nullptr);
    }
    // What the service has left today of a placement's videos.
    int VideosLeft(int adType) {
        const nlohmann::json data = Post("user/GetGameData/", "", Web()->PlayerData->LoginData->Token);
        for (const auto& counter : data["Data"]["UserVideoAdsData"])
            if (counter["AdType"] == adType) return counter["CountRemaining"];
        return -1;
    }
    // Plays a high-low game as a careful player does, the likelier side each time, until it is back at
    // the bets: a defeat's continue, or the first milestone's cash-out and its prize.
    void PlayOutHighLow(HiLoPanel* hilo) {
        using QuendraService::HighLowGameState;
        for (int guess = 0; guess < 40; ++guess) {
            ASSERT_TRUE(StepUntil([&] {
                const auto state = hilo->ShownState();
                return Shown(PanelType::HiLo) && state && *state != HighLowGameState::SpinAgain &&
                       !Lobby()->Blocker.Get()->ActiveSelf();
            }));
            Settle();
            if (hilo->GameEndButton.Get()->GetGameObject()->ActiveInHierarchy()) {
                Click("GameEndButton");
                break;
            }
            if (hilo->CashOutButton.Get()->Interactable()) {
                Click("CashOutButton");
                ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RewardPopup); }));
                Lobby()->Back();
                break;
            }
            const int ball = std::atoi(TextOf("CurrentBallText").c_str());
            Click(ball <= 8 ? "HighButton" : "LowButton");
        }
        ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::HiLo) && hilo->BetButtonsContainer.Get()->ActiveSelf(); }));
        Settle();
        EXPECT_EQ(TextOf("CurrentBallText"), "") << "the last game's number over the bets";
    }
};

// The track tells why a reward is not the player's yet; the pass bought for gold unlocks the paid track,
// ranks bought bring their rewards one by one, and more ranks than the gold pays open the gold shop.
TEST_F(ProgressionWindow, AGuestSeesWhyRewardsAreLockedBuysThePassAndRanksAndIsRefusedWhatTheGoldCannotPay) {
    SkipTheTour();
    Click("SeasonButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::KorvelPassReward); }));
    Settle();
    Shot("pass-1-track.png");
    EXPECT_EQ(TextOf("RankText"), "1");
    Click("NextPageButton");
    Settle();
    Click("FreeSlot0"); // rank 6: a chest
    Settle();
    EXPECT_EQ(LockLine(), "Reach rank 6 to collect this reward");
    Shot("pass-2-locked-by-rank.png");
    Click("PaidSlot3a"); // rank 9 on the paid track
    Settle();
    EXPECT_EQ(LockLine(), "Only for Season Pass owners");
    Shot("pass-3-locked-by-pass.png");

    BuyGold("walk-1");
    const std::int64_t gold = Gold();
    Click("UpgradeNow_Button");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::KorvelPassOfferPanel); }));
    Settle();
    Shot("pass-4-offers.png");
    Click("KorvelPassItemBuyButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::MessageBox); }));
    Settle();
    Shot("pass-5-confirm.png");
    Click("First");
    ASSERT_TRUE(StepUntil([&] { return Gold() < gold; }));
    EXPECT_EQ(Gold(), gold - 400);
    // The pass's celebration leads into the ranks and rewards it gave; both are closed.
    ClosePopupsUntil(PanelType::KorvelPassReward, "pass-6-");
    Settle();
    if (!Shown(PanelType::KorvelPassReward)) ClosePopupsUntil(PanelType::KorvelPassReward, "pass-6b-");
    Settle();
    Shot("pass-7-track-owner.png");
    ASSERT_TRUE(Web()->PlayerData->UserData->UserSeasonProgressData->IsKorvelPassPlayer);
    EXPECT_FALSE(GameObject::Find("UpgradeNow_Button"));

    // Rank 2's reward, locked until the ranks below are bought.
    auto* track = Panel<KorvelPassRewardPanel>(PanelType::KorvelPassReward);
    while (track->CurrentPage() > 1) track->OnPreviosPageButtonClicked();
    Click("FreeSlot1");
    Settle();
    EXPECT_EQ(LockLine(), "Reach rank 2 to collect this reward");
    Click("PurchaseRank_Button");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::KorvelPassPurchaseRankAndRewardPanel); }));
    Click("PlusRankButton");
    Click("PlusRankButton");
    Settle();
    Shot("pass-8-three-ranks.png");
    EXPECT_EQ(Panel<PurchaseRankAndRewardPanel>(PanelType::KorvelPassPurchaseRankAndRewardPanel)->CurrentRankPrice(),
              150);
    Click("PurchaseButton");
    ASSERT_TRUE(StepUntil([&] { return Web()->PlayerData->Rank() == 4; }));
    Settle();
    Shot("pass-9-ranks-bought.png");
    // Ranks 2 to 4 bring three rewards, shown one at a time.
    for (const char* count : {"REWARD 1/3", "REWARD 2/3", "REWARD 3/3"}) {
        EXPECT_EQ(TextOf("RewardCountText"), count);
        Click("NextButton");
        Settle();
    }
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::KorvelPassReward); }));
    Settle();
    EXPECT_EQ(LockLine(), "<hidden>") << "rank 2's reward is the player's now";

    Click("PurchaseRank_Button");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::KorvelPassPurchaseRankAndRewardPanel); }));
    for (int i = 0; i < 40; ++i) Click("PlusRankButton");
    Settle();
    const std::int64_t before = Gold();
    Click("PurchaseButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::BuyGoldPanel); }));
    Settle();
    Shot("pass-10-ranks-refused.png");
    EXPECT_NE(TextOf("InformationText").find(". You need " + std::to_string(41 * 50 - before) + " more Gold"),
              std::string::npos)
        << TextOf("InformationText");
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(Web()->PlayerData->Rank(), 4);
}

// Ranked play: the entry fee, a round skipped for gold, the computer found by the service's search, and
// each won round's popups in order, up to the champion's trophy; then the lucky spin's light lands on the
// service's draw and the prize shows over the spin.
TEST_F(ProgressionWindow, AGuestWinsATierRoundByRoundAndSpinsTheLuckySpin) {
    SkipTheTour();
    Click("PlayButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::TournamentEntry); }));
    Settle();
    Shot("tier-1-tiers.png");
    const std::int64_t chips = Chips(), gold = Gold();
    Click("TierPlayButton0");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RoundEntry); }));
    Settle();
    Shot("tier-2-rounds.png");
    // The final round wears a drawn crown, not a character the font may lack.
    const auto* rounds = dynamic_cast<RoundEntryPanel*>(Lobby()->GetPanel(PanelType::RoundEntry));
    ASSERT_NE(rounds, nullptr);
    int crowns = 0;
    for (const auto& cell : rounds->Cells) {
        GameObject* crown = cell.ImageCrown.Get();
        if (!crown || !crown->ActiveInHierarchy()) continue;
        ++crowns;
        const UI::Image* picture = crown->GetComponent<UI::Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->GetSprite(), nullptr);
        EXPECT_EQ(crown->GetComponent<UI::Text>(), nullptr);
    }
    EXPECT_EQ(crowns, 1) << "one final round";
    EXPECT_EQ(Chips(), chips - 100) << "the Rookie arena's fee";
    Click("RoundPlayButton1"); // skip to round 2
    ASSERT_TRUE(StepUntil([&] { return Gold() < gold; }));
    EXPECT_EQ(Gold(), gold - 4);
    Settle();

    std::vector<std::vector<PanelType>> popups;
    for (int round = 1; round < 4; ++round) {
        const int loads = matchLoads;
        Click("RoundPlayButton" + std::to_string(round));
        ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::FindingOpponent); }));
        Shot("tier-3-search-" + std::to_string(round) + ".png");
        ASSERT_TRUE(StepUntil([&] { return matchLoads > loads; })) << "the service's computer opponent";
        WinTheRankedMatch();
        // The last round won leaves the tier: the tier list comes back.
        popups.push_back(ClosePopupsUntil(round == 3 ? PanelType::TournamentEntry : PanelType::RoundEntry,
                                          "tier-4-" + std::to_string(round) + "-"));
        Settle();
        Shot("tier-5-after-round-" + std::to_string(round) + ".png");
        EXPECT_TRUE(Lobby()->TopBar->GetGameObject()->ActiveInHierarchy()) << "the top bar after round " << round;
    }
    for (const auto& seen : popups) {
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), PanelType::RoundUnlockedAndChampionPanel) << "the won round comes first";
    }
    EXPECT_NE(std::find(popups.back().begin(), popups.back().end(), PanelType::TrophyEarnedPanel), popups.back().end())
        << "the champion's trophy";
    EXPECT_FALSE(Web()->PlayerData->GetUserTournamentProgress(QuendraService::GameType::EightBall)->CurrentTierIndex);

    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Main); }));
    // The rookie pack was claimed when the tour was skipped; the main page does not bring it again.
    Settle();
    EXPECT_FALSE(Shown(PanelType::RookiePackPanel));
    Settle();
    LuckySpinPanel* spin = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLuckySpin(spin));
    const std::int64_t beforeSpin = Chips();
    Click("ChipSpinButton");
    std::set<int> lit;
    // Until the light lands the wallet shows at most the price paid, never the prize.
    std::set<std::int64_t> shownWhileSpinning;
    const auto spinning = [&] {
        if (spin->LitCell()) shownWhileSpinning.insert(Chips());
    };
    ASSERT_TRUE(StepUntil([&] {
        spinning();
        if (spin->LitCell()) lit.insert(*spin->LitCell());
        return lit.size() >= 3;
    })) << "the light runs over the cells";
    Shot("spin-1-spinning.png");
    ASSERT_TRUE(StepUntil([&] {
        spinning();
        return Shown(PanelType::RewardPopup);
    }));
    for (const std::int64_t shown : shownWhileSpinning)
        EXPECT_TRUE(shown == beforeSpin || shown == beforeSpin - 200) << shown;
    Settle();
    Shot("spin-2-prize.png");
    ASSERT_TRUE(spin->LastWonIndex());
    const auto& prize = *spin->SelectedPack()->Items[static_cast<std::size_t>(*spin->LastWonIndex())].ItemDetailData;
    EXPECT_EQ(Chips(), beforeSpin - 200 + prize.ChipAmount);
    EXPECT_EQ(spin->Cells[static_cast<std::size_t>(*spin->LastWonIndex())].Background.Get()->GetColor(),
              spin->WonCellColor);
    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::LuckySpin); }));
}

// A search the service never ends on its own: it is left only by the player's cancel, and the match comes
// from a second player who searches the same tier, however slowly the machine runs.
struct ProgressionWindowPairedSearch : ProgressionWindow {
    ProgressionWindowPairedSearch() { ::setenv("QUENDRA_MATCH_SEARCH_SECONDS", "100000", 1); }
};

// The tier's first round is searched for, the search cancelled, searched again, and its match left with no
// result reaching the service: the way back lists the tiers, and the same tier's play button takes the paid
// run up again.
TEST_F(ProgressionWindowPairedSearch, ATierWhoseFirstRoundWasLeftIsEnteredAgainWithoutASecondFee) {
    SkipTheTour();
    Click("PlayButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::TournamentEntry); }));
    Settle();
    const std::int64_t chips = Chips();
    Click("TierPlayButton0");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RoundEntry); }));
    Settle();
    ASSERT_EQ(Chips(), chips - 100);
    Click("RoundPlayButton0");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::FindingOpponent); }));
    Settle();
    Shot("reentry-1-search.png");
    Click("CancelFindingButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RoundEntry); }));
    Settle();
    Shot("reentry-2-search-left.png");
    const int loads = matchLoads;
    Click("RoundPlayButton0");
    ASSERT_TRUE(StepUntil([&] { return Lobby()->IsInMatchfindingQueue; }));
    const auto paired = ServiceClient::SecondPlayerSearches(
        *service, [&] { Frames(6); }, true);
    ASSERT_EQ(paired.second["Status"], static_cast<int>(QuendraService::ResponseCode::Success)) << paired.second.dump();
    ASSERT_TRUE(StepUntil([&] { return matchLoads > loads; })) << "the paired match";
    // The match is left with no result sent: the service still holds round 0 open.
    Web()->LobbyInitState = NewLobbyInitState::ContinueRanked;
    Web()->LobbyInitStateGameType = QuendraService::GameType::EightBall;
    SceneManager::LoadScene(1);
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Shown(PanelType::TournamentEntry); }));
    Settle();
    ClaimTheRookiePack();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::TournamentEntry); }));
    Settle();
    Shot("reentry-3-tiers-again.png");
    Click("TierPlayButton0");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RoundEntry); })) << "the entry was refused";
    Settle();
    Shot("reentry-4-rounds.png");
    EXPECT_EQ(Chips(), chips - 100) << "the fee is paid once";
    EXPECT_FALSE(Shown(PanelType::MessageBox));
    const auto* progress = Web()->PlayerData->GetUserTournamentProgress(QuendraService::GameType::EightBall);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->CurrentRoundIndex, 0);
}

// The mini games' videos as a new player meets them: a free spin beside the paid one, and the free high-low
// packet at the head of the bet column until the day's three videos of it are used; neither costs a chip.
TEST_F(ProgressionWindow, AGuestSpinsByVideoAndPlaysTheFreePacketUntilTheDaysVideosAreUsed) {
    SkipTheTour();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Main); }));
    Settle();
    LuckySpinPanel* spin = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLuckySpin(spin));
    ASSERT_TRUE(spin->FreeSpinButton.Get()->ActiveInHierarchy());
    Shot("video-spin-0-offered.png");
    const std::int64_t beforeSpin = Chips();
    Click("FreeSpinVideoButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RewardPopup); }));
    Settle();
    Shot("video-spin-1-prize.png");
    ASSERT_TRUE(spin->LastWonIndex());
    const auto& prize = *spin->SelectedPack()->Items[static_cast<std::size_t>(*spin->LastWonIndex())].ItemDetailData;
    EXPECT_EQ(Chips(), beforeSpin + prize.ChipAmount) << "the video paid for the spin";
    EXPECT_EQ(VideosLeft(8), 2);
    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::LuckySpin); }));
    EXPECT_TRUE(spin->FreeSpinButton.Get()->ActiveInHierarchy()) << "two more today";

    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Minigames); }));
    auto* hilo = Panel<HiLoPanel>(PanelType::HiLo);
    ASSERT_NE(hilo, nullptr);
    for (int video = 1; video <= 3; ++video) {
        SCOPED_TRACE(video);
        Click("HiloButton");
        ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::HiLo); }));
        Settle();
        ASSERT_TRUE(hilo->BetButtons[0].IsFreePlayButton);
        if (video == 1) Shot("video-hilo-0-free-packet.png");
        const std::int64_t chips = Chips();
        Click("FreeBetPlayButton0");
        ASSERT_TRUE(StepUntil([&] { return hilo->ShownState() == QuendraService::HighLowGameState::Start; }));
        Settle();
        if (video == 1) Shot("video-hilo-1-free-game.png");
        EXPECT_EQ(Chips(), chips) << "the free packet costs nothing";
        EXPECT_EQ(VideosLeft(7), 3 - video);
        PlayOutHighLow(hilo);
        EXPECT_FALSE(hilo->BetButtons[0].IsFreePlayButton) << "used, until the next showing";
        Lobby()->Back();
        ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Minigames); }));
    }
    Click("HiloButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::HiLo); }));
    Settle();
    EXPECT_FALSE(hilo->BetButtons[0].IsFreePlayButton) << "the day's three videos are used";
    EXPECT_FALSE(hilo->BetButtons[0].FreeBetPlayButton.Get()->ActiveInHierarchy());
    EXPECT_EQ(hilo->BetColumn().size(), 3u);
    Shot("video-hilo-2-no-more-videos.png");
}

} // namespace
} // namespace Quendra
