// CPU time of one aim line pass (its sphere cast, the first-contact search, the object ball's line and
// its border cut, and the ghost ball's placement) on an eight-ball rack of 16 balls, the cue sweeping.
#include <benchmark/benchmark.h>
#include "content/tables/table_layouts.h"
#include "content/tables/table_scene_builder.h"
#include "match/v2_match_view.h"
#include "tests/support/match_rig.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/line_renderer.h"
#include "table/synchronized_aim_line.h"
#include "table/synchronized_collision_marker.h"
#include "match/v2_aim_helper.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"

namespace Quendra {
namespace {

// Everything up to the loop is untimed setup, so a figure covers only turning the cue and one Draw
// call. The engine and its scope come first and stay alive for the whole function, since the
// objects made below are used until the last pass.
void AimLinePassWith16Balls(benchmark::State& state) {
    Engine engine{EngineSettings{PhysicsSettings::kFixedStep, 8, 1.0f}};
    EngineScope current{engine};
    PhysicsScene physics{engine};
    V2MatchView* gm = &V2MatchRig::Add(*GameObject::Create("V2KorvelGameManager"));
    const TableLayout layout = TableLayouts::EightBall();
    V2MatchRig::SetGameType(*gm, layout.Game);
    GameObject* table = TableSceneBuilder::Build(layout);
    V2MatchRig::SetKind(*gm, V2MatchKind::Practice);

    auto* marker = GameObject::Create("Marker")->AddComponent<SynchronizedCollisionMarker>();
    marker->SimulatedMarker = Ref<Transform>(GameObject::Create("SimulatedMarker")->GetTransform());
    GameObject* lineObject = GameObject::Create("AimLine");
    auto* aimLine = lineObject->AddComponent<SynchronizedAimLine>();
    aimLine->Line = Ref<LineRenderer>(lineObject->AddComponent<LineRenderer>());
    aimLine->DefaultLaneScale = {5.0f, 1.0f, 1.0f};
    // The cue's object is kept inactive while both components are added and their references
    // filled in, and is switched on only when the wiring is complete. A component added here later
    // should get its references before that switch too.
    GameObject* cueObject = GameObject::Create("SimulatedCue");
    cueObject->SetActive(false);
    auto* cue = cueObject->AddComponent<V2Cue>();
    cue->GameManager = Ref<V2MatchView>(gm);
    auto* aim = cueObject->AddComponent<V2AimHelper>();
    aim->GameManager = Ref<V2MatchView>(gm);
    aim->Marker = Ref<SynchronizedCollisionMarker>(marker);
    aim->AimLine = Ref<SynchronizedAimLine>(aimLine);
    cueObject->SetActive(true);
    engine.Step(PhysicsSettings::kFixedStep);
    // The lookup goes by name and each result is dereferenced at once, so the built table must
    // have a child called BallWhite that carries a V2CueBall.
    auto* white = table->GetTransform()->Find("BallWhite")->GetGameObject()->GetComponent<V2CueBall>();
    aim->SetCueBall(white);

    // A sweep of 40 degrees either side of the rack: balls, cuts and cushions in turn.
    int frame = 0;
    for (auto _ : state) {
        // The remainder runs from 0 to 80, so the yaw moves one degree a pass: frame 0 gives 50,
        // frame 40 gives 90, frame 80 gives 130, and frame 81 jumps back to 50.
        const float yaw = 90.0f + 40.0f * static_cast<float>((frame++ % 81) - 40) / 40.0f;
        cue->ForceDirection = V2AimHelper::RotateYDegree({0, 0, 1}, yaw);
        aim->Draw();
        benchmark::DoNotOptimize(aim->AimHelperDirection);
    }
    // Falls back to the layout's ball count when the match view lists no balls.
    state.counters["balls"] = static_cast<double>(gm->Balls().size() ? gm->Balls().size() : layout.Balls.size());
}

BENCHMARK(AimLinePassWith16Balls)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quendra
