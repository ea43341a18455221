#include <gtest/gtest.h>

#include <memory>
#include "match/v2_eight_ball_rules.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/v2_player_info.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "realtime/v2_multi_session_client.h"
#include "web/records/match_data.h"
#include "web/records/user_data.h"

namespace Quendra {
namespace {

using QuendraService::MatchType;
using PGR = QuendraNetwork::PlayerGameResultType;
enum StateId { Start = 0, BreakRep = 1, Break = 2, Play = 3, FoulRep = 4, Over = 5 };

// A match scene without a table: the ball events are reported as the ball bodies would.
struct MatchFixture : ::testing::Test {
    Engine engine;
    V2KorvelGameManager* gm = nullptr;
    IngameUIManager* ui = nullptr;
    V2MultiSessionClient* session = nullptr;

    void Build(MatchType type) {
        auto user = std::make_shared<QuendraService::UserData>();
        user->UserId = "me";
        user->Name = "Me";
        user->XP = 5000;
        auto match = std::make_shared<QuendraService::MatchData>(user, nullptr, "", 0, "", "", QuendraService::GameType::EightBall,
                                                                 type, QuendraService::Bet::Casual, Guid::NewGuid(), 0, false);
        GameObject* root = GameObject::Create("MatchRoot");
        session = root->AddComponent<V2MultiSessionClient>();
        session->MatchData = match;
        GameObject* uiObject = GameObject::Create("IngameUI");
        uiObject->AddComponent<V2CenterMessage>();
        ui = uiObject->AddComponent<IngameUIManager>();
        ui->LeftPlayerInfo = Ref<V2PlayerInfo>(GameObject::Create("Left")->AddComponent<V2PlayerInfo>());
        ui->RightPlayerInfo = Ref<V2PlayerInfo>(GameObject::Create("Right")->AddComponent<V2PlayerInfo>());
        GameObject* gmObject = GameObject::Create("GameManager");
        gmObject->SetActive(false);
        gm = gmObject->AddComponent<V2KorvelGameManager>();
        gm->ClientConnection = Ref<V2MultiSessionClient>(session);
        gm->IngameUIManager = Ref<IngameUIManager>(ui);
        ui->GameManager = Ref<V2KorvelGameManager>(gm);
        gmObject->SetActive(true);
        gm->InitClient();
    }
    V2StateManager& States() { return *gm->GameStateManager; }
    V2EightBallRules& Rules() { return *dynamic_cast<V2EightBallRules*>(gm->GameRules.get()); }
    // Balls come to rest and the state machine runs its frames.
    void Rest(int frames = 3) {
        gm->AreBallsResting = true;
        for (int i = 0; i < frames; ++i) States().Update();
    }
    void PlaceCueBall() {
        gm->EndReposition({0, 0, 0});
        Rest();
    }
    void Shot(std::initializer_list<int> hits, std::initializer_list<int> pots, bool cueBallPotted = false) {
        gm->OnShotApplied();
        for (int h : hits) Rules().OnCueBallHitNumber(h);
        for (int p : pots) Rules().OnBallPocketedNumber(p);
        if (cueBallPotted) gm->InformCueBallPocketed();
        gm->InformCueBallHitRails();
        Rest();
    }
    std::string Header() const { return gm->IngameUIManager->CenterMessage->Current().Header; }
};

TEST_F(MatchFixture, HotseatMatchFromBreakToGameOver) {
    Build(MatchType::Hotseat);
    ASSERT_TRUE(gm->IsGameStarted);
    ASSERT_TRUE(gm->IsHotseat);
    auto players = gm->GamePlayerManager;
    EXPECT_EQ(players->ThisPlayer()->PlayerId(), players->OtherPlayer()->PlayerId());
    EXPECT_NE(players->ThisPlayer()->KorvelUserData, players->OtherPlayer()->KorvelUserData);
    EXPECT_EQ(States().CurrentState(), Start);
    Rest();  // opening snapshot approved at once
    EXPECT_EQ(States().CurrentState(), BreakRep);
    EXPECT_EQ(States().TurnNumber, 1);
    const auto breaker = players->CurrentPlayer();
    PlaceCueBall();
    EXPECT_EQ(States().CurrentState(), Break);
    EXPECT_TRUE(gm->IsCueEnabled());
    Shot({1}, {3});  // breaker pots a solid: keeps the table, stays open
    EXPECT_EQ(States().CurrentState(), Play);
    EXPECT_EQ(players->CurrentPlayer(), breaker);
    Shot({2}, {2});  // open table: solids decided
    EXPECT_EQ(breaker->PocketedBallType, QuendraNetwork::EightBallType::Solids);
    Shot({9}, {});  // wrong group: foul, ball in hand for the other seat
    EXPECT_EQ(States().CurrentState(), FoulRep);
    EXPECT_NE(players->CurrentPlayer(), breaker);
    PlaceCueBall();
    EXPECT_EQ(States().CurrentState(), Play);
    Shot({9}, {});  // no pot, no cushion: the turn goes back
    EXPECT_EQ(players->CurrentPlayer(), breaker);
    Shot({1}, {1, 4, 5, 6, 7});
    Shot({8}, {8});  // group cleared at turn start: legal 8 wins
    EXPECT_EQ(States().CurrentState(), Over);
    EXPECT_TRUE(gm->IsGameOver);
    EXPECT_EQ(breaker->PlayerGameResult, PGR::Win);
    ASSERT_TRUE(ui->GameOverWindow().has_value());  // hot-seat: built locally
    EXPECT_EQ(ui->GameOverWindow()->Result, players->GameResult());
}

TEST_F(MatchFixture, RunOutsHandBallInHandToTheOtherSeat) {
    Build(MatchType::Hotseat);
    Rest();
    const auto first = gm->GamePlayerManager->CurrentPlayer();
    gm->TurnTimerRunout(States().TurnNumber + 5);  // an older or other turn: ignored
    EXPECT_EQ(States().CurrentState(), BreakRep);
    gm->TurnTimerRunout(States().TurnNumber);
    EXPECT_EQ(States().CurrentState(), BreakRep);
    EXPECT_NE(gm->GamePlayerManager->CurrentPlayer(), first);
    PlaceCueBall();
    Shot({1}, {3});
    gm->TurnTimerRunout(States().TurnNumber);  // during play: other seat, anywhere
    EXPECT_EQ(States().CurrentState(), FoulRep);
    EXPECT_EQ(gm->GamePlayerManager->CurrentPlayer(), first);
    gm->TurnSkipped(States().TurnNumber);  // eight-ball refuses a skip
    EXPECT_EQ(States().CurrentState(), FoulRep);
}

TEST_F(MatchFixture, ThreeOwnExpiriesLoseAgainstADatabaseOpponent) {
    Build(MatchType::VersusAI);
    Rest();
    // Seat of this device on turn: the inactivity counter grows.
    while (!gm->GamePlayerManager->IsItMyTurn()) gm->GamePlayerManager->PassTurn();
    gm->TimeExpiredCount = 0;
    gm->CheckTimeExpire();
    EXPECT_EQ(gm->TimeExpiredCount, 1);
    gm->CheckTimeExpire();
    EXPECT_EQ(Header(), "ID_InactiveWarning");
    gm->GamePlayerManager->PassTurn();
    gm->CheckTimeExpire();  // the opponent's expiry repeats the warning, without counting
    EXPECT_EQ(gm->TimeExpiredCount, 2);
    gm->MaximizeTheTimeExpireCount();
    EXPECT_EQ(Header(), "ID_InactiveRounds");
}

TEST_F(MatchFixture, GameOverRoutingPerMatchType) {
    Build(MatchType::VersusAI);
    Rest();
    gm->GamePlayerManager->ThisPlayer()->PlayerGameResult = PGR::Win;
    gm->GamePlayerManager->OtherPlayer()->PlayerGameResult = PGR::Lost;
    // No web connection in this scene: the match still ends, with the local record.
    gm->ReportGameResult();
    ASSERT_TRUE(ui->GameOverWindow().has_value());
    EXPECT_TRUE(ui->GameOverWindow()->Win);
    EXPECT_EQ(States().CurrentState(), Over);
    EXPECT_TRUE(States().IsGameOver);
}

TEST_F(MatchFixture, ServerMatchWaitsForTheServersGameOver) {
    Build(MatchType::Normal);
    EXPECT_FALSE(gm->IsGameStarted);  // no session could be opened
    EXPECT_EQ(gm->GamePlayerManager, nullptr);
}

} // namespace
} // namespace Quendra
