#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "realtime/v2_multi_session_client.h"
#include "realtime/v2_qd_photon_client.h"
#include "server/game/game_server.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "web/token_generator.h"

namespace Quendra {
namespace {

std::shared_ptr<QuendraService::UserData> User(const std::string& id) {
    auto user = std::make_shared<QuendraService::UserData>();
    user->UserId = id;
    return user;
}

// A paused game keeps its link: the pause thread's acknowledgements outlast the server's idle limit.
TEST(SessionPauseTest, AcknowledgementsKeepThePausedLinkAlive) {
    Engine engine;
    EngineScope engineCurrent{engine};
    GameServer::Options options;
    options.ExpectedToken = QuendraService::TokenGenerator::Instance().GenerateSha1("pause-token");
    options.IdleTimeoutSeconds = 3.0; // above the 2 s between pings
    auto server = GameServer::Start(options);
    ASSERT_TRUE(server) << server.Error();

    GameObject* object = GameObject::Create("V2MultiSessionClient");
    auto* session = object->AddComponent<V2MultiSessionClient>();
    session->AuthToken = "pause-token";
    session->MatchData = std::make_shared<QuendraService::MatchData>(
        User("A"), User("B"), "127.0.0.1", server.Value()->Port(), "", "", QuendraService::GameType::EightBall,
        QuendraService::MatchType::Normal, QuendraService::Bet::Casual, Guid::NewGuid(), 0, false);
    ASSERT_TRUE(session->ConnectGameServer(false));
    auto stepUntil = [&](auto done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    };
    ASSERT_TRUE(stepUntil([&] { return session->IsConnected() && session->JoinRecord().has_value(); }));

    session->OnApplicationPause(true);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    session->OnApplicationPause(false);
    // About one every 100 ms.
    EXPECT_GE(session->PauseAcksSent(), 35);
    EXPECT_LE(session->PauseAcksSent(), 60);
    // Had the link gone silent, the server would have closed it long ago.
    stepUntil([] { return false; });
    EXPECT_TRUE(session->IsConnected());
    EXPECT_EQ(session->Connection()->State(), V2QdPhotonClient::ClientConnectionState::ConnectedToGameserver);
}

} // namespace
} // namespace Quendra
