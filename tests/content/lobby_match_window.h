#pragma once
// The lobby in a window against the local service, with the real match scene: a match the lobby starts
// is played on this window's engine.
#include <memory>
#include "content/match/match_scene_builder.h"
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
};

} // namespace Quendra
