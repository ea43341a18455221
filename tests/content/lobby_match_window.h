#pragma once
// The lobby in a window against the local service, with the real match scene: a match the lobby starts
// is played on this window's engine.
#include <memory>
#include "content/match/match_scene_builder.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "records/realtime/player_game_result_type.h"
#include "platform/physics/physics_scene.h"
#include "tests/content/lobby_service_window.h"

namespace Quendra {

struct LobbyMatchWindow : LobbyServiceWindow {
    std::unique_ptr<PhysicsScene> physics;

    void SetUp() override {
        LobbyServiceWindow::SetUp();
        if (HasFatalFailure()) return;
        // The match's balls need the engine's physics world.
        physics = std::make_unique<PhysicsScene>(*engine);
        // The real match in place of the counted one.
        MatchSceneBuilder::RegisterScenes();
    }
    void TearDown() override {
        if (engine) engine->Shutdown();
        physics.reset();
        LobbyServiceWindow::TearDown();
    }
    V2MatchView* StartedMatch() {
        V2MatchView* gm = nullptr;
        StepUntil(
            [&] {
                GameObject* go = GameObject::Find("V2KorvelGameManager");
                gm = go ? go->GetComponent<V2MatchView>() : nullptr;
                return gm && gm->IsStarted();
            },
            60);
        return gm && gm->IsStarted() ? gm : nullptr;
    }
    // Into the first round of the first eight-ball tier, against the service's computer opponent (with a
    // search time-out of a second in the service).
    V2MatchView* PlayTheFirstRound() {
        SkipTheTour();
        Click("PlayButton");
        EXPECT_TRUE(StepUntil([&] { return Shown(PanelType::TournamentEntry); }));
        Settle();
        Click("TierPlayButton0");
        EXPECT_TRUE(StepUntil([&] { return Shown(PanelType::RoundEntry); }));
        Settle();
        Click("RoundPlayButton0");
        return StartedMatch();
    }
    // The game's end as its last shot leaves it: this seat won or lost, and the result goes to the service.
    void EndTheGame(V2MatchView& gm, bool won) {
        using R = QuendraNetwork::PlayerGameResultType;
        gm.Players()->ThisPlayer()->PlayerGameResult = won ? R::Win : R::Lost;
        gm.Players()->OtherPlayer()->PlayerGameResult = won ? R::Lost : R::Win;
        gm.Commands().ReportGameResult();
    }
};

} // namespace Quendra
