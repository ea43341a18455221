#pragma once
// A player's end of the game server for the tests: a real peer that records what the server answers.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>
#include "platform/realtime/realtime_peer.h"
#include "frame/settings/quick_config.h"
#include "records/realtime/client_data.h"
#include "realtime/v2_realtime_records.h"
#include "realtime/v2_rpc_codes.h"
#include "web/token_generator.h"
#include "tests/support/wait.h"

namespace Quendra {

// One player's end: a real peer that records what the server answers.
struct TestClient : RealtimeListener {
    RealtimePeer Peer{*this, RealtimeProtocol::Tcp};
    std::vector<std::pair<std::uint8_t, RealtimeParameters>> Responses;
    std::vector<RealtimeStatus> Statuses;

    void DebugReturn(int, const std::string&) override {}
    void OnOperationResponse(std::uint8_t code, const RealtimeParameters& p) override {
        Responses.emplace_back(code, p);
    }
    void OnStatusChanged(RealtimeStatus status) override { Statuses.push_back(status); }
    void OnEvent(std::uint8_t) override {}

    int Count(V2ClientRpcCode code) const {
        int n = 0;
        for (const auto& r : Responses) n += r.first == static_cast<std::uint8_t>(code);
        return n;
    }
    const RealtimeParameters* Last(V2ClientRpcCode code) const {
        for (auto it = Responses.rbegin(); it != Responses.rend(); ++it)
            if (it->first == static_cast<std::uint8_t>(code)) return &it->second;
        return nullptr;
    }
    void Send(V2ServerRpcCode code, RealtimeParameters p = {}) {
        ASSERT_TRUE(Peer.OpCustom(static_cast<std::uint8_t>(code), p, true));
    }
};

// Services the players' links until `done` holds; true once it does.
template <class Done>
inline bool ServiceUntil(std::initializer_list<TestClient*> clients, Done done) {
    return StepUntil(
        [&] {
            for (TestClient* c : clients) c->Peer.Service();
        },
        done);
}

// Services the players' links for two seconds: for checks that something does not arrive.
inline void ServiceAWhile(std::initializer_list<TestClient*> clients) {
    StepFor(
        [&] {
            for (TestClient* c : clients) c->Peer.Service();
        },
        std::chrono::seconds(2));
}

// The token hash the game's configuration resource makes its clients present.
inline std::string GameClientTokenHash() {
    const QuickConfig config(std::string(QUENDRA_SOURCE_DIR) +
                             "/content/resources/Config/Tessam/Zuhmel/ProductionWebConfig.txt");
    QuendraService::TokenGenerator tokens;
    EXPECT_TRUE(tokens.Configure(config));
    return tokens.GenerateSha1(config.GetConfig("AuthToken").value_or(""));
}

// Connects a raw player to the game server on 127.0.0.1 and authenticates it with `key`; true once answered.
inline bool ConnectAndAuthenticate(TestClient& client, std::uint16_t port, const std::string& key) {
    if (!client.Peer.Connect("127.0.0.1:" + std::to_string(port), "QuendraGameServer1")) return false;
    if (!ServiceUntil({&client}, [&] { return client.Peer.PeerState() == RealtimePeer::State::Connected; }))
        return false;
    client.Send(V2ServerRpcCode::Auth, {{0, key}});
    return ServiceUntil({&client}, [&] { return client.Count(V2ClientRpcCode::Auth) > 0; });
}

// Asks to join `matchId` as `playerId` against `opponentId`, with a seat ticket when one is given.
inline void SendJoin(TestClient& client, const std::string& playerId, const std::string& opponentId,
                     const Guid& matchId, const std::string& ticket = {}) {
    QuendraNetwork::ClientData join;
    join.PlayerId = playerId;
    join.OpponentId = opponentId;
    join.ClientCueData = QuendraNetwork::CueData();
    join.MatchId = matchId;
    RealtimeParameters p{{0, V2RealtimeRecords::ToValue(join)}};
    if (!ticket.empty()) p.emplace(1, ticket);
    client.Send(V2ServerRpcCode::JoinSession, std::move(p));
}

// Seats two raw players in one room of the game server on 127.0.0.1: each connects, authenticates with `key` and
// joins `matchId` as itself against the other (with its seat ticket, when given); true once the second seat's
// game has started.
inline bool SeatBoth(TestClient& first, TestClient& second, std::uint16_t port, const std::string& key,
                     const std::string& firstId, const std::string& secondId, const Guid& matchId,
                     const std::pair<std::string, std::string>& tickets = {}) {
    for (const auto& seat : {std::tuple{&first, firstId, secondId, tickets.first},
                             std::tuple{&second, secondId, firstId, tickets.second}}) {
        TestClient* client = std::get<0>(seat);
        if (!ConnectAndAuthenticate(*client, port, key)) return false;
        SendJoin(*client, std::get<1>(seat), std::get<2>(seat), matchId, std::get<3>(seat));
    }
    return ServiceUntil({&first, &second}, [&] { return second.Count(V2ClientRpcCode::StartGameSession) > 0; });
}

// The join of the second seat of a launched live match, whose first seat is the game's own.
inline QuendraNetwork::ClientData SecondSeatJoin(const Guid& matchId, QuendraService::GameType game) {
    QuendraNetwork::ClientData join;
    join.PlayerId = "LivePlayer2";
    join.OpponentId = "LivePlayer1";
    join.MatchId = matchId;
    join.GameType = game;
    join.ClientCueData = QuendraNetwork::CueData();
    return join;
}

} // namespace Quendra
