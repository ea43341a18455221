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
#include "tests/support/wait.h"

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
    auto stepUntil = [&](auto done) { return StepUntil([&] { engine.Step(1.0 / 60.0); }, done); };
    ASSERT_TRUE(stepUntil([&] { return session->IsConnected() && session->JoinRecord().has_value(); }));

    // Paused for at least 5 s, past the idle limit, and until 35 acknowledgements went out: a loaded machine
    // sends them later, never sooner, so the count is checked against the time the pause really took.
    using namespace std::chrono;
    const auto pausedAt = steady_clock::now();
    session->OnApplicationPause(true);
    EXPECT_TRUE(StepUntil([] {}, [&] { return session->PauseAcksSent() >= 35 && steady_clock::now() - pausedAt >= 5s; },
                          milliseconds(20)));
    session->OnApplicationPause(false);
    const auto pausedMs = duration_cast<milliseconds>(steady_clock::now() - pausedAt).count();
    // About one every 100 ms, not a burst.
    EXPECT_LE(session->PauseAcksSent(), pausedMs / 80 + 5);
    // Had the link gone silent, the server would have closed it long ago.
    StepFor([&] { engine.Step(1.0 / 60.0); }, seconds(2));
    EXPECT_TRUE(session->IsConnected());
    EXPECT_EQ(session->Connection()->State(), V2QdPhotonClient::ClientConnectionState::ConnectedToGameserver);
}

} // namespace
} // namespace Quendra
