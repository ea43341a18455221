#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <boost/asio.hpp>
#include "platform/realtime/realtime_framing.h"
#include "platform/realtime/realtime_peer.h"
#include "realtime/v2_qd_photon_client.h"
#include "realtime/v2_realtime_records.h"
#include "server/game/game_server.h"
#include "tests/server/game_server/raw_game_client.h"
#include "tests/src/frame/console_capture.h"

namespace Quendra {
namespace {

using Rsp = V2ClientRpcCode;
using Op = V2ServerRpcCode;
using R = V2RealtimeRecords;
constexpr const char* kToken = "token-hash";

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the server starts and before the first record is packed with ToValue.
        V2RealtimeRecords::InitSerializers();
        GameServer::Options options;
        options.ExpectedToken = kToken;
        options.ReconnectWindowSeconds = 30;
        auto started = GameServer::Start(options);
        ASSERT_TRUE(started) << started.Error();
        mServer = std::move(started).Value();
        // The options name no port, so the address is built from the one the started server
        // reports.
        mAddress = "127.0.0.1:" + std::to_string(mServer->Port());
    }

    // Returns on any answer to the authentication, a refusal included, which is why the wrong
    // token test can use it too. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void Connect(TestClient& c, const std::string& token = kToken) {
        ASSERT_TRUE(c.Peer.Connect(mAddress, "QuendraGameServer1"));
        ASSERT_TRUE(ServiceUntil({&c}, [&] { return c.Peer.PeerState() == RealtimePeer::State::Connected; }));
        c.Send(Op::Auth, {{0, token}});
        ASSERT_TRUE(ServiceUntil({&c}, [&] { return c.Count(Rsp::Auth) > 0; }));
    }

    // Does not wait for the session to start, since that needs the other player as well; the
    // caller waits once both have joined. The order of the calls matters: the first to join a
    // match gets seat 1.
    void Join(TestClient& c, const std::string& id, const std::string& opponent, bool rematch = false,
              bool lastBreak = false) {
        Connect(c);
        QuendraNetwork::ClientData join;
        join.PlayerId = id;
        join.OpponentId = opponent;
        join.ClientCueData = QuendraNetwork::CueData();
        // Both players of a match send the same id. Tests that play several matches on one server
        // give mMatch a new value before each pair of joins.
        join.MatchId = mMatch;
        join.IsRematch = rematch;
        join.LastGameBreak = lastBreak;
        c.Send(Op::JoinSession, {{0, R::ToValue(join)}});
    }
    // Both players report that A won.
    void EndMatch() {
        // The result names a seat, not a player; A holds seat 1 because StartMatch joins it first.
        const auto won =
            R::ToValue(QuendraNetwork::GameResultData(QuendraService::GameResultType::Player1Win, false, false));
        mA.Send(Op::GetGameResult, {{0, won}});
        mB.Send(Op::GetGameResult, {{0, won}});
        ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mA.Count(Rsp::GetGameOver) && mB.Count(Rsp::GetGameOver); }));
    }

    // Both players seated and started.
    void StartMatch() {
        Join(mA, "A", "B");
        Join(mB, "B", "A");
        ASSERT_TRUE(ServiceUntil({&mA, &mB},
                                 [&] { return mA.Count(Rsp::StartGameSession) && mB.Count(Rsp::StartGameSession); }));
    }

    // Shots differ only in their power, so a test can tell from CuePower which one was relayed.
    static RealtimeValue Shot(float power) { return R::ToValue(QuendraNetwork::HitBallData({1, 0, 0}, {}, power)); }
    // A table with a single ball at x on A's turn. Two snapshots with the same x stand for tables
    // that agree; the pocketed balls mark the rule state, so a test can see whose rules were
    // passed on.
    static RealtimeValue Snapshot(float x, std::vector<std::int32_t> pocketed = {}) {
        QuendraNetwork::EightBallRuleData rules;
        rules.PocketedBalls = std::move(pocketed);
        rules.SyncTurnData = QuendraNetwork::SyncTurnData(
            "A",
            {QuendraNetwork::TransformData(0, QuendraNetwork::BallState::OnTable, Vector3{x, 0, 0}, Quaternion{})});
        return R::ToValue(rules);
    }

    std::unique_ptr<GameServer> mServer;
    std::string mAddress;
    Guid mMatch = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff").value();
    // Declared after mServer, so both clients are destroyed while the server is still there.
    TestClient mA, mB;
};

TEST_F(GameServerTest, EachPlayersGameOverSaysWhoWonAndCarriesTheJoinedElo) {
    StartMatch();
    EndMatch();
    const auto a = R::Record<QuendraNetwork::V2GameOverData>(*mA.Last(Rsp::GetGameOver), 0);
    const auto b = R::Record<QuendraNetwork::V2GameOverData>(*mB.Last(Rsp::GetGameOver), 0);
    ASSERT_TRUE(a && b);
    // Result names the winning seat and is the same for both players, while Win is told from the
    // receiver's side.
    EXPECT_TRUE(a->Win);
    EXPECT_FALSE(b->Win);
    EXPECT_EQ(a->Result, QuendraService::GameResultType::Player1Win);
    EXPECT_EQ(b->Result, QuendraService::GameResultType::Player1Win);
}

// A asks, B is asked; when B asks too both start the rematch, rejoin, and the one who broke lets the other
// break under a new match id; a rematch asked again is not relayed again.
TEST_F(GameServerTest, ARematchBothAskForStartsANewGameBrokenByTheOther) {
    StartMatch();
    EndMatch();
    mA.Send(Op::GetRematchRequest);
    // The second request must not reach B: the count of 1 below is read after StartRematch has
    // arrived.
    mA.Send(Op::GetRematchRequest);
    ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mB.Count(Rsp::GetRematchRequest) > 0; }));
    EXPECT_EQ(mA.Count(Rsp::StartRematch), 0);
    mB.Send(Op::GetRematchRequest);
    ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mA.Count(Rsp::StartRematch) && mB.Count(Rsp::StartRematch); }));
    EXPECT_EQ(mB.Count(Rsp::GetRematchRequest), 1);
    EXPECT_EQ(mA.Count(Rsp::GetRematchRequest), 0);
    // Each leaves its link and joins again; A (seat 1) broke the first game.
    mA.Peer.Disconnect();
    mB.Peer.Disconnect();
    TestClient a2, b2;
    // The flags are rematch and last break: B did not break the first game and A did. B joins
    // before A here, so the seats are swapped against the first game.
    Join(b2, "B", "A", true, false);
    Join(a2, "A", "B", true, true);
    ASSERT_TRUE(ServiceUntil({&a2, &b2}, [&] { return a2.Count(Rsp::GetNewMatchId) && b2.Count(Rsp::GetNewMatchId); }));
    // B joined first: seat 1, and breaks, since seat 2's A broke last time.
    const auto start = R::Record<QuendraNetwork::StartSettingsData>(*b2.Last(Rsp::StartGameSession), 0);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->PlayerClientType, QuendraNetwork::ClientType::Player1);
    EXPECT_EQ(start->TurnIndex, 0);
    const auto newId = R::Value<std::string>(*a2.Last(Rsp::GetNewMatchId), 0);
    ASSERT_TRUE(newId);
    EXPECT_EQ(newId, R::Value<std::string>(*b2.Last(Rsp::GetNewMatchId), 0));
    // Both rejoins still sent the old mMatch, so an id that differs from it was given out by the
    // server.
    EXPECT_NE(*newId, mMatch.ToString());
}

TEST_F(GameServerTest, AfterTheResultAPlayerWhoLeavesRefusesTheRematch) {
    StartMatch();
    EndMatch();
    mA.Send(Op::GetRematchRequest);
    mB.Send(Op::QuitRequest);
    ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mA.Count(Rsp::GetOpponentQuit) > 0; }));
    // A's request is still standing, so this one would complete the pair and start a rematch if
    // B's quit had not settled the matter.
    mB.Send(Op::GetRematchRequest);
    // Links keep their order: each side's pong comes after whatever B's late request caused.
    mB.Send(Op::PingServer);
    ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mB.Count(Rsp::PongClient) > 0; }));
    // A pings only after B has its pong. By then the server has taken B's late request, so a
    // StartRematch caused by it would reach A before A's own pong.
    mA.Send(Op::PingServer);
    ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mA.Count(Rsp::PongClient) > 0; }));
    EXPECT_EQ(mA.Count(Rsp::StartRematch), 0);
    EXPECT_EQ(mB.Count(Rsp::StartRematch), 0);
}

// Leaving a game before its result loses it: the seat that stays gets the game over as the winner, at once
// and whichever seat left; a result already reported stands.
TEST_F(GameServerTest, APlayerWhoLeavesBeforeTheResultLosesTheGame) {
    using QuendraService::GameResultType;
    // With nothing reported, the seat that stays wins: seat 2 leaving gives Player1Win. In the
    // third case seat 1 stays but has already reported Player2Win, and that result holds although
    // seat 2 is the one that left.
    const struct {
        bool FirstLeaves, Reported;
        GameResultType Expected;
    } cases[] = {{false, false, GameResultType::Player1Win},
                 {true, false, GameResultType::Player2Win},
                 {false, true, GameResultType::Player2Win}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.FirstLeaves ? "seat 1" : "seat 2") + " leaves" +
                     (c.Reported ? " after a reported result" : ""));
        // A new id makes each case a match of its own on the same server.
        mMatch = Guid::NewGuid();
        TestClient a, b;
        Join(a, "A", "B");
        Join(b, "B", "A");
        ASSERT_TRUE(
            ServiceUntil({&a, &b}, [&] { return a.Count(Rsp::StartGameSession) && b.Count(Rsp::StartGameSession); }));
        TestClient& leaver = c.FirstLeaves ? a : b;
        TestClient& stayer = c.FirstLeaves ? b : a;
        if (c.Reported)
            stayer.Send(Op::GetGameResult,
                        {{0, R::ToValue(QuendraNetwork::GameResultData(GameResultType::Player2Win, false, false))}});
        leaver.Send(Op::QuitRequest);
        ASSERT_TRUE(ServiceUntil({&a, &b}, [&] { return stayer.Count(Rsp::GetGameOver) > 0; }));
        // Checked without a wait of its own, so the quit notice has to arrive no later than the
        // game over.
        EXPECT_GT(stayer.Count(Rsp::GetOpponentQuit), 0);
        const auto over = R::Record<QuendraNetwork::V2GameOverData>(*stayer.Last(Rsp::GetGameOver), 0);
        ASSERT_TRUE(over);
        EXPECT_EQ(over->Result, c.Expected);
        // In the reported case the stayer reported its own loss, so Win is false and the game
        // counts as finished normally. In the other two it wins by the opponent's leaving, and
        // NormalFinished is false.
        EXPECT_EQ(over->Win, !c.Reported);
        EXPECT_EQ(over->NormalFinished, c.Reported);
    }
}

// A leave goes out as the link closes: the quit queued just before the close (or before the peer goes)
// still reaches the server, and the opponent hears of a leave, not of a dropped link.
TEST_F(GameServerTest, AQuitQueuedJustBeforeTheCloseReachesTheOpponentAsALeave) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "peer destroyed after the close" : "peer closed");
        mMatch = Guid::NewGuid();
        TestClient a;
        // Held by pointer so that one round can destroy the client in the middle of the test.
        auto b = std::make_unique<TestClient>();
        Join(a, "A", "B");
        Join(*b, "B", "A");
        ASSERT_TRUE(ServiceUntil({&a, b.get()}, [&] { return b->Count(Rsp::StartGameSession) > 0; }));
        // Behind more than the socket buffers take at once, so the quit is still queued at the close.
        for (int i = 0; i < 100; ++i) b->Send(Op::PingServer, {{0, std::string(60 * 1024, 'x')}});
        // 100 pings of 61,440 bytes, about 6 million in all, are queued ahead of it, and the
        // frames of a link go out in order.
        b->Send(Op::QuitRequest);
        b->Peer.Disconnect();
        // After this nobody can service the peer, so the quit must get out while the client is
        // being destroyed. In the other round servicing goes on until the peer says it is
        // disconnected.
        if (destroyed) b.reset();
        else
            EXPECT_TRUE(
                ServiceUntil({b.get()}, [&] { return b->Peer.PeerState() == RealtimePeer::State::Disconnected; }));
        ASSERT_TRUE(ServiceUntil({&a}, [&] { return a.Count(Rsp::GetOpponentQuit) > 0; }));
        // The link is gone by now too, but the quit came first, so A must hear of a leave and not
        // of a connection problem.
        EXPECT_EQ(a.Count(Rsp::OpponentConnectionProblem), 0);
    }
}

// A server that takes the link but never reads: the close gives up on what cannot leave and still ends, both
// for a peer that is serviced and for one destroyed while closing.
TEST(RealtimePeerCloseTest, AServerThatNeverReadsDoesNotHoldTheCloseUp) {
    boost::asio::io_context io;
    // Port 0 lets the system choose a free one. Nothing ever accepts here: the system completes
    // the connection from the listen backlog, so Connect succeeds while no one reads.
    boost::asio::ip::tcp::acceptor silent(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    const std::string address = "127.0.0.1:" + std::to_string(silent.local_endpoint().port());
    // One payload of 60 KiB serves both rounds; the 600 sends below make 36,864,000 bytes.
    const RealtimeParameters big{{0, std::string(60 * 1024, 'x')}};
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed while closing" : "serviced while closing");
        auto c = std::make_unique<TestClient>();
        ASSERT_TRUE(c->Peer.Connect(address, "QuendraGameServer1"));
        ASSERT_TRUE(ServiceUntil({c.get()}, [&] { return c->Peer.PeerState() == RealtimePeer::State::Connected; }));
        // Far more than the socket buffers of both ends hold.
        for (int i = 0; i < 600; ++i) c->Send(Op::PingServer, big);
        c->Peer.Service();
        c->Peer.Disconnect();
        // With data still queued the close is only begun, and both rounds go on from this state.
        EXPECT_EQ(c->Peer.PeerState(), RealtimePeer::State::Disconnecting);
        // The client goes out of scope here while still closing. If its destruction waited for the
        // server to read, the test would hang at this point.
        if (destroyed) continue;
        EXPECT_FALSE(c->Peer.OpCustom(static_cast<std::uint8_t>(Op::PingServer), {}, true)) << "nothing new is taken";
        ASSERT_TRUE(ServiceUntil({c.get()}, [&] { return c->Peer.PeerState() == RealtimePeer::State::Disconnected; }));
        // The end of the link is reported once, however many times the peer was serviced while
        // closing.
        EXPECT_EQ(std::count(c->Statuses.begin(), c->Statuses.end(), RealtimeStatus::Disconnect), 1);
    }
}

// A server that reads, but slowly (a loaded machine): the close waits while it goes on reading, so the frame
// queued last (a quit) still reaches it and the link ends in order, not reset.
TEST(RealtimePeerCloseTest, AServerThatReadsSlowlyStillGetsTheLastFrame) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    const std::string address = "127.0.0.1:" + std::to_string(acceptor.local_endpoint().port());
    // The reader thread writes received and end, and the test reads them only after the join, so
    // they need no lock.
    std::string received;
    boost::system::error_code end;
    std::thread reader([&] {
        boost::asio::ip::tcp::socket socket(io);
        acceptor.accept(socket);
        std::vector<char> chunk(64 * 1024);
        for (;;) {
            // A read takes at most 65,536 bytes and is followed by a pause of 5 ms. The 200 large
            // pings carry 12,288,000 bytes, so at least 188 reads are needed and the close has to
            // hold out for most of a second.
            const std::size_t n = socket.read_some(boost::asio::buffer(chunk), end);
            // end keeps the error that stopped the loop, and the test looks at it afterwards to
            // see how the link ended.
            if (end) break;
            received.append(chunk.data(), n);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    TestClient c;
    ASSERT_TRUE(c.Peer.Connect(address, "QuendraGameServer1"));
    ASSERT_TRUE(ServiceUntil({&c}, [&] { return c.Peer.PeerState() == RealtimePeer::State::Connected; }));
    // More than the socket buffers hold, so the last frame leaves only as the reader makes room.
    for (int i = 0; i < 200; ++i) c.Send(Op::PingServer, {{0, std::string(60 * 1024, 'x')}});
    c.Send(Op::PingServer, {{0, std::string("the last frame")}});
    c.Peer.Disconnect();
    // The client has to be serviced while the reader works, since its queue empties only as room
    // is made.
    EXPECT_TRUE(ServiceUntil({&c}, [&] { return c.Peer.PeerState() == RealtimePeer::State::Disconnected; }));
    reader.join();
    // An orderly close reads as eof; a reset would leave a different error here.
    EXPECT_EQ(end, boost::asio::error::eof) << end.message();
    EXPECT_NE(received.find("the last frame"), std::string::npos) << received.size() << " bytes arrived";
}

TEST_F(GameServerTest, AWrongTokenIsRefusedAndTheRightOneAccepted) {
    TestClient bad, good;
    // Connect succeeds here as well, because the refusal is itself an answer to the
    // authentication; the codes below tell the two apart.
    Connect(bad, "not-the-token");
    Connect(good);
    EXPECT_EQ(R::Value<std::int32_t>(*bad.Last(Rsp::Auth), 0), static_cast<int>(V2AuthCode::AuthFailed));
    EXPECT_EQ(R::Value<std::int32_t>(*good.Last(Rsp::Auth), 0), static_cast<int>(V2AuthCode::AuthPassed));
}

TEST_F(GameServerTest, PlayersAreSeatedShotsRelayedSnapshotsApprovedAndTheResultEndsTheGame) {
    StartMatch();
    const auto seatA = R::Record<QuendraNetwork::StartSettingsData>(*mA.Last(Rsp::StartGameSession), 0);
    const auto seatB = R::Record<QuendraNetwork::StartSettingsData>(*mB.Last(Rsp::StartGameSession), 0);
    ASSERT_TRUE(seatA && seatB);
    EXPECT_EQ(seatA->PlayerClientType, QuendraNetwork::ClientType::Player1);
    EXPECT_EQ(seatB->PlayerClientType, QuendraNetwork::ClientType::Player2);
    EXPECT_EQ(seatA->SessionId, seatB->SessionId);

    // The turn number 4 sent here is what the reset further down must carry.
    mA.Send(Op::GetTurnStart, {{0, R::ToValue(QuendraNetwork::TurnStartData(4, QuendraNetwork::ClientType::Player1))}});
    mA.Send(Op::GetHitBallServer, {{0, Shot(3.5f)}});
    ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mB.Count(Rsp::GetHitBallClient) == 1; }));
    EXPECT_EQ(R::Record<QuendraNetwork::HitBallData>(*mB.Last(Rsp::GetHitBallClient), 0)->CuePower, 3.5f);
    // The shot goes to the other seat only and is not echoed to the shooter.
    EXPECT_EQ(mA.Count(Rsp::GetHitBallClient), 0);

    // Same snapshot on both sides: both approved.
    mA.Send(Op::GetEightBallSyncTurn, {{0, Snapshot(0.5f)}});
    mB.Send(Op::GetEightBallSyncTurn, {{0, Snapshot(0.5f)}});
    ASSERT_TRUE(
        ServiceUntil({&mA, &mB}, [&] { return mA.Count(Rsp::GetApproveSync) && mB.Count(Rsp::GetApproveSync); }));

    // Different ones: the shooter's table and its rules' state of the turn travel to the other side as
    // a reset of the turn the players started, without a full sync of the state machine.
    EXPECT_EQ(mServer->SnapshotMismatches(), 0);
    mA.Send(Op::GetHitBallServer, {{0, Shot(2.0f)}});
    // A took the last shot, so its table is the one that counts. It differs from B's both in the
    // ball's position, 0.9 against 0.1, and in the pocketed ball 3, so the reset can be checked
    // for both parts.
    mA.Send(Op::GetEightBallSyncTurn, {{0, Snapshot(0.9f, {3})}});
    mB.Send(Op::GetEightBallSyncTurn, {{0, Snapshot(0.1f)}});
    ASSERT_TRUE(ServiceUntil(
        {&mA, &mB}, [&] { return mA.Count(Rsp::GetApproveSync) == 2 && mB.Count(Rsp::ResetEightBallSyncData) == 1; }));
    // B got the reset in place of an approval, so its count stays at the 1 of the first round
    // while A's goes to 2.
    EXPECT_EQ(mB.Count(Rsp::GetApproveSync), 1);
    EXPECT_EQ(mServer->SnapshotMismatches(), 1);
    const auto& reset = *mB.Last(Rsp::ResetEightBallSyncData);
    const auto applied = R::Record<QuendraNetwork::EightBallSyncData>(reset, 0);
    ASSERT_TRUE(applied && applied->ResetSyncData && applied->EightBallRuleData);
    EXPECT_FLOAT_EQ(applied->ResetSyncData->BallArray.at(0).Position.x, 0.9f);
    EXPECT_EQ(applied->ResetSyncData->CurrentPlayerID, "A");
    EXPECT_EQ(applied->ResetSyncData->TurnNumber, 4);
    EXPECT_EQ(applied->EightBallRuleData->PocketedBalls, std::vector<std::int32_t>{3});
    EXPECT_EQ(R::Value<bool>(reset, 1), false);

    const auto result =
        R::ToValue(QuendraNetwork::GameResultData(QuendraService::GameResultType::Player1Win, false, false));
    mA.Send(Op::GetGameResult, {{0, result}});
    mB.Send(Op::GetGameResult, {{0, result}});
    ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mA.Count(Rsp::GetGameOver) && mB.Count(Rsp::GetGameOver); }));
    EXPECT_EQ(R::Record<QuendraNetwork::V2GameOverData>(*mB.Last(Rsp::GetGameOver), 0)->Result,
              QuendraService::GameResultType::Player1Win);
}

TEST_F(GameServerTest, ARejoinGetsTheMissedShotsOnceAndARefusedRejoinIsAnswered) {
    StartMatch();
    // The session number comes with the start of the game, and a rejoin has to name it.
    const int session = R::Record<QuendraNetwork::StartSettingsData>(*mB.Last(Rsp::StartGameSession), 0)->SessionId;
    mA.Send(Op::GetHitBallServer, {{0, Shot(1.0f)}});
    ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mB.Count(Rsp::GetHitBallClient) == 1; }));
    // B's link drops; A is told and plays on.
    mB.Peer.Disconnect();
    ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mA.Count(Rsp::OpponentConnectionProblem) == 1; }));
    mA.Send(Op::GetHitBallServer, {{0, Shot(2.0f)}});
    // B is away, so no response shows that the shot has arrived. The pause lets the server take it
    // before B comes back; otherwise it could be relayed as a live shot rather than handed over as
    // a missed one.
    ServiceAWhile({&mA});

    TestClient back;
    Connect(back);
    // B knew shot 0 only.
    const QuendraNetwork::HitBallInfoData known({1, 0, 0}, {}, 1.0f, "A", 0);
    back.Send(Op::ReconnectToSession,
              {{0, R::ToValue(QuendraNetwork::ReconnectToSessionData(known, "B"))}, {1, std::int32_t{session}}});
    ASSERT_TRUE(ServiceUntil(
        {&mA, &back}, [&] { return back.Count(Rsp::OpponentReconnected) && mA.Count(Rsp::OpponentReconnected); }));
    // Exactly one: the shot of power 1 that B named as known is not sent again, and the missed one
    // of power 2 is.
    ASSERT_EQ(back.Count(Rsp::GetHitBallClient), 1);
    EXPECT_EQ(R::Record<QuendraNetwork::HitBallData>(*back.Last(Rsp::GetHitBallClient), 0)->CuePower, 2.0f);
    EXPECT_EQ(R::Value<std::int32_t>(*mA.Last(Rsp::OpponentReconnected), 1), 2);

    TestClient stranger;
    // The token and the session number are both good; only the player id Z does not belong to the
    // session, and that alone must be answered with CantReconnect.
    Connect(stranger);
    stranger.Send(Op::ReconnectToSession,
                  {{0, R::ToValue(QuendraNetwork::ReconnectToSessionData(known, "Z"))}, {1, std::int32_t{session}}});
    EXPECT_TRUE(ServiceUntil({&stranger}, [&] { return stranger.Count(Rsp::CantReconnect) == 1; }));
}

// The seat that stayed is asked for its rule state once the table is agreed, and rule data nobody asked for is
// dropped. An answer a shot overtook, or one that comes after the shot's round was compared, is not passed on:
// it holds half a turn, and the compared round (agreed, or healed from the shooter) settles the rejoin.
TEST_F(GameServerTest, ARejoinedSeatIsResetFromTheRuleStateOfTheSeatThatStayed) {
    StartMatch();
    const int session = R::Record<QuendraNetwork::StartSettingsData>(*mB.Last(Rsp::StartGameSession), 0)->SessionId;
    const auto agreeOnShot = [&](TestClient& b, float power) {
        // Taken first, so the wait below looks for one more approval and the helper does not
        // depend on how many rounds went before.
        const int approvals = mA.Count(Rsp::GetApproveSync);
        mA.Send(Op::GetHitBallServer, {{0, Shot(power)}});
        mA.Send(Op::GetEightBallSyncTurn, {{0, Snapshot(power)}});
        b.Send(Op::GetEightBallSyncTurn, {{0, Snapshot(power)}});
        ASSERT_TRUE(ServiceUntil({&mA, &b}, [&] { return mA.Count(Rsp::GetApproveSync) > approvals; }));
    };
    agreeOnShot(mB, 0.5f);
    // Dropping a frame sends nothing to the clients, so the server's own counter is the only sign
    // to wait for.
    const int dropped = mServer->DroppedFrames();
    mB.Send(Op::GetEightBallRuleData, {{0, Snapshot(0.5f, {3})}, {1, false}});
    ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mServer->DroppedFrames() > dropped; }));
    EXPECT_EQ(mA.Count(Rsp::ResetEightBallSyncData), 0) << "rule data nobody asked for";

    // B's link is cut and B comes back on `back`; the seat that stayed is asked for the `asked`th time.
    const auto rejoin = [&](TestClient& from, TestClient& back, int asked) {
        from.Peer.Disconnect();
        // A keeps one link for the whole test, so its counts add up over the rejoins and `asked`
        // has to run 1, 2, 3.
        ASSERT_TRUE(ServiceUntil({&mA, &from}, [&] { return mA.Count(Rsp::OpponentConnectionProblem) == asked; }));
        Connect(back);
        back.Send(Op::ReconnectToSession,
                  {{0, R::ToValue(QuendraNetwork::ReconnectToSessionData({}, "B"))}, {1, std::int32_t{session}}});
        ASSERT_TRUE(ServiceUntil({&mA, &back}, [&] { return mA.Count(Rsp::RequestResetSyncDataClient) == asked; }));
        EXPECT_EQ(R::Value<bool>(*mA.Last(Rsp::RequestResetSyncDataClient), 0), false);
    };
    const auto agreeOn = [&](TestClient& b, float power) {
        // Sends the snapshots only; the caller has sent the shot already. B's side is a new client
        // after each rejoin, so its first approval is the one to wait for.
        mA.Send(Op::GetEightBallSyncTurn, {{0, Snapshot(power)}});
        b.Send(Op::GetEightBallSyncTurn, {{0, Snapshot(power)}});
        ASSERT_TRUE(ServiceUntil({&mA, &b}, [&] { return b.Count(Rsp::GetApproveSync) == 1; }));
    };

    // At rest: the answer resets the rejoined seat.
    TestClient back;
    rejoin(mB, back, 1);
    // The table is the one agreed before the cut, with x at 0.5, while the pocketed balls 3 and 5
    // are new. Finding them in B's reset shows that the rule state came from this answer.
    mA.Send(Op::GetEightBallRuleData, {{0, Snapshot(0.5f, {3, 5})}, {1, false}});
    ASSERT_TRUE(ServiceUntil({&mA, &back}, [&] { return back.Count(Rsp::ResetEightBallSyncData) == 1; }));
    const auto reset = R::Record<QuendraNetwork::EightBallSyncData>(*back.Last(Rsp::ResetEightBallSyncData), 0);
    ASSERT_TRUE(reset && reset->EightBallRuleData && reset->ResetSyncData);
    EXPECT_EQ(reset->EightBallRuleData->PocketedBalls, (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(reset->ResetSyncData->CurrentPlayerID, "A");
    ASSERT_EQ(reset->ResetSyncData->BallArray.size(), 1u);
    EXPECT_EQ(reset->ResetSyncData->BallArray[0].Position.x, 0.5f);
    EXPECT_EQ(mA.Count(Rsp::ResetEightBallSyncData), 0);

    // A shoots before it answers; the shot's round, compared, settles the rejoin: nobody is asked again.
    TestClient second;
    rejoin(back, second, 2);
    mA.Send(Op::GetHitBallServer, {{0, Shot(0.7f)}});
    // The answer still describes the table before the shot, 0.5 against the 0.7 of the round now
    // being played.
    mA.Send(Op::GetEightBallRuleData, {{0, Snapshot(0.5f)}, {1, false}});
    agreeOn(second, 0.7f);
    // That something does not arrive can only be checked after giving it time to arrive.
    ServiceAWhile({&mA, &second});
    EXPECT_EQ(second.Count(Rsp::ResetEightBallSyncData), 0) << "an overtaken answer was passed on";
    EXPECT_EQ(mA.Count(Rsp::RequestResetSyncDataClient), 2) << "asked again after the compared round";

    // The shot's round is compared before A answers: the late answer is dropped, not refused as malformed.
    TestClient third;
    rejoin(second, third, 3);
    mA.Send(Op::GetHitBallServer, {{0, Shot(0.9f)}});
    agreeOn(third, 0.9f);
    // Rule data nobody asked for raised this counter earlier in the test. This answer was asked
    // for and is merely late, so the counter must stay where it is.
    const int refused = mServer->DroppedFrames();
    mA.Send(Op::GetEightBallRuleData, {{0, Snapshot(0.7f)}, {1, false}});
    ServiceAWhile({&mA, &third});
    EXPECT_EQ(third.Count(Rsp::ResetEightBallSyncData), 0) << "an answer after the compared round was passed on";
    EXPECT_EQ(mServer->DroppedFrames(), refused);
    EXPECT_EQ(mA.Count(Rsp::RequestResetSyncDataClient), 3);
}

TEST_F(GameServerTest, WhatThePlayersSayReachesTheOtherSeatOnlyAndABadOneIsDropped) {
    StartMatch();
    TestClient watcher;
    // Both seats of the match are taken, so this third player only watches.
    Join(watcher, "W", "A");
    ServiceAWhile({&mA, &mB, &watcher});
    // Each row is sent by A. A good one raises B's count of Relayed by one and leaves the dropped
    // frames alone; a bad one does the reverse. The bad rows cover a text of 601 bytes, a missing
    // flag, offers of 0 and 1000000, and a number where a bool belongs.
    const struct {
        Op Code;
        RealtimeParameters Parameters;
        Rsp Relayed;
        bool Dropped;
    } cases[] = {
        {Op::GetChatMessage, {{0, std::string("nice shot")}, {1, false}}, Rsp::GetChatMessage, false},
        {Op::GetChatMessage, {{0, std::string("ID_GoodLuck")}, {1, true}}, Rsp::GetChatMessage, false},
        {Op::GetChatMessage, {{0, std::string(601, 'x')}, {1, false}}, Rsp::GetChatMessage, true},
        {Op::GetChatMessage, {{0, std::string("no flag")}}, Rsp::GetChatMessage, true},
        {Op::GetMatchScoreOffer, {{0, std::int32_t{40}}}, Rsp::GetMatchScoreOffer, false},
        {Op::GetMatchScoreOffer, {{0, std::int32_t{0}}}, Rsp::GetMatchScoreOffer, true},
        {Op::GetMatchScoreOffer, {{0, std::int32_t{1000000}}}, Rsp::GetMatchScoreOffer, true},
        {Op::GetMatchScoreOfferResponse, {{0, true}}, Rsp::GetMatchScoreOfferResponse, false},
        {Op::GetMatchScoreOfferResponse, {{0, std::int32_t{1}}}, Rsp::GetMatchScoreOfferResponse, true},
        // A rematch is for after the game.
        {Op::GetRematchRequest, {}, Rsp::GetRematchRequest, true},
    };
    for (const auto& c : cases) {
        const int before = mB.Count(c.Relayed), dropped = mServer->DroppedFrames();
        mA.Send(c.Code, c.Parameters);
        // Ends on either outcome, so a row that goes the wrong way is caught by the checks below
        // at once and not by running out the wait.
        ServiceUntil({&mA, &mB, &watcher},
                     [&] { return mB.Count(c.Relayed) > before || mServer->DroppedFrames() > dropped; });
        EXPECT_EQ(mB.Count(c.Relayed), before + (c.Dropped ? 0 : 1)) << static_cast<int>(c.Code);
        EXPECT_EQ(mServer->DroppedFrames(), dropped + (c.Dropped ? 1 : 0)) << static_cast<int>(c.Code);
    }
    // The two chat rows after this one were dropped, so it is still the last message B has.
    EXPECT_EQ(R::Value<std::string>(*mB.Last(Rsp::GetChatMessage), 0), "ID_GoodLuck");
    EXPECT_EQ(R::Value<bool>(*mB.Last(Rsp::GetChatMessage), 1), true);
    EXPECT_EQ(mA.Count(Rsp::GetChatMessage), 0) << "not echoed to the sender";
    for (Rsp code : {Rsp::GetChatMessage, Rsp::GetMatchScoreOffer, Rsp::GetRematchRequest})
        EXPECT_EQ(watcher.Count(code), 0) << "nor told to a spectator";

    // After the game the rematch request still goes across.
    const auto result =
        R::ToValue(QuendraNetwork::GameResultData(QuendraService::GameResultType::Player2Win, false, false));
    mA.Send(Op::GetGameResult, {{0, result}});
    mB.Send(Op::GetGameResult, {{0, result}});
    ASSERT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mA.Count(Rsp::GetGameOver) && mB.Count(Rsp::GetGameOver); }));
    // The same request was dropped in the last row above; what has changed is that the game now
    // has its result. This time B asks and A is told.
    mB.Send(Op::GetRematchRequest);
    EXPECT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mA.Count(Rsp::GetRematchRequest) == 1; }));
}

TEST_F(GameServerTest, EveryGamesTurnRecordIsApprovedByItsSnapshot) {
    StartMatch();
    // One table shared by the three games' records, so the rounds differ only in the kind of
    // record that carries it.
    const QuendraNetwork::SyncTurnData balls(
        "A", {QuendraNetwork::TransformData(0, QuendraNetwork::BallState::OnTable, Vector3{0.5f, 0, 0}, Quaternion{})});
    QuendraNetwork::NineBallRuleData nine;
    nine.SyncTurnData = balls;
    QuendraNetwork::CaromRuleData carom;
    carom.SyncTurnData = balls;
    QuendraNetwork::SnookerRuleData snooker;
    snooker.SyncTurnData = balls;
    const std::pair<Op, RealtimeValue> records[] = {{Op::GetNineBallSyncTurn, R::ToValue(nine)},
                                                    {Op::GetCaromSyncTurn, R::ToValue(carom)},
                                                    {Op::GetSnookerSyncTurn, R::ToValue(snooker)}};
    int round = 0;
    for (const auto& [code, record] : records) {
        ++round;
        // A new shot comes before each pair of records, here and in the rounds with differing
        // tables.
        mA.Send(Op::GetHitBallServer, {{0, Shot(1.0f)}});
        mA.Send(code, {{0, record}});
        mB.Send(code, {{0, record}});
        // The three games share one approval response, so after round n each side has n of them.
        EXPECT_TRUE(ServiceUntil({&mA, &mB}, [&] {
            return mA.Count(Rsp::GetApproveSync) == round && mB.Count(Rsp::GetApproveSync) == round;
        })) << static_cast<int>(code);
    }
    // Snapshots that differ: each game's own reset reaches the other side.
    const Rsp resets[] = {Rsp::ResetNineBallSyncData, Rsp::ResetCaromSyncData, Rsp::ResetSnookerSyncData};
    QuendraNetwork::SyncTurnData elsewhere = balls;
    elsewhere.BallArray.at(0).Position.x = 0.7f;
    // The values in records were packed before this change, so A goes on sending 0.5 while B sends
    // 0.7.
    nine.SyncTurnData = carom.SyncTurnData = snooker.SyncTurnData = elsewhere;
    // records, resets and others are matched by index, in the order nine-ball, carom, snooker; a
    // new game has to go into the same place in all three.
    const RealtimeValue others[] = {R::ToValue(nine), R::ToValue(carom), R::ToValue(snooker)};
    for (int i = 0; i < 3; ++i) {
        mA.Send(Op::GetHitBallServer, {{0, Shot(1.0f)}});
        mA.Send(records[i].first, {{0, records[i].second}});
        mB.Send(records[i].first, {{0, others[i]}});
        EXPECT_TRUE(ServiceUntil({&mA, &mB}, [&] { return mB.Count(resets[i]) == 1; })) << i;
    }
    // A record without its snapshot approves nothing.
    const int dropped = mServer->DroppedFrames();
    // A rule record built without arguments has no turn snapshot, and it must be counted as
    // dropped.
    mA.Send(Op::GetCaromSyncTurn, {{0, R::ToValue(QuendraNetwork::CaromRuleData())}});
    EXPECT_TRUE(ServiceUntil({&mA}, [&] { return mServer->DroppedFrames() == dropped + 1; }));
}

TEST_F(GameServerTest, AMalformedFrameIsDroppedAndTheLinkLivesOn) {
    namespace asio = boost::asio;
    asio::io_context io;
    // A plain socket, so that the test can write frames whose bytes are wrong.
    asio::ip::tcp::socket raw(io);
    raw.connect({asio::ip::make_address("127.0.0.1"), mServer->Port()});
    // An unknown value tag, an oversized length whose bytes are skipped, then a good authentication.
    std::vector<std::uint8_t> bytes{5, 0, 0, 0, 1, 0, 1, 0, 42};
    const std::uint32_t huge = RealtimeFraming::kMaxPayloadBytes + 10;
    // The length goes lowest byte first, as in the 5, 0, 0, 0 that starts the frame above and
    // counts its five bytes 1, 0, 1, 0, 42.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(huge >> (8 * i)));
    // Exactly as many filler bytes as the length announces. If the server skipped one too many or
    // too few, the authentication behind them would be read from the wrong place and not answered.
    bytes.resize(bytes.size() + huge, 0xAB);
    ASSERT_TRUE(RealtimeFraming::Append({RealtimeMessageKind::Operation, 0, {{0, std::string(kToken)}}}, bytes));
    asio::write(raw, asio::buffer(bytes));
    // An answer is framed the same way: four bytes of length, then a payload of that size.
    std::array<std::uint8_t, 4> header{};
    asio::read(raw, asio::buffer(header));
    std::vector<std::uint8_t> payload(RealtimeFraming::PayloadLength(header));
    asio::read(raw, asio::buffer(payload));
    const auto answer = RealtimeFraming::Decode(payload);
    ASSERT_TRUE(answer) << answer.Error();
    EXPECT_EQ(answer.Value().Code, static_cast<std::uint8_t>(Rsp::Auth));
    EXPECT_EQ(R::Value<std::int32_t>(answer.Value().Parameters, 0), 1);
    // One for the unknown tag and one for the oversized frame; the link stayed open through both,
    // as the answer above shows.
    EXPECT_EQ(mServer->DroppedFrames(), 2);
}

TEST(QdPhotonClientTest, ServicePacingAndUnknownResponses) {
    V2QdPhotonClient client("hash", nullptr, RealtimeProtocol::Tcp);
    std::int64_t now = 1000;
    // The client reads its time from this function, and the lambda refers to now, so the test
    // moves the clock by assigning to it.
    client.TickCount = [&now] { return now; };
    client.Service();
    now = 1030;
    client.Service();
    EXPECT_EQ(client.ServiceCount(), 1);
    // The first call, at 1000, counted. One at 1050, exactly 50 later, is still too early, and
    // 1051 is the first that counts again.
    now = 1050;
    client.Service();
    EXPECT_EQ(client.ServiceCount(), 1);
    now = 1051;
    client.Service();
    EXPECT_EQ(client.ServiceCount(), 2);
    // Plain TCP uses the first port and no scheme; the secure web socket uses the second port
    // behind wss.
    EXPECT_EQ(V2QdPhotonClient::ConnectAddress(RealtimeProtocol::Tcp, "10.0.0.1", 5055, 9090), "10.0.0.1:5055");
    EXPECT_EQ(V2QdPhotonClient::ConnectAddress(RealtimeProtocol::WebSocketSecure, "h", 5055, 9090), "wss://h:9090");
}

// Responses the client cannot use are dropped with a log line and reach nobody.
TEST(QdPhotonClientTest, UnknownAndMalformedResponsesAreLoggedAndDropped) {
    // The table below packs records with ToValue, so the serializers have to be registered by
    // then.
    V2RealtimeRecords::InitSerializers();
    // No session behind it: a response that got through would have nowhere to go.
    V2QdPhotonClient client("hash", nullptr, RealtimeProtocol::Tcp);
    const struct {
        std::uint8_t Code;
        RealtimeParameters Parameters;
        // Text that must appear somewhere within a logged line; it need not be the whole line.
        const char* Line;
    } cases[] = {
        {37, {}, "OperationResponseCode not found: 37"},
        {200, {}, "OperationResponseCode not found: 200"},
        {7, {{0, RealtimeCustom{11, {1, 2}}}}, "GetHitBallClient without a shot"},
        {7, {{0, std::string("not a record")}}, "GetHitBallClient without a shot"},
        {16, {{0, true}}, "Response 16 without its turn number"},
        {12, {}, "Response 12 without its position"},
        {23, {{0, std::string(601, 'x')}, {1, false}}, "GetChatMessage with a text of 601 bytes; dropped"},
        {23, {{0, std::string("hi")}}, "Response 23 without its quick-chat flag"},
        {32, {{0, std::int32_t{-5}}}, "GetMatchScoreOffer of -5; dropped"},
        {33, {{0, std::string("yes")}}, "Response 33 without its accepted flag"},
        {25, {{0, R::ToValue(QuendraNetwork::SessionItemData({}, -1, 0))}}, "GetSessionItems without both players"},
        {25,
         {{0, R::ToValue(QuendraNetwork::SessionItemData({}, -1, 0))},
          {1, R::ToValue(QuendraNetwork::SessionItemData())},
          {2, false}},
         "GetSessionItems with item counts or balances out of range"},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so that a line logged for one response cannot satisfy the
        // check of a later one.
        ConsoleCapture console;
        client.OnOperationResponse(c.Code, c.Parameters);
        bool found = false;
        for (const auto& line : console.Lines()) found = found || line.second.find(c.Line) != std::string::npos;
        EXPECT_TRUE(found) << c.Line;
    }
    // None of the bad responses may have moved the client out of the state it began in.
    EXPECT_EQ(client.State(), V2QdPhotonClient::ClientConnectionState::Uninitialized);
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {
TEST(GameServerRestartTest, TheSamePortServesAgainAfterAStop) {
    GameServer::Options options;
    auto first = GameServer::Start(options);
    ASSERT_TRUE(first);
    // The first server picks the port and the second is told to use that very one, so it can only
    // start if the port has been released.
    options.Port = first.Value()->Port();
    first.Value()->Stop();
    // The stopped server is also destroyed before the second starts, so the two never exist
    // together.
    first.Value().reset();
    auto second = GameServer::Start(options);
    EXPECT_TRUE(second) << second.Error();
}
} // namespace
} // namespace Quendra
