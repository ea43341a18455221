#pragma once
#include <memory>
#include "content/tables/table_layouts.h"
#include "content/tables/table_scene_builder.h"
#include "match/v2_match_view.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "table/v2_ball.h"
#include "tests/support/match_rig.h"

namespace Quendra::Testing {

// A match scene in miniature: an engine at the fixed step, its physics scene, the game manager and a
// table built from a layout. Step() runs one frame of exactly one fixed step.
struct TableScene {
    Engine engine{EngineSettings{PhysicsSettings::kFixedStep}};
    EngineScope engineCurrent{engine};
    PhysicsScene physics{engine};
    V2MatchView* manager = nullptr;
    GameObject* table = nullptr;
    TableLayout layout;

    explicit TableScene(const TableLayout& l) : layout(l) {
        GameObject* go = GameObject::Create("V2KorvelGameManager");
        manager = &V2MatchRig::Add(*go);
        V2MatchRig::SetGameType(*manager, l.Game);
        table = TableSceneBuilder::Build(l);
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Step(PhysicsSettings::kFixedStep);
    }
    GameObject* Ball(const std::string& name) const { return table->GetTransform()->Find(name)->GetGameObject(); }
    V2Ball* BallScript(const std::string& name) const { return Ball(name)->GetComponent<V2Ball>(); }
    Rigidbody* Body(const std::string& name) const { return Ball(name)->GetComponent<Rigidbody>(); }
    bool AllAsleep() const {
        for (auto& b : manager->Balls())
            if (b && !b->GetComponent<Rigidbody>()->IsSleeping()) return false;
        return true;
    }
    // Steps until every ball sleeps (false after `maxSteps`); the first time, also through the
    // restart teleport that a ball's first sleep starts, so the balls are dynamic and at rest after.
    bool SettleAll(int maxSteps = 3000) {
        for (int round = 0; round < 2; ++round) {
            int i = 0;
            for (Step(); !AllAsleep(); Step())
                if (++i > maxSteps) return false;
            if (round == 0) Step(4);
        }
        return true;
    }
};

} // namespace Quendra::Testing
