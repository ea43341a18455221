#pragma once
// A hot-seat match of one game type on its real table, launched as the command line would.
#include "content/match/local_match_launcher.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "platform/engine/game_object.h"
#include "tests/src/match/real_table_match.h"
#include "tests/support/match_rig.h"

#include <gtest/gtest.h>

namespace Quendra::Testing {

struct GameTypeMatch : ::testing::Test, RealTableMatch {
    V2MatchView* gm = nullptr;

    void Launch(QuendraService::GameType game, std::uint64_t seed = 5) {
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::Hotseat;
        options.TheGameType = game;
        options.Seed = seed;
        LocalMatchLauncher::Launch(options);
        GameObject* go = GameObject::Find("V2KorvelGameManager");
        ASSERT_NE(go, nullptr);
        gm = V2MatchRig::Of(go);
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
        Step(2); // the balls start and take their ids
    }
    int State() { return gm->States()->CurrentState(); }
    std::shared_ptr<V2KorvelPlayer> Current() { return gm->Players()->CurrentPlayer(); }
};

} // namespace Quendra::Testing
