#include "content/tables/table_scene_builder.h"

#include <algorithm>
#include "content/tables/table_physics.h"
#include "modes/challenge_manager.h"
#include "modes/tutorial_mode.h"
#include "modes/v2_practice_mode.h"
#include "modes/v2_practice_reposition.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "match/cue_ball_ensure_collision.h"
#include "table/ball_follow.h"
#include "table/look_at.h"
#include "table/synchronized_render_object.h"
#include "table/table_tags.h"
#include "table/v2_ball.h"
#include "table/v2_carom_ball.h"
#include "table/v2_cue_ball.h"
#include "table/v2_pool_ball.h"
#include "table/v2_snooker_ball.h"
#include "match/v2_spectator_look.h"
#include "match/v2_table_cam_controller.h"
#include "table/v2_table_root.h"

namespace Quendra {

namespace {

// Wide enough for the whole table from the side spots, which keep inside the room.
constexpr float kSideCameraFieldOfView = 55.0f;

// Adds the collider of a shape to an object.
void AddCollider(GameObject* go, const ColliderShape& s) {
    Collider* c = nullptr;
    switch (s.Type) {
    case ColliderShape::Kind::Sphere: {
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->SetRadius(s.Radius);
        c = sphere;
        break;
    }
    case ColliderShape::Kind::Box: {
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(s.Size);
        c = box;
        break;
    }
    case ColliderShape::Kind::Capsule: {
        auto* capsule = go->AddComponent<CapsuleCollider>();
        capsule->SetDimensions(s.Radius, s.Height);
        c = capsule;
        break;
    }
    case ColliderShape::Kind::Cylinder: {
        auto* cylinder = go->AddComponent<CylinderCollider>();
        cylinder->SetDimensions(s.Radius, s.Height);
        c = cylinder;
        break;
    }
    case ColliderShape::Kind::Plane: c = go->AddComponent<PlaneCollider>(); break;
    }
    c->SetTrigger(s.IsTrigger);
    c->SetMaterial(s.Material);
    c->SetCenter(s.Center);
}

GameObject* Child(GameObject* parent, const std::string& name, Vector3 position, Quaternion rotation = {}) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    go->GetTransform()->SetPositionAndRotation(position, rotation);
    return go;
}

// The practice drag area: ball centres may go a radius short of the cushion noses (the area itself
// stops two radii short and AreaExtension adds one).
void AddPracticeComponents(GameObject* root, const TableLayout& t) {
    const float r = t.BallRadius;
    GameObject* area = Child(root, "FreeResetArea", {0, 0.001f, 0});
    area->AddComponent<MeshFilter>()->SharedMesh = MeshBuilder::Box({t.Length - 4 * r, 0.002f, t.Width - 4 * r});
    auto* areaRenderer = area->AddComponent<MeshRenderer>();
    areaRenderer->SetSharedMaterial(Material::Create(ShaderKind::Unlit, Color{1, 1, 1, 0.18f}));
    areaRenderer->SetEnabled(false);
    auto* reposition = root->AddComponent<V2PracticeReposition>();
    reposition->DefaultY = r;
    reposition->AreaExtension = r;
    reposition->FreeResetArea = Ref<Renderer>(areaRenderer);
    root->AddComponent<V2PracticeMode>();
    root->AddComponent<ChallengeManager>();
    root->AddComponent<TutorialMode>();
}

// The carom ball of a rack name: white, yellow or red.
QuendraNetwork::CaromBallType CaromBallTypeOf(const std::string& name) {
    if (name == "BallWhite") return QuendraNetwork::CaromBallType::White;
    if (name == "BallYellow") return QuendraNetwork::CaromBallType::Yellow;
    if (name == "BallRed") return QuendraNetwork::CaromBallType::Red;
    return QuendraNetwork::CaromBallType::None;
}

AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    AnimationCurve curve;
    for (auto [t, v] : keys) curve.AddKey(t, v);
    return curve;
}

} // namespace

void TableSceneBuilder::ApplyCushionCurves(V2Ball& b) {
    // Rebound of a rolling ball once it rolls again, beyond the mirror angle (degrees by incidence).
    b.NoSpinBounceAngles =
        Keys({{0, 0}, {10, 2.6f}, {20, 5.8f}, {30, 9.7f}, {45, 14.8f}, {60, 15.3f}, {75, 10.0f}, {90, 0}});
    // Side spin the cushion's friction gives, per unit of tangential speed.
    b.SpinChangeByAngle =
        Keys({{0, 2.45f}, {20, 2.34f}, {30, 2.15f}, {45, 1.76f}, {60, 1.24f}, {75, 0.64f}, {90, 0.04f}});
    // Spin that deflects fully: natural side spin, 1/R per unit of speed.
    b.VelocitySpinRatio = Keys({{0, 3.5f}, {200, 3.5f}});
    b.StraightSpinBounceAngles = Keys({{0, 12.0f}, {45, 10.0f}, {90, 4.0f}});
    b.CounterSpinBounceAngles = Keys({{0, 10.0f}, {45, 8.0f}, {90, 3.0f}});
    // The cushion's nose takes 5/7 cos^2 of the side spin while gripping.
    b.StraightSpinLossRatio = Keys({{0, 0.66f}, {1, 0.66f}});
    b.CounterSpinLossRatio = Keys({{0, 0.66f}, {1, 0.66f}});
    b.HorizontalRollingSkid = Keys({{-5, 0.3f}, {0, 0.0f}, {5, 0.3f}});
    b.spinLoseMultiplier = 1.0f;
}

GameObject* TableSceneBuilder::Build(const TableLayout& layout) {
    // Built inactive, so every component wakes (and the root wires the table) once all is in place.
    GameObject* root = GameObject::Create(layout.Name);
    root->SetActive(false);
    GameObject* scaled = Child(root, "ScaledComponentsContainer", {});
    GameObject* bed = Child(root, "InActiveBallBed", layout.InactiveBallBed);
    GameObject* renderedBalls = Child(root, "RenderedBalls", {});
    // High over the centre spot, looking down with +x to the right: turns screen points into table points
    // (the match cameras draw).
    GameObject* top = Child(root, "TopCamera", {0, layout.Length * 1.1f, 0});
    top->GetTransform()->LookAt({0, 0, 0}, Vector3::Forward());
    auto* topCamera = top->AddComponent<Camera>();
    topCamera->CullingMask &= ~(1u << TableTags::RoomDecorationLayer);
    topCamera->SetEnabled(false);
    // The spectator's side camera with its four spots off the table's corners, high and far enough that
    // the whole table stays in a 4:3 or wider view while the camera turns with the cue ball (it follows a
    // fifth of the ball's way from the middle), and the tournament camera high over a long side. The
    // spots stay inside the room for the largest table.
    GameObject* side = Child(root, "SideCamera", {});
    auto* sideCamera = side->AddComponent<Camera>();
    sideCamera->FieldOfView = kSideCameraFieldOfView;
    sideCamera->SetEnabled(false);
    auto* look = side->AddComponent<LookAt>();
    look->Speed = 3.0f;
    look->FollowArea = Bounds({0, 0, 0}, {layout.Length, layout.BallRadius * 8.0f, layout.Width});
    look->FollowShare = 0.2f;
    auto* spectatorLook = side->AddComponent<V2SpectatorLook>();
    spectatorLook->LookAtScript = Ref<LookAt>(look);
    // The zoom narrows the view from there, never widens it past the table's view.
    spectatorLook->CameraFovMax = kSideCameraFieldOfView;
    std::vector<Ref<Transform>> sideSpots;
    for (int i = 0; i < 4; ++i) {
        const float sx = i % 2 ? 1.0f : -1.0f, sz = i < 2 ? 1.0f : -1.0f;
        GameObject* spot = Child(root, "SideCamPosition" + std::to_string(i + 1),
                                 {sx * layout.Length, layout.Length * 0.5f, sz * layout.Width * 1.5f});
        sideSpots.emplace_back(spot->GetTransform());
    }
    GameObject* tournament = Child(root, "TournamentCamera", {0, layout.Length * 0.75f, -layout.Width * 1.3f});
    tournament->GetTransform()->LookAt({0, 0, 0});
    auto* tournamentCamera = tournament->AddComponent<Camera>();
    tournamentCamera->FieldOfView = 45.0f;
    tournamentCamera->SetEnabled(false);
    for (const TablePart& part : layout.Parts) {
        GameObject* go = Child(root, part.Name, part.Position, part.Rotation);
        go->SetTag(part.Tag);
        go->SetLayer(part.Layer);
        AddCollider(go, part.Shape);
    }
    const Bounds bedBounds({0, layout.BallRadius, 0}, {layout.Length - 2 * layout.BallRadius, 4 * layout.BallRadius,
                                                       layout.Width - 2 * layout.BallRadius});
    std::vector<Ref<GameObject>> balls;
    const bool snooker = layout.Game == QuendraService::GameType::Snooker;
    const bool carom =
        layout.Game == QuendraService::GameType::Carom || layout.Game == QuendraService::GameType::ThreeCushion;
    for (const TableBall& tb : layout.Balls) {
        GameObject* go = Child(root, tb.Name, tb.Position);
        go->SetTag(TableTags::Ball);
        go->SetLayer(TableTags::BallLayer);
        const BodyDesc d = TablePhysics::BallBody(layout, tb);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(d.Mass);
        rb->SetDrag(d.Drag);
        rb->SetAngularDrag(d.AngularDrag);
        rb->SetContinuous(true);
        AddCollider(go, d.Shapes[0]);
        auto* ball = go->AddComponent<V2Ball>();
        ball->TableBounds = bedBounds;
        ApplyCushionCurves(*ball);
        // The rendered copy follows the body; its look comes with the table visuals.
        GameObject* rendered = Child(renderedBalls, tb.Name + "Rendered", tb.Position);
        ball->RenderedBall = Ref<SynchronizedRenderObject>(rendered->AddComponent<SynchronizedRenderObject>());
        if (tb.IsCueBall) {
            go->AddComponent<CueBallEnsureCollision>();
            go->AddComponent<V2CueBall>();
        } else if (snooker) go->AddComponent<V2SnookerBall>();
        else if (!carom) go->AddComponent<V2PoolBall>();
        if (carom) go->AddComponent<V2CaromBall>()->BallType = CaromBallTypeOf(tb.Name);
        balls.emplace_back(go);
    }
    V2TableRoot* table = nullptr;
    if (snooker) table = root->AddComponent<SnookerTable>();
    else if (carom) table = root->AddComponent<CaromTable>();
    else table = root->AddComponent<EightBallPoolTable>();
    table->Balls = balls;
    table->InActiveBallBed = Ref<GameObject>(bed);
    table->ScaledComponentsContainer = Ref<Transform>(scaled->GetTransform());
    table->TopCamera = Ref<Camera>(topCamera);
    auto* cameras = root->AddComponent<V2TableCamController>();
    // The top view holds the whole table with its rails, and room for the power bar beside it.
    const float outerLength = layout.Length + 2 * (layout.CushionDepth + layout.RailWidth);
    const float outerWidth = layout.Width + 2 * (layout.CushionDepth + layout.RailWidth);
    cameras->OrthographicSize =
        std::max(outerWidth * 0.5f * 1.25f, outerLength * 0.5f * 1.3f / V2TableCamController::SixteenByNineRatio);
    cameras->TopCamera = Ref<Camera>(topCamera);
    cameras->SideCamera = Ref<Camera>(sideCamera);
    cameras->TournamentCamera = Ref<Camera>(tournamentCamera);
    cameras->SideCamPositions = sideSpots;
    for (const Ref<GameObject>& ball : balls)
        if (ball && ball->GetComponent<V2CueBall>() && !cameras->WhiteBall) cameras->WhiteBall = ball;
    cameras->RepositionBall = cameras->WhiteBall;
    // A chase camera behind the cue ball, off until a view asks for it.
    GameObject* chase = Child(root, "BallFollowCamera", {});
    auto* chaseCamera = chase->AddComponent<Camera>();
    chaseCamera->FieldOfView = 50.0f;
    chaseCamera->SetEnabled(false);
    auto* follow = chase->AddComponent<BallFollow>();
    if (const GameObject* cueBall = cameras->WhiteBall.Get())
        follow->Target = Ref<Rigidbody>(cueBall->GetComponent<Rigidbody>());
    follow->FollowDistance = {0.0f, layout.BallRadius * 12.0f, -layout.BallRadius * 30.0f};
    follow->RotationSpeed = 3.0f;
    follow->SetEnabled(false);
    AddPracticeComponents(root, layout);
    root->SetActive(true);
    return root;
}

} // namespace Quendra
