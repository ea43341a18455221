// What a live session tells the web service about itself: why it ended ("user/reportDisconnect", once, only
// under a valid match id) and the room's loading states after the tutorial. The service and the game server are
// real, on 127.0.0.1; the service's database is read beside it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/engine/game_object.h"
#include "realtime/v2_multi_session_client.h"
#include "server/game/game_server.h"
#include "server/service/sqlite_statement.h"
#include "tests/server/game_server/raw_game_client.h"
#include "tests/src/web/login/web_client_fixture.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "web/token_generator.h"

namespace Quendra {
namespace {

using Kind = V2MultiSessionClient::DisconnectType;

struct DisconnectReportTest : WebClientFixture {
    std::unique_ptr<GameServer> server;

    void SetUp() override {
        WebClientFixture::SetUp();
        GameServer::Options options;
        options.ExpectedToken = QuendraService::TokenGenerator::Instance().GenerateSha1("report-token");
        auto started = GameServer::Start(options);
        ASSERT_TRUE(started) << started.Error();
        server = std::move(started).Value();
        web->InitLoginProvider(QuendraService::LoginProvider::Guest);
        ASSERT_TRUE(StepUntil([&] { return LoggedIn(*web); }));
    }
    void TearDown() override {
        server.reset();
        WebClientFixture::TearDown();
    }
    // A session of a live match against "B"; joined when asked.
    V2MultiSessionClient* Session(bool join, const Guid& matchId) {
        auto* session = GameObject::Create("V2MultiSessionClient")->AddComponent<V2MultiSessionClient>();
        session->AuthToken = "report-token";
        session->WebConnection = Ref<WebApiConnection>(web);
        auto opponent = std::make_shared<QuendraService::UserData>();
        opponent->UserId = "B";
        session->MatchData = std::make_shared<QuendraService::MatchData>(
            std::make_shared<QuendraService::UserData>(*web->PlayerData->UserData), opponent, "127.0.0.1",
            server->Port(), "", "", QuendraService::GameType::EightBall, QuendraService::MatchType::Normal,
            QuendraService::Bet::Casual, matchId, 0, false);
        if (join) {
            EXPECT_TRUE(session->ConnectGameServer(false));
            EXPECT_TRUE(StepUntil([&] { return session->JoinRecord().has_value(); }));
        }
        return session;
    }
    // Rows of the service's database that `sql` counts.
    std::int64_t Count(const char* sql, const std::string& value) {
        sqlite3* db = OpenDatabase(folder / "service" / "service.db", "test");
        std::int64_t n = -1;
        {
            Statement s(db, sql);
            s.Bind(1, value);
            if (s.Step()) n = s.Int(0);
        }
        sqlite3_close(db);
        return n;
    }
    std::int64_t Reports(const Guid& matchId, Kind kind) {
        return Count(("SELECT COUNT(*) FROM match_disconnects WHERE match_id = ?1 AND kind = " +
                      std::to_string(static_cast<int>(kind)))
                         .c_str(),
                     matchId.ToString());
    }
    // One more answered post, for what was posted before it and has not arrived yet.
    void Settle() {
        bool answered = false;
        web->PostData("user/getuserdata/", "\"getuserdata\"", [&](const ResponseResult&) { answered = true; });
        ASSERT_TRUE(StepUntil([&] { return answered; }));
    }
};

TEST_F(DisconnectReportTest, ALiveSessionReportsWhyItEndedOnceAndOnlyUnderAValidMatchId) {
    const Guid live = Guid::NewGuid(), exited = Guid::NewGuid(), rematch = Guid::NewGuid(), local = Guid::NewGuid();
    // Leaving for the lobby reports the player's leaving; a second way out of the same session says nothing new.
    V2MultiSessionClient* left = Session(true, live);
    left->ReturnToLobby();
    left->SendDisconnectToBackend(Kind::Dropped);
    // The disconnect choice of the connection-problem box, then the way back to the lobby.
    V2MultiSessionClient* gaveUp = Session(true, exited);
    gaveUp->SendDisconnectToBackend(Kind::ReconnectExit);
    gaveUp->ReturnToLobby();
    // A rematch before its new match id, and a match that never joined a session: nothing.
    V2MultiSessionClient* again = Session(true, rematch);
    again->IsMatchIdValid = false;
    again->ReturnToLobby();
    Session(false, local)->ReturnToLobby();
    ASSERT_TRUE(StepUntil([&] { return Reports(live, Kind::User) == 1 && Reports(exited, Kind::ReconnectExit) == 1; }));
    Settle();

    EXPECT_EQ(Reports(live, Kind::User), 1);
    EXPECT_EQ(Reports(live, Kind::Dropped), 0);
    EXPECT_EQ(Reports(exited, Kind::ReconnectExit), 1);
    EXPECT_EQ(Reports(exited, Kind::User), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM match_disconnects WHERE match_id = ?1", rematch.ToString()), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM match_disconnects WHERE match_id = ?1", local.ToString()), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM match_disconnects WHERE user_id = ?1", web->PlayerData->UserData->UserId), 2);
}

// Back to the lobby from a live match: the game server hears of the quit before the link closes, and the
// opponent is told the player left rather than that the link dropped.
TEST_F(DisconnectReportTest, LeavingForTheLobbyTellsTheOpponentOfALeaveNotADrop) {
    const Guid match = Guid::NewGuid();
    V2MultiSessionClient* session = Session(true, match);
    TestClient opponent;
    ASSERT_TRUE(ConnectAndAuthenticate(opponent, server->Port(),
                                       QuendraService::TokenGenerator::Instance().GenerateSha1("report-token")));
    SendJoin(opponent, "B", web->PlayerData->UserData->UserId, match);
    const auto seen = [&](V2ClientRpcCode code) {
        return StepUntil([&] {
            opponent.Peer.Service();
            return opponent.Count(code) > 0;
        });
    };
    ASSERT_TRUE(seen(V2ClientRpcCode::StartGameSession));
    session->ReturnToLobby();
    ASSERT_TRUE(seen(V2ClientRpcCode::GetOpponentQuit));
    EXPECT_EQ(opponent.Count(V2ClientRpcCode::OpponentConnectionProblem), 0);
}

TEST_F(DisconnectReportTest, AfterTheTutorialTheRoomsLoadingStatesAreReportedWithTheirRecords) {
    const auto records = [&](const std::string& state) {
        return Count("SELECT COUNT(*) FROM analytics_records WHERE category = 'LoadingRoom' AND value = ?1", state);
    };
    // Not yet through the tutorial: nothing.
    Session(true, Guid::NewGuid())->ReportRoomAwake(true);
    Settle();
    EXPECT_EQ(records("ConnectedToServer"), 0);
    EXPECT_EQ(records("Entered3DRoomAwake"), 0);

    web->IsTutorialFinished = true;
    Session(false, Guid::NewGuid())->ReportRoomAwake(false);
    Session(true, Guid::NewGuid())->ReportRoomAwake(true);
    ASSERT_TRUE(StepUntil([&] { return records("ConnectedToServer") == 1 && records("Entered3DRoomAwakeDone") == 1; }));
    Settle();
    EXPECT_EQ(records("Entered3DRoomAwake"), 1);
    EXPECT_EQ(records("Entered3DRoomAwakeDone"), 1);
    EXPECT_EQ(records("ConnectedToServer"), 1);
    EXPECT_EQ(Count("SELECT player_state FROM accounts WHERE user_id = ?1", web->PlayerData->UserData->UserId), 435);
}

// The match's report of a search that timed out into a match against the computer is kept for its player.
TEST_F(DisconnectReportTest, ATimedOutSearchIsKeptForItsPlayer) {
    bool answered = false;
    web->PostData("user/timeout/", "\"\"", [&](const ResponseResult& reply) {
        EXPECT_EQ(reply.Status, QuendraService::ResponseCode::Success);
        answered = true;
    });
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM match_timeouts WHERE user_id = ?1", web->PlayerData->UserData->UserId), 1);
    EXPECT_EQ(service->Post("user/timeout/", "\"\"").Status, 401) << "an account's report only";
}

} // namespace
} // namespace Quendra
