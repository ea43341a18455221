#include "content/match/match_scene_builder.h"
#include "content/match/match_shop_panels.h"
#include "opponents/korvel_agent.h"
#include "opponents/korvel_agent_builder.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/match/cue_models.h"
#include "content/match/match_hud_builder.h"
#include "content/match/room_scene_builder.h"
#include "content/tables/table_layouts.h"
#include "content/tables/table_scene_builder.h"
#include "content/visuals/game_sounds.h"
#include "content/visuals/table_visuals.h"
#include "platform/core/mathf.h"
#include "frame/core/physics_curves.h"
#include "frame/log/logger.h"
#include "frame/audio/ingame_audio_manager.h"
#include "inventory/ingame_recharge_manager.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_instantiator.h"
#include "match/v2_snooker_reposition.h"
#include "match/v2_korvel_game_manager.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/v2_player_info.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "match_interface/v2_practice_controller.h"
#include "modes/tutorial_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/event_system.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "realtime/v2_multi_session_client.h"
#include "frame/core/full_screen_watcher.h"
#include "frame/settings/fps_regulator.h"
#include "match/synchronized_orbiter.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/stick_shadow.h"
#include "platform/render/line_renderer.h"
#include "platform/render/lod_group.h"
#include "table/synchronized_aim_line.h"
#include "table/synchronized_cue_controller.h"
#include "table/synchronized_collision_marker.h"
#include "match/v2_aim_helper.h"
#include "match/cue_auto_aimer.h"
#include "match/cue_stick_model_manager.h"
#include "match/shadow_caster.h"
#include "match/v2_table_lod_controller.h"
#include "match/target_ball_focus_cam.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "table/synchronized_render_object.h"
#include "table/table_tags.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "match/v2_mouse_orbiter.h"
#include "table/v2_ball_indicator.h"
#include "table/v2_table_events.h"
#include "table/v2_table_root.h"
#include "web/equipped_item_data.h"
#include "web/player_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::GameType;

namespace {

GameObject* Child(GameObject& parent, const char* name, Vector3 position) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    go->GetTransform()->SetPosition(position);
    return go;
}

// A renderer of a mesh; `drawn` false keeps it for its bounds only.
MeshRenderer* Shape(GameObject* go, MeshPtr mesh, Color colour, bool drawn) {
    go->AddComponent<MeshFilter>()->SharedMesh = std::move(mesh);
    auto* renderer = go->AddComponent<MeshRenderer>();
    // See-through colours blend over the cloth instead of covering it.
    renderer->SetSharedMaterial(
        Material::Create(colour.a < 1.0f ? ShaderKind::Transparent : ShaderKind::Unlit, colour));
    renderer->SetEnabled(drawn);
    return renderer;
}

// Ball in hand on a pool table: the simulated marker and areas give the positions and bounds, the
// rendered ones are what the player sees; fingers are read through the table's top camera.
void AddPoolReposition(GameObject& root, const TableLayout& t, Camera* topCamera) {
    const float r = t.BallRadius;
    const Color areaColour{1, 1, 1, 0.18f};
    auto* rep = root.AddComponent<V2EightballReposition>();
    rep->Radius = r;
    // Behind the head string (a quarter of the length from the head cushion); the free area is the bed.
    const float headString = -t.Length / 4;
    const float breakLength = headString - (-t.Length / 2 + r);
    const Vector3 breakCentre{-t.Length / 2 + r + breakLength / 2, 0.001f, 0};
    const Vector3 breakSize{breakLength, 0.002f, t.Width - 2 * r};
    const Vector3 freeSize{t.Length - 2 * r, 0.002f, t.Width - 2 * r};
    GameObject* simBreak = Child(root, "SimulatedBreakRepositionArea", breakCentre);
    Shape(simBreak, MeshBuilder::Box(breakSize), areaColour, false);
    GameObject* simFree = Child(root, "SimulatedFreeRepositionArea", {0, 0.001f, 0});
    Shape(simFree, MeshBuilder::Box(freeSize), areaColour, false);
    GameObject* shownBreak = Child(root, "RenderedBreakRepositionArea", breakCentre);
    Shape(shownBreak, MeshBuilder::Box(breakSize), areaColour, true);
    shownBreak->SetActive(false);
    GameObject* shownFree = Child(root, "RenderedFreeRepositionArea", {0, 0.001f, 0});
    Shape(shownFree, MeshBuilder::Box(freeSize), areaColour, true);
    shownFree->SetActive(false);
    GameObject* marker = Child(root, "SimulatedRepositionMarker", {0, r, 0});
    Shape(marker, MeshBuilder::Sphere(r), Color::White(), false);
    GameObject* shownMarker = Child(root, "RenderedRepositionMarker", {0, r, 0});
    Shape(shownMarker, MeshBuilder::Sphere(r), Color{0.95f, 0.95f, 0.92f, 0.8f}, true);
    shownMarker->SetActive(false);
    GameObject* hand = Child(*shownMarker, "RepositionHand", {0, 2 * r, 0});
    Shape(hand, MeshBuilder::Disc(r * 0.8f), Color{1.0f, 0.85f, 0.6f, 1}, false);
    rep->TopCamera = Ref<Camera>(topCamera);
    rep->SimulatedRepositionMarker = Ref<Transform>(marker->GetTransform());
    rep->RenderedRepositionMarker = Ref<Transform>(shownMarker->GetTransform());
    rep->RepositionHandRenderer = Ref<Renderer>(hand->GetComponent<MeshRenderer>());
    rep->SimulatedBreakRepositionArea = Ref<GameObject>(simBreak);
    rep->SimulatedFreeRepositionArea = Ref<GameObject>(simFree);
    rep->RenderedBreakRepositionArea = Ref<GameObject>(shownBreak);
    rep->RenderedFreeRepositionArea = Ref<GameObject>(shownFree);
}

// A flat mesh on the cloth, just above it.
void Marking(GameObject& root, const char* name, MeshPtr mesh, Vector3 position, Color colour) {
    GameObject* go = Child(root, name, {position.x, 0.002f, position.z});
    Shape(go, std::move(mesh), colour, true);
}

// The half disc of the D on the baulk side (-x) of its centre.
MeshPtr HalfDisc(float radius) {
    constexpr int kSegments = 32;
    constexpr float kPi = 3.14159265f;
    std::vector<Vector3> vertices{{0, 0, 0}};
    std::vector<Vector3> normals{Vector3::Up()};
    std::vector<uint32_t> triangles;
    for (int i = 0; i <= kSegments; ++i) {
        const float a = kPi * 0.5f + kPi * static_cast<float>(i) / kSegments;
        vertices.push_back({std::cos(a) * radius, 0, std::sin(a) * radius});
        normals.push_back(Vector3::Up());
        if (i > 0) triangles.insert(triangles.end(), {0u, static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1)});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = "HalfDisc";
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    MeshBuilder::OrientTriangles(*mesh);
    return mesh;
}

// The baulk line, the D's arc and the colours' spots, drawn on the cloth.
void AddSnookerMarkings(GameObject& root, const TableLayout& t) {
    const Color chalk{0.93f, 0.93f, 0.88f, 0.85f};
    const float line = t.BallRadius * 0.08f;
    Marking(root, "BaulkLine", MeshBuilder::Box({line, 0.001f, t.Width}), {t.BaulkLineX, 0, 0}, chalk);
    constexpr int kArcPieces = 36;
    constexpr float kPi = 3.14159265f;
    const float piece = kPi * t.DRadius / kArcPieces * 1.1f;
    for (int i = 0; i < kArcPieces; ++i) {
        const float a = kPi * 0.5f + kPi * (static_cast<float>(i) + 0.5f) / kArcPieces;
        GameObject* go = Child(root, "DArc", {t.BaulkLineX + std::cos(a) * t.DRadius, 0.002f, std::sin(a) * t.DRadius});
        go->GetTransform()->SetEulerAngles({0, -a * 180.0f / kPi, 0});
        Shape(go, MeshBuilder::Box({line, 0.001f, piece}), chalk, true);
    }
    for (const TableSpot& spot : t.Spots)
        Marking(root, spot.Name.c_str(), MeshBuilder::Disc(t.BallRadius * 0.12f, 12), spot.Position, chalk);
}

// Ball in hand in the D: the simulated marker gives the placement, the rendered one and the D's area
// are what the player sees.
void AddSnookerReposition(GameObject& root, const TableLayout& t, Camera* topCamera) {
    const float r = t.BallRadius;
    auto* rep = root.AddComponent<V2SnookerReposition>();
    rep->BallRadius = r;
    rep->PivotRadius = t.DRadius;
    rep->TopCamera = Ref<Camera>(topCamera);
    GameObject* pivot = Child(root, "PivotPoint", {t.BaulkLineX, 0, 0});
    rep->PivotPoint = Ref<Transform>(pivot->GetTransform());
    GameObject* area = Child(root, "BreakAreaRender", {t.BaulkLineX, 0.003f, 0});
    rep->BreakAreaRender = Ref<Renderer>(Shape(area, HalfDisc(t.DRadius), Color{1, 1, 1, 0.18f}, false));
    GameObject* marker = Child(root, "SimulatedRepositionMarker", {t.BaulkLineX, r, 0});
    Shape(marker, MeshBuilder::Sphere(r), Color::White(), false);
    GameObject* shownMarker = Child(root, "RenderedRepositionMarker", {t.BaulkLineX, r, 0});
    Shape(shownMarker, MeshBuilder::Sphere(r), Color{0.95f, 0.95f, 0.92f, 0.8f}, true);
    shownMarker->SetActive(false);
    GameObject* hand = Child(*shownMarker, "RepositionHand", {0, 2 * r, 0});
    rep->RepositionHandRenderer =
        Ref<Renderer>(Shape(hand, MeshBuilder::Disc(r * 0.8f), Color{1.0f, 0.85f, 0.6f, 1}, false));
    rep->SimulatedRepositionMarker = Ref<Transform>(marker->GetTransform());
    rep->RenderedRepositionMarker = Ref<Transform>(shownMarker->GetTransform());
}

// Nine-ball's pulsing ring round the ball to hit next. The table has woken already, so the ring is
// handed to the game manager here.
void AddBallIndicator(EightBallPoolTable& table, const TableLayout& t) {
    GameObject* ring = Child(*table.gameObject(), "BallIndicator", {0, V2BallIndicator::MinPosY, 0});
    Shape(ring, MeshBuilder::Annulus(t.BallRadius * 1.2f, t.BallRadius * 1.7f, 32), Color{1.0f, 0.9f, 0.3f, 0.7f},
          false);
    auto* indicator = ring->AddComponent<V2BallIndicator>();
    table.BallIndicator = Ref<V2BallIndicator>(indicator);
    if (V2TableEvents* gm = table.GameManager()) gm->InitIndicator(indicator);
}

// The match's sound player with the generated effect and interface clips; built inactive so the clips
// are in place when it wakes.
IngameAudioManager* BuildAudioManager() {
    GameObject* go = GameObject::Create("IngameAudioManager");
    go->SetActive(false);
    auto* audio = go->AddComponent<IngameAudioManager>();
    for (SfxType type :
         {SfxType::BallHitBall, SfxType::BallPocketed, SfxType::CueHit, SfxType::CushionHit, SfxType::ClothPocketed})
        audio->Clips.push_back(GameSounds::Get(EnumName(type)));
    for (int i = 0; i < SoundTypeMax; ++i)
        audio->Sounds.push_back(GameSounds::Get(EnumName(static_cast<SoundType>(i))));
    go->SetActive(true);
    return audio;
}

// The practice strip: reset, reposition and replay shot, and the hint of a cleared table.
V2PracticeController* AddPracticeController() {
    GameObject* strip = GameObject::Create("PracticeController");
    auto* controller = strip->AddComponent<V2PracticeController>();
    auto button = [strip](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetParent(strip->GetTransform(), false);
        return Ref<IngameButton>(go->AddComponent<IngameButton>());
    };
    controller->ResetButton = button("ResetButton");
    controller->RepositionButton = button("RepositionButton");
    controller->ReplayShotButton = button("ReplayShotButton");
    GameObject* tooltip = GameObject::Create("ResetTooltip");
    tooltip->GetTransform()->SetParent(strip->GetTransform(), false);
    tooltip->SetActive(false);
    controller->ResetTooltip = Ref<GameObject>(tooltip);
    return controller;
}

// What the table looks like: its cloth, cushions, rails and body, and a ball model on every rendered ball
// copy (which follows its body). The rack itself comes from the bodies, so the look is built without one.
void AddTableLook(GameObject& table, const TableLayout& layout) {
    TableLayout look = layout;
    look.Balls.clear();
    GameObject* visuals = TableVisuals::Build(look);
    visuals->GetTransform()->SetParent(table.GetTransform(), false);
    auto* lod = table.AddComponent<V2TableLODController>();
    if (auto* group = visuals->GetComponent<LodGroup>()) lod->LodGroups.emplace_back(group);
    const bool numbered = layout.Game == GameType::EightBall || layout.Game == GameType::NineBall;
    for (const TableBall& ball : layout.Balls) {
        Transform* rendered = table.GetTransform()->Find("RenderedBalls/" + ball.Name + "Rendered");
        if (!rendered) continue;
        GameObject* model = TableVisuals::BuildBall(ball, layout.BallRadius, numbered);
        model->GetTransform()->SetParent(rendered, false);
        model->GetTransform()->SetLocalPosition({});
        // The shadow fades out as the ball rises some 37 radii (a jump shot's top) and shows only over the bed.
        if (auto* shadow = model->GetComponent<BlobShadow>()) {
            auto* caster = model->AddComponent<ShadowCaster>();
            caster->Shadow = Ref<BlobShadow>(shadow);
            caster->FadeOutHeight = shadow->GroundHeight + layout.BallRadius * 37.0f;
            caster->MaxX = layout.Length / 2;
            caster->MinX = -caster->MaxX;
            caster->MaxZ = layout.Width / 2;
            caster->MinZ = -caster->MaxZ;
        }
    }
    // The cue ball's path to the ghost ball.
    for (const TableBall& ball : layout.Balls) {
        if (!ball.IsCueBall) continue;
        Transform* body = table.GetTransform()->Find(ball.Name);
        V2CueBall* cueBall = body ? body->GetGameObject()->GetComponent<V2CueBall>() : nullptr;
        if (!cueBall) continue;
        GameObject* path = Child(table, (ball.Name + "HelperLine").c_str(), {});
        auto* line = path->AddComponent<LineRenderer>();
        line->StartColor = Color{1, 1, 1, 0.55f};
        line->EndColor = Color{1, 1, 1, 0.55f};
        line->SetEnabled(false);
        cueBall->HelperLine = Ref<LineRenderer>(line);
    }
}

} // namespace

ObjectTemplate MatchSceneBuilder::PracticeBallColliderTemplate(float ballRadius) {
    // A little larger than the ball, so a ray from above meets it before the ball's own body.
    return ObjectTemplate{"PracticeBallCollider", [ballRadius](GameObject& root) {
                              root.SetLayer(TableTags::PracticeBallLayer);
                              auto* sphere = root.AddComponent<SphereCollider>();
                              sphere->SetRadius(ballRadius * 1.1f);
                              sphere->SetTrigger(true);
                          }};
}

ObjectTemplate MatchSceneBuilder::PocketAIColliderTemplate(GameType gameType) {
    const TableLayout layout = TableLayouts::ForGame(gameType);
    return ObjectTemplate{
        "AIColliders", [layout](GameObject& root) {
            int index = 0;
            for (const TablePocket& pocket : layout.Pockets) {
                GameObject* child = GameObject::Create("AiCollider" + std::to_string(index++));
                child->SetTag(KorvelAgent::AI_COLLIDER_TAG);
                child->SetLayer(TableTags::TargetLayer);
                child->GetTransform()->SetParent(root.GetTransform(), false);
                // Just inside the mouth, facing the table's centre, so a ball rolling in crosses it.
                const Vector3 inward = Vector3{-pocket.Position.x, 0.0f, -pocket.Position.z}.Normalized();
                child->GetTransform()->SetPositionAndRotation(
                    Vector3{pocket.Position.x, layout.BallRadius, pocket.Position.z} + inward * pocket.HoleRadius,
                    Quaternion::LookRotation(inward));
                auto* box = child->AddComponent<BoxCollider>();
                box->SetSize({pocket.MouthWidth * 0.5f, layout.BallRadius * 2.0f, layout.BallRadius * 0.5f});
                box->SetTrigger(true);
            }
        }};
}

namespace {
// The cue ball's turn after striking an object ball, by contact angle (0 full in the face): a stunned ball
// leaves at right angles to the object ball's line, a rolling one by the natural angle of a rolling ball.
void SetBallContactCurves(PhysicsCurves& curves) {
    for (int c = 0; c <= 90; c += 5) {
        const float angle = static_cast<float>(c), a = angle * Mathf::Deg2Rad;
        curves.BallDirectionAfterHighVelocityCollision.AddKey(angle, c == 0 ? 0.0f : 90.0f - angle);
        curves.BallDirectionAfterLowVelocityCollision.AddKey(
            angle, std::atan2(std::sin(a) * std::cos(a), std::sin(a) * std::sin(a) + 0.4f) * Mathf::Rad2Deg);
    }
}
} // namespace

ObjectTemplate MatchSceneBuilder::CushionAIColliderTemplate(GameType gameType) {
    const TableLayout layout = TableLayouts::ForGame(gameType);
    return ObjectTemplate{
        "AIColliders", [layout](GameObject& root) {
            // One box behind each cushion nose, its forward axis the nose's normal into the table.
            const float halfL = layout.Length * 0.5f, halfW = layout.Width * 0.5f, depth = 1.0f;
            struct Side {
                Vector3 nose, inward;
                float span;
            };
            const Side sides[] = {{{halfL, 0, 0}, {-1, 0, 0}, layout.Width},
                                  {{-halfL, 0, 0}, {1, 0, 0}, layout.Width},
                                  {{0, 0, halfW}, {0, 0, -1}, layout.Length},
                                  {{0, 0, -halfW}, {0, 0, 1}, layout.Length}};
            int index = 0;
            for (const Side& side : sides) {
                GameObject* child = GameObject::Create("AiCollider" + std::to_string(index++));
                child->SetTag(KorvelAgent::AI_COLLIDER_TAG);
                child->SetLayer(TableTags::TargetLayer);
                child->GetTransform()->SetParent(root.GetTransform(), false);
                const Vector3 centre = side.nose - side.inward * (depth * 0.5f) + Vector3{0, layout.BallRadius, 0};
                child->GetTransform()->SetPositionAndRotation(centre, Quaternion::LookRotation(side.inward));
                auto* box = child->AddComponent<BoxCollider>();
                box->SetSize({side.span + 2.0f * depth, layout.BallRadius * 4.0f, depth});
                box->SetTrigger(true);
            }
        }};
}

ObjectTemplate MatchSceneBuilder::PoolTableTemplate(GameType gameType) {
    const TableLayout layout = TableLayouts::ForGame(gameType);
    return ObjectTemplate{layout.Name + "Template", [layout](GameObject& root) {
                              GameObject* table = TableSceneBuilder::Build(layout);
                              table->GetTransform()->SetParent(root.GetTransform(), false);
                              auto* tableRoot = table->GetComponent<EightBallPoolTable>();
                              AddPoolReposition(root, layout, tableRoot ? tableRoot->TopCamera.Get() : nullptr);
                              if (layout.Game == GameType::NineBall && tableRoot) AddBallIndicator(*tableRoot, layout);
                              MatchSceneBuilder::AddCueRayTarget(*table, layout.BallRadius);
                              AddTableLook(*table, layout);
                          }};
}

ObjectTemplate MatchSceneBuilder::SnookerTableTemplate() {
    const TableLayout layout = TableLayouts::Snooker();
    return ObjectTemplate{layout.Name + "Template", [layout](GameObject& root) {
                              GameObject* table = TableSceneBuilder::Build(layout);
                              table->GetTransform()->SetParent(root.GetTransform(), false);
                              const auto* tableRoot = table->GetComponent<V2TableRoot>();
                              AddSnookerMarkings(root, layout);
                              AddSnookerReposition(root, layout, tableRoot ? tableRoot->TopCamera.Get() : nullptr);
                              MatchSceneBuilder::AddCueRayTarget(*table, layout.BallRadius);
                              AddTableLook(*table, layout);
                          }};
}

ObjectTemplate MatchSceneBuilder::CaromTableTemplate(GameType gameType) {
    const TableLayout layout = TableLayouts::ForGame(gameType);
    return ObjectTemplate{layout.Name + "Template", [layout](GameObject& root) {
                              GameObject* table = TableSceneBuilder::Build(layout);
                              table->GetTransform()->SetParent(root.GetTransform(), false);
                              MatchSceneBuilder::AddCueRayTarget(*table, layout.BallRadius, "BallWhite");
                              MatchSceneBuilder::AddCueRayTarget(*table, layout.BallRadius, "BallYellow");
                              AddTableLook(*table, layout);
                          }};
}

void MatchSceneBuilder::AddCueRayTarget(GameObject& table, float ballRadius, const char* ballName) {
    Transform* rendered = table.GetTransform()->Find(std::string("RenderedBalls/") + ballName + "Rendered");
    if (!rendered) {
        Logger::LogError("MatchSceneBuilder.AddCueRayTarget: the table has no rendered cue ball");
        return;
    }
    // A trigger on the cue's ray layer only; it touches nothing, the cue's shot ray alone sees it.
    GameObject* target = GameObject::Create("CueRayTarget");
    target->GetTransform()->SetParent(rendered, false);
    target->SetLayer(TableTags::CueRayLayer);
    auto* sphere = target->AddComponent<SphereCollider>();
    sphere->SetRadius(ballRadius);
    sphere->SetTrigger(true);
}

void MatchSceneBuilder::RegisterScenes() {
    SceneManager::RegisterScene(BuildIndex, SceneName, [](Scene) { Build(); });
    RoomSceneBuilder::RegisterRooms();
}

namespace {

// The cue's resting pitch and its upper bound, degrees: a shot direction is only the flattened ray,
// so the stick stays near level (the cue ball takes directions of unit length within 1 %).
constexpr float kCueDefaultPitch = 4.0f;
constexpr float kCueMaxPitch = 6.0f;

// The camera manager and the aim camera: a simulated rig circling the cue ball at physics scale, and the
// perspective camera that draws its view at render scale.
void BuildCameras(V2KorvelGameManager& gm, V2MatchParts& parts, const TableLayout& layout) {
    GameObject* rigObject = GameObject::Create("SimulatedCueCamera");
    // Along the table towards the rack, as the cue starts.
    rigObject->GetTransform()->SetEulerAngles({20.0f, 90.0f, 0.0f});
    auto* rig = rigObject->AddComponent<V2MouseOrbiter>();
    rig->Distance = layout.Length * 0.5f;
    // The cue's pull-back adds to this one, also when it comes before the rig's first frame.
    rig->SetFirstDistance(rig->Distance);
    rig->Xspeed = 4.0f;
    rig->Yspeed = 4.0f;
    rig->Lerp = true;
    rig->LerpSpeed = 10.0f;

    GameObject* renderedObject = GameObject::Create("CueCamera");
    auto* rendered = renderedObject->AddComponent<Camera>();
    rendered->FieldOfView = 45.0f;
    rendered->NearClipPlane = 0.05f;
    rendered->FarClipPlane = layout.Length * 20.0f;
    renderedObject->AddComponent<AudioListener>();
    renderedObject->AddComponent<SynchronizedRenderObject>();

    auto* cueCamera = rigObject->AddComponent<SynchronizedOrbiter>();
    cueCamera->SimulatedCamera = Ref<V2MouseOrbiter>(rig);
    cueCamera->RenderedCamera = Ref<Camera>(rendered);

    auto* cameras = GameObject::Create("V2CameraManager")->AddComponent<V2CameraManager>();
    cameras->KorvelGameManager = Ref<V2KorvelGameManager>(&gm);
    // The default aim view: its own camera, resting on the cue camera until a vertical drag or a shot.
    GameObject* focusObject = GameObject::Create("TargetBallFocusCamera");
    auto* focusCamera = focusObject->AddComponent<Camera>();
    focusCamera->FieldOfView = 40.0f;
    focusCamera->NearClipPlane = rendered->NearClipPlane;
    focusCamera->FarClipPlane = rendered->FarClipPlane;
    focusCamera->SetEnabled(false);
    focusObject->AddComponent<AudioListener>()->SetEnabled(false);
    focusObject->AddComponent<TargetBallFocusCam>()->CueCamera = Ref<Transform>(renderedObject->GetTransform());
    cameras->TargetBallFocusCamera = Ref<Camera>(focusCamera);
    parts.GameCameraManager = Ref<V2CameraManager>(cameras);
    parts.CueOrbiter = Ref<SynchronizedOrbiter>(cueCamera);
}

// The aim line on the cue: the ghost ball (a see-through ball with a red sign for a ball that may not be
// struck first) and the object ball's line.
void BuildAimLine(V2KorvelGameManager& gm, GameObject& cue, GameObject& root) {
    GameObject* simulated = Child(root, "SimulatedCollisionMarker", {});
    GameObject* rendered = Child(root, "RenderedCollisionMarker", {});
    auto* copy = rendered->AddComponent<SynchronizedRenderObject>();
    GameObject* ghost = Child(*rendered, "GhostBall", {});
    MeshRenderer* ghostRenderer = Shape(ghost, MeshBuilder::Sphere(0.5f), Color{1, 1, 1, 0.55f}, false);
    GameObject* sign = Child(*rendered, "InvalidSign", {});
    sign->GetTransform()->SetLocalPosition({0, 0.52f, 0});
    MeshRenderer* signRenderer = Shape(sign, MeshBuilder::Disc(0.45f), Color{0.9f, 0.1f, 0.1f, 0.85f}, false);
    auto* marker = root.AddComponent<SynchronizedCollisionMarker>();
    marker->SimulatedMarker = Ref<Transform>(simulated->GetTransform());
    marker->RenderedMarker = Ref<SynchronizedRenderObject>(copy);
    marker->GhostRenderer = Ref<Renderer>(ghostRenderer);
    marker->InvalidRenderer = Ref<Renderer>(signRenderer);

    GameObject* lineObject = Child(root, "AimLine", {});
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->SetEnabled(false);
    auto* aimLine = lineObject->AddComponent<SynchronizedAimLine>();
    aimLine->Line = Ref<LineRenderer>(line);
    aimLine->DefaultLaneScale = {0.5f * PhysicsSettings::kUnitsPerMetre, 1.0f, 1.0f};
    aimLine->LineColor = Color{1, 1, 1, 1};

    cue.AddComponent<CueAutoAimer>();
    auto* aim = cue.AddComponent<V2AimHelper>();
    aim->GameManager = Ref<V2KorvelGameManager>(&gm);
    aim->QuadColor = Color{1, 1, 1, 0.85f};
    aim->Marker = Ref<SynchronizedCollisionMarker>(marker);
    aim->AimLine = Ref<SynchronizedAimLine>(aimLine);
}

// The equipped cue stick of a match player, or none.
const QuendraService::UserItemData* EquippedCue(const QuendraService::UserData* user) {
    if (!user || !user->UserItems) return nullptr;
    for (const auto& owned : *user->UserItems)
        if (owned.Equipped && owned.ItemData && owned.ItemData->ItemClass == QuendraService::ItemClassType::CueStick)
            return &owned;
    return nullptr;
}

// Keeps both players' equipped cues in the session and loads their models from the cue bundles, for the
// cue's model manager: this player's from the logged-in profile, the opponent's from the match data. A side
// without a cue shows the house cue.
void LoadEquippedCueModels() {
    CueModels::Register();
    GameObject* host = GameObject::Find("WebConnection");
    WebApiConnection* web = host ? host->GetComponent<WebApiConnection>() : nullptr;
    PlayerData* session = web ? web->PlayerData.get() : nullptr;
    if (!session) return;
    const auto* own = EquippedCue(session->UserData.get());
    const auto& match = session->MatchData;
    const auto* other = EquippedCue(match ? match->Opponent.get() : nullptr);
    if (own) web->DownloadPlayerEquippedItem(*own);
    else if (session->UserEquippedItemData) session->UserEquippedItemData->EquippedCueStickModel = nullptr;
    if (other) web->DownloadOpponentEquippedItem(*other);
    else if (session->OpponentEquippedItemData) session->OpponentEquippedItemData->EquippedCueStickModel = nullptr;
}

// The cue: the simulated stick on its own rig (the tip is the object's origin, pointing along +z at the
// cue ball), its rendered copy carrying the cue model, and the marker where the shot ray meets the ball.
void BuildCue(V2KorvelGameManager& gm, V2MatchParts& parts, const TableLayout& layout) {
    GameObject* root = GameObject::Create("Cue");
    root->AddComponent<SynchronizedCueController>();
    GameObject* simulated = GameObject::Create("SimulatedCue");
    simulated->GetTransform()->SetParent(root->GetTransform(), false);
    simulated->GetTransform()->SetEulerAngles({kCueDefaultPitch, 90.0f, 0.0f});
    // Built inactive so the rig and the cue wake with their tuning in place.
    simulated->SetActive(false);
    auto* rig = simulated->AddComponent<V2MouseOrbiter>();
    rig->Distance = rig->DefaultDistance = layout.BallRadius * 1.4f;
    rig->SetFixedLimit(kCueDefaultPitch);
    rig->Lerp = false;

    GameObject* rendered = GameObject::Create("RenderedCue");
    rendered->GetTransform()->SetParent(root->GetTransform(), false);
    auto* copy = rendered->AddComponent<SynchronizedRenderObject>();
    // The house cue is the rendered cue's first child; the equipped models join it when they show.
    LoadEquippedCueModels();
    GameObject* model = CueModels::Build("");
    model->GetTransform()->SetParent(rendered->GetTransform(), false);
    // The cue's shadow on the cloth, beside the balls' own; it shows and hides with the cue's renderers.
    GameObject* shadowObject = GameObject::Create("CueShadow");
    shadowObject->GetTransform()->SetParent(rendered->GetTransform(), false);
    auto* shadow = shadowObject->AddComponent<StickShadow>();
    shadow->Length = CueModels::Length();
    shadow->FrontRadius = CueModels::Length() * TableVisuals::CueTipShare;
    shadow->BackRadius = CueModels::Length() * TableVisuals::CueButtShare;
    shadow->Opacity = 0.6f;
    shadow->AreaMax = Vector2{layout.Length / 2, layout.Width / 2};
    shadow->AreaMin = Vector2{-shadow->AreaMax.x, -shadow->AreaMax.y};

    GameObject* help = GameObject::Create("CueHelp");
    Shape(help, MeshBuilder::Disc(layout.BallRadius * 0.25f), Color{1, 1, 1, 0.7f}, false);
    parts.CueHelp = Ref<Transform>(help->GetTransform());

    auto* cue = simulated->AddComponent<V2Cue>();
    cue->GameManager = Ref<V2KorvelGameManager>(&gm);
    cue->RenderedCue = Ref<SynchronizedRenderObject>(copy);
    // A full bar pulls the tip back by a third of a metre.
    cue->MaxDistance = 0.33f * PhysicsSettings::kUnitsPerMetre;
    cue->VerticalDownForce = 0.0f;
    cue->MarkerLimit = layout.BallRadius * 0.6f;
    cue->MarkerBottomShift = 0.0f;
    cue->MaxVerticalAngle = kCueMaxPitch;
    cue->LowerSpeed = 4.0f;
    cue->SyncLerpSpeed = 8.0f;
    // Fine control at the bottom of the bar, full power at the top.
    cue->AnimCurve = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.6f}, {1.0f, 1.0f, 1.6f, 0.0f}});
    parts.Cue = Ref<V2Cue>(cue);
    simulated->AddComponent<CueStickModelManager>()->GameManager = Ref<V2KorvelGameManager>(&gm);
    BuildAimLine(gm, *simulated, *root);
    simulated->SetActive(true);
}

} // namespace

GameObject* MatchSceneBuilder::Build() {
    // Pointer and keys reach the HUD through an event system. A match started from the lobby finds none
    // (the lobby's went with its scene): this scene brings its own, under the name the match looks for.
    if (!UI::EventSystem::Current()) UI::DefaultControls::CreateEventSystem()->SetName("ClientEventSystem");
    const GameObject* webObject = GameObject::Find("WebConnection");
    const WebApiConnection* web = webObject ? webObject->GetComponent<WebApiConnection>() : nullptr;

    GameObject* sessionObject = GameObject::Create("V2MultiSessionClient");
    auto* session = sessionObject->AddComponent<V2MultiSessionClient>();
    if (web && web->PlayerData) session->MatchData = web->PlayerData->MatchData;
    // A rematch reports nothing under the last game's match id.
    if (web && web->PlayerData) session->IsMatchIdValid = !web->PlayerData->Rematch;
    session->WebConnection = Ref<WebApiConnection>(const_cast<WebApiConnection*>(web));
    const TutorialStep* awakeStep = TutorialManager::Instance().CurrentTutorialStep();
    session->ReportRoomAwake(awakeStep && awakeStep->TutorialState == QuendraService::TutorialState::Module2);

    IngameAudioManager* audio = BuildAudioManager();

    GameObject* uiObject = GameObject::Create("IngameUIManager");
    uiObject->AddComponent<AudioSource>();
    auto* centre = uiObject->AddComponent<V2CenterMessage>();
    auto* ui = uiObject->AddComponent<IngameUIManager>();
    ui->CenterMessage = Ref<V2CenterMessage>(centre);
    ui->MessageBox = Ref<IngameMessageBox>(uiObject->AddComponent<IngameMessageBox>());
    ui->PracticeController = Ref<V2PracticeController>(AddPracticeController());

    IngameHUD* hud = MatchHudBuilder::Build(*ui);

    auto* instantiator = GameObject::Create("V2Instantiator")->AddComponent<V2Instantiator>();
    instantiator->EightBallTable = PoolTableTemplate(GameType::EightBall);
    instantiator->NineBallTable = PoolTableTemplate(GameType::NineBall);
    instantiator->SnookerTable = SnookerTableTemplate();
    instantiator->CaromTable = CaromTableTemplate(GameType::Carom);
    instantiator->ThreeCushionTable = CaromTableTemplate(GameType::ThreeCushion);

    // Built inactive so its references are in place when it wakes.
    GameObject* gmObject = GameObject::Create("V2KorvelGameManager");
    gmObject->SetActive(false);
    auto* gm = gmObject->AddComponent<V2KorvelGameManager>();
    V2MatchParts parts;
    parts.TableInstantiator = Ref<V2Instantiator>(instantiator);
    parts.Session = Ref<V2MultiSessionClient>(session);
    parts.IngameUIManager = Ref<IngameUIManager>(ui);
    parts.MakeItemChargeCounter = &IngameRechargeManager::Make;
    parts.GameAudioManager = Ref<IngameAudioManager>(audio);
    const TutorialManager& tutorial = TutorialManager::Instance();
    if (const TutorialStep* step = tutorial.CurrentTutorialStep()) {
        parts.TutorialStepModule = step->TutorialState;
        parts.TutorialModuleRunning = tutorial.IsTutorialActive(step->ModuleId);
    }
    const bool matchData = web && web->PlayerData && web->PlayerData->MatchData;
    const GameType game = matchData ? web->PlayerData->MatchData->GameType : GameType::EightBall;
    V2MatchParts::ColliderTemplates& colliders = parts.Colliders;
    colliders.Practice = PracticeBallColliderTemplate(TableLayouts::ForGame(game).BallRadius);
    colliders.EightBall =
        PocketAIColliderTemplate(game == GameType::NineBall ? GameType::NineBall : GameType::EightBall);
    colliders.Snooker = PocketAIColliderTemplate(GameType::Snooker);
    colliders.Carom = CushionAIColliderTemplate(GameType::Carom);
    SetBallContactCurves(*gmObject->AddComponent<PhysicsCurves>());
    colliders.ThreeCushion = CushionAIColliderTemplate(GameType::ThreeCushion);
    // The pocket colliders are seen by the computer's casts only.
    for (int layer = 0; layer < 32; ++layer) Physics::IgnoreLayerCollision(TableTags::TargetLayer, layer);
    KorvelAgentBuilder::Register();
    // The pick-up colliders touch nothing; only the top camera's ray sees them.
    for (int layer = 0; layer < 32; ++layer) Physics::IgnoreLayerCollision(TableTags::PracticeBallLayer, layer);
    // Nor do the cue's ray targets, which follow the drawn cue balls frame by frame: one a ball could touch
    // would hand the ball's substeps to the general solver whenever a frame had just moved it there, and
    // the cue ball's turning would then depend on the frame rate.
    for (int layer = 0; layer < 32; ++layer) Physics::IgnoreLayerCollision(TableTags::CueRayLayer, layer);
    BuildCameras(*gm, parts, TableLayouts::ForGame(game));
    BuildCue(*gm, parts, TableLayouts::ForGame(game));
    gm->SetParts(std::move(parts));
    gm->Setup().SelectAIColliders(game);
    ui->GameManager = Ref<V2KorvelGameManager>(gm);
    hud->GameManager = Ref<V2KorvelGameManager>(gm);
    MatchShopPanels::Build(*ui, *gm);
    // The match's frame-rate regulator (the window starts a measurement) and the screen watcher.
    GameObject* frameRate = GameObject::Create("FPSRegulator");
    frameRate->AddComponent<FPSRegulator>()->SetGameManager(gm);
    frameRate->AddComponent<FullScreenWatcher>();
    gmObject->SetActive(true);
    return gmObject;
}

} // namespace Quendra
