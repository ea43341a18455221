// The matches of the lobby tutorial's modules: who breaks, the carom end score and the funnel states
// reported at room load and at entry, against a real web peer on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "platform/engine/game_object.h"
#include "tableless_match.h"
#include "tests/peers/web_peer/web_peer.h"
#include "web/player_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using namespace std::chrono_literals;
using QuendraService::GameType;
using QuendraService::PlayerState;
using QuendraService::TutorialState;

struct ModuleCase {
    const char* name;
    GameType game;
    TutorialState stepModule; // the module of the tutorial's current step; none without one
    bool running;
    bool computerBreaks;
    int endScore;            // carom only
    std::vector<int> states; // the funnel states posted, in order
};

struct TutorialModuleMatch : ::testing::TestWithParam<ModuleCase>, Testing::TablelessMatch {
    std::unique_ptr<WebPeer> peer;

    void SetUp() override {
        const ModuleCase& c = GetParam();
        auto started = WebPeer::Start();
        ASSERT_TRUE(started) << started.Error();
        peer = std::move(started.Value());
        WebApiConnection::IsOfflineModeEnabled = false;
        auto* web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
        web->ApiHost = peer->BaseUrl() + "api/";
        web->PlayerData = std::make_shared<PlayerData>();
        auto user = std::make_shared<QuendraService::UserData>();
        user->UserId = "me";
        user->Name = "Me";
        auto match = std::make_shared<QuendraService::MatchData>(
            user, web->GetRandomAIOpponent(false), "", 0, "", "", c.game, QuendraService::MatchType::VersusAI,
            QuendraService::Bet::Casual, Guid::NewGuid(), 0, false);
        web->PlayerData->UserData = user;
        web->PlayerData->MatchData = match;
        BeforeWake = [c](V2MatchView& manager) {
            V2MatchRig::Parts(manager).TutorialStepModule = c.stepModule;
            V2MatchRig::Parts(manager).TutorialModuleRunning = c.running;
        };
        BuildScene(match, web);
    }
    std::vector<int> PostedStates(std::size_t expected) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (peer->RequestsTo("/api/user/updateplayerstate/").size() < expected &&
               std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(1ms);
        }
        // Nothing further is on its way.
        for (int i = 0; i < 20; ++i) engine.Step(1.0 / 60.0);
        std::vector<int> states;
        for (const auto& r : peer->RequestsTo("/api/user/updateplayerstate/")) {
            const int state = std::stoi(r.Body);
            // The versus-computer match's own milestones are not the tutorial's.
            if (state == 404 || state == 428 || state == 440) states.push_back(state);
        }
        return states;
    }
};

TEST_P(TutorialModuleMatch, TheModuleDecidesTheBreakTheEndScoreAndTheFunnelStates) {
    const ModuleCase& c = GetParam();
    ASSERT_TRUE(gm->IsStarted());
    const auto players = gm->Players();
    EXPECT_EQ(players->CurrentPlayer() != players->ThisPlayer(), c.computerBreaks);
    if (c.game == GameType::Carom) {
        EXPECT_EQ(players->SetScore, c.endScore);
    }
    EXPECT_EQ(PostedStates(c.states.size()), c.states);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, TutorialModuleMatch,
    ::testing::Values(
        ModuleCase{"FirstModuleEightBall", GameType::EightBall, TutorialState::Module1, true, true, 0, {404}},
        ModuleCase{"FirstModuleCarom", GameType::Carom, TutorialState::Module1, true, true, 5, {404}},
        // A step of the first module left over without the module running: the load still reports it.
        ModuleCase{"FirstModuleStepNotRunning", GameType::Carom, TutorialState::Module1, false, false, 10, {404}},
        ModuleCase{"SecondModule", GameType::Carom, TutorialState::Module2, true, false, 10, {428, 440}},
        ModuleCase{"NoTutorial", GameType::Carom, TutorialState{}, false, false, 10, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Quendra
