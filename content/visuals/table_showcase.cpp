#include "content/visuals/table_showcase.h"

#include "content/tables/table_layouts.h"
#include "content/visuals/orbit_camera.h"
#include "content/visuals/table_visuals.h"
#include "platform/audio/audio_listener.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"

namespace Quendra {

Camera* TableShowcase::Build(QuendraService::GameType game) {
    const TableLayout layout = TableLayouts::ForGame(game);
    TableVisuals::Build(layout);
    for (const TableBall& b : layout.Balls)
        if (b.IsCueBall) {
            // The cue rests behind the cue ball, aimed at the rack, just above the cloth.
            GameObject* cue = TableVisuals::BuildCue(14.7f);
            cue->GetTransform()->SetPosition(b.Position +
                                             Vector3{-layout.BallRadius * 2.5f, layout.BallRadius * 0.6f, 0});
            cue->GetTransform()->SetRotation(Quaternion::Euler(4, 90, 0));
            break; // one cue, at the first player's ball (carom racks have two cue balls)
        }
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    Camera* camera = camObject->AddComponent<Camera>();
    camera->FieldOfView = 45.0f;
    camera->NearClipPlane = 0.5f;
    camera->FarClipPlane = 400.0f;
    camera->BackgroundColor = Color::FromBytes(18, 20, 26);
    camObject->AddComponent<AudioListener>();
    OrbitCamera* orbit = camObject->AddComponent<OrbitCamera>();
    orbit->Radius = layout.Length * 0.95f;
    orbit->Height = layout.Length * 0.55f;
    orbit->Apply();
    return camera;
}

} // namespace Quendra
