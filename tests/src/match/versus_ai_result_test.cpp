/*
 * Runs a versus-computer match to its end, or quits it early, and checks what is posted to the web
 * peer, which record the game-over window shows and whether the stored defeat survives. The defeat
 * is stored under one settings key when play starts and goes only when the server accepts a
 * result. The peer's reply is scripted before the post is made, and the tests then step the engine
 * until the reply has been handled.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include "tableless_match.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/v2_player_info.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "records/realtime/v2_game_over_data.h"
#include "realtime/v2_multi_session_client.h"
#include "tests/peers/web_peer/web_peer.h"
#include "web/player_data.h"
#include "records/web/match_data.h"
#include "records/web/match_result_request.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using namespace std::chrono_literals;
using QuendraService::MatchType;
using PGR = QuendraNetwork::PlayerGameResultType;
// The number the state manager reports once the last ball is down; the match itself is not over
// until the reply has been dealt with.
constexpr int kOver = 5;

// A versus-computer eight-ball match against a database opponent whose web connection posts to a
// real web peer on 127.0.0.1.
struct VersusAIResult : ::testing::Test, Testing::TablelessMatch {
    std::unique_ptr<WebPeer> peer;
    // Not owned: the component belongs to the game object created in SetUp.
    WebApiConnection* web = nullptr;
    const std::string key = UnresolvedHttpRequestManager::UnresolvedRankedVersusAIKey;

    void SetUp() override {
        // The settings store is shared between tests, so a defeat left by an earlier run would
        // make the check that play stores one pass for nothing.
        SettingsStore::Shared().DeleteKey(key);
        auto started = WebPeer::Start();
        // A fatal failure here ends SetUp and keeps the test body from running, so no test goes on
        // without a peer.
        ASSERT_TRUE(started) << started.Error();
        peer = std::move(started.Value());
        web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
        web->ApiHost = peer->BaseUrl() + "api/";
        web->IsAIOpponentFromDatabase = true;
        web->PlayerData = std::make_shared<PlayerData>();
        auto user = std::make_shared<QuendraService::UserData>();
        user->UserId = "me";
        user->Name = "Me";
        user->Elo = 1500.0;
        auto match = std::make_shared<QuendraService::MatchData>(
            user, web->GetRandomAIOpponent(false), "", 0, "", "", QuendraService::GameType::EightBall,
            MatchType::VersusAI, QuendraService::Bet::Casual, Guid::NewGuid(), 0, false);
        // The player data and the match get the same user object, and both are in place before the
        // scene is built from them.
        web->PlayerData->UserData = user;
        web->PlayerData->MatchData = match;
        BuildScene(match, web);
    }
    // The cases with a failed post end with the key still stored, so it has to be removed for the
    // tests after them.
    void TearDown() override { SettingsStore::Shared().DeleteKey(key); }

    // The breaker takes the solids, clears them and pots the eight; the game-over state reports the
    // result. Returns whether this device's player won.
    bool PlayToTheEnd() {
        Rest();
        // Noted before the first shot, so the returned winner doesn't depend on who is current
        // when the match ends.
        const auto breaker = gm->Players()->CurrentPlayer();
        PlaceCueBall();
        Shot({1}, {3});
        // The 3 of the first shot and these six make up 1 to 7, all the solids, which leaves the
        // eight for the last shot.
        Shot({2}, {2, 1, 4, 5, 6, 7});
        Shot({8}, {8});
        return breaker == gm->Players()->ThisPlayer();
    }
    // Sleeps briefly between frames because the reply comes over a real connection and needs real
    // time. It gives up after ten seconds without failing, so the caller must check IsOver itself.
    void StepUntilGameOver() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!gm->IsOver() && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(1ms);
        }
    }
};

// Figures the local record would not hold, so the window shows which record it was given. Win is
// true whoever won on the table, and nothing is set for the second player.
QuendraNetwork::V2GameOverData ServerRecord() {
    QuendraNetwork::V2GameOverData server;
    server.Win = true;
    server.P1Chips = 98765;
    server.P1DivisionEnteredName = "Gold III";
    server.NormalFinished = true;
    return server;
}

struct ResultCase {
    const char* name;
    WebPeer::Reply reply;
    bool serverRecord; // else the local record, and the stored defeat stays
};

// The parameter is added here and not in VersusAIResult, so the quit test can use the plain
// fixture.
struct VersusAIResultCases : VersusAIResult, ::testing::WithParamInterface<ResultCase> {};

TEST_P(VersusAIResultCases, TheServersRecordEndsTheMatchOrTheLocalOneWhenThePostFails) {
    const ResultCase& c = GetParam();
    // Has to be scripted before play ends, since reaching the game-over state sends the post.
    peer->Script("api/user/result", c.reply);
    ASSERT_TRUE(gm->IsStarted());
    ASSERT_TRUE(SettingsStore::Shared().HasKey(key)) << "the defeat is stored when play starts";
    // A generated profile's figures, as the match shows them.
    gm->Players()->OtherPlayer()->SetXP(1000);
    // These two figures are looked for again in the window when the server's record, which has
    // none for the computer, is shown.
    gm->Players()->OtherPlayer()->SetElo(1234.0);

    const bool won = PlayToTheEnd();
    ASSERT_EQ(gm->States()->CurrentState(), kOver);
    EXPECT_FALSE(gm->IsOver()) << "the match waits for the server's reply";
    StepUntilGameOver();
    ASSERT_TRUE(gm->IsOver());

    const auto posts = peer->RequestsTo("/api/user/result");
    // Exactly one post, for the refused and failed replies too: a failure falls back to the local
    // record without sending again during the match.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Method, "POST");
    EXPECT_EQ(posts[0].Header("Content-Type"), "application/json");
    const auto sent = Json::Read<QuendraService::MatchResultRequest>(posts[0].Body);
    ASSERT_TRUE(sent.Ok()) << sent.Error();
    EXPECT_TRUE(sent.Value().NormalFinished);
    // Compared with the result on the table, not with the scripted record, whose Win is always
    // true.
    EXPECT_EQ(sent.Value().Result, gm->Players()->GameResult());
    EXPECT_EQ(sent.Value().GameType, QuendraService::GameType::EightBall);
    EXPECT_EQ(sent.Value().MatchType, MatchType::VersusAI);
    EXPECT_EQ(sent.Value().RequestId.size(), 64u);

    ASSERT_TRUE(ui->MatchEnd.GameOverWindow().has_value());
    const auto& shown = *ui->MatchEnd.GameOverWindow();
    if (c.serverRecord) {
        // Holds even when this device's player lost the match, which shows that the server's
        // record replaces the local one.
        EXPECT_TRUE(shown.Win);
        EXPECT_EQ(shown.P1Chips, 98765);
        EXPECT_EQ(shown.P1DivisionEnteredName, "Gold III");
        EXPECT_FALSE(SettingsStore::Shared().HasKey(key)) << "the server has the result";
        // The server sends nothing for the computer: the panel shows the level and rating of its profile.
        ASSERT_EQ(gm->Players()->OtherPlayer()->PlayerType, QuendraNetwork::ClientType::Player2);
        EXPECT_EQ(shown.P2XP, 1000);
        EXPECT_EQ(shown.P2Elo, 1234.0);
    } else {
        EXPECT_EQ(shown.Win, won);
        EXPECT_NE(shown.P1Chips, 98765);
        EXPECT_TRUE(shown.P1DivisionEnteredName.empty());
        EXPECT_TRUE(SettingsStore::Shared().HasKey(key)) << "kept for the replay after the next login";
    }
}

// Leaving early posts the quit and goes to the lobby at once: the stored defeat must still go when the
// server takes the quit, after the match scene is gone, or it is posted again after the next login.
TEST_F(VersusAIResult, AQuitTakenByTheServerDeletesTheStoredDefeatAfterTheMatchIsGone) {
    // Status 1 with no data is enough for a quit to count as taken; the same null data with Status
    // 0 is the refusal among the cases below.
    peer->Script("api/user/result", {200, "{\"Data\":null,\"Status\":1}"});
    ASSERT_TRUE(SettingsStore::Shared().HasKey(key));
    gm->Commands().SendRankedVersusAIQuit();
    // Destroyed straight after sending, before the loop below waits for the reply. From here on gm
    // must not be used, which is why the loop watches the settings key instead of IsOver.
    Object::Destroy(gm->GetGameObject());
    engine.Step(1.0 / 60.0);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (SettingsStore::Shared().HasKey(key) && std::chrono::steady_clock::now() < deadline) {
        engine.Step(1.0 / 60.0);
        std::this_thread::sleep_for(1ms);
    }
    const auto posts = peer->RequestsTo("/api/user/result");
    ASSERT_EQ(posts.size(), 1u);
    const auto sent = Json::Read<QuendraService::MatchResultRequest>(posts[0].Body);
    ASSERT_TRUE(sent.Ok()) << sent.Error();
    EXPECT_FALSE(sent.Value().NormalFinished);
    // This device's player is the first player, so leaving early gives the win to the second.
    EXPECT_EQ(sent.Value().Result, QuendraService::GameResultType::Player2Win);
    EXPECT_FALSE(SettingsStore::Shared().HasKey(key)) << "the server has the quit";
}

// One accepted reply and three ways to fall back: a refusal inside a 200, an HTTP error, and a
// record whose chips are text where a number belongs. The names become part of the test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, VersusAIResultCases,
    ::testing::Values(ResultCase{"Success", {200, "{\"Data\":" + Json::Write(ServerRecord()) + ",\"Status\":1}"}, true},
                      ResultCase{"RefusedByTheServer", {200, "{\"Data\":null,\"Status\":0}"}, false},
                      ResultCase{"Http500", {500, "oops", "text/plain"}, false},
                      ResultCase{"UnreadableRecord", {200, "{\"Data\":{\"P1Chips\":\"many\"},\"Status\":1}"}, false}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Quendra
