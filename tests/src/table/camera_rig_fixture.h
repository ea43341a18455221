/*
 * Builds the smallest scene in which the camera manager can work, and leaves it ready for a test
 * once the constructor returns. The order of construction matters: input and screen come first,
 * then the inactive match, the rig and its cameras, and last the manager, which is given its
 * references before it is initialized. Tests then call the manager directly and use Frame when
 * engine time has to pass. Input is shared static state, so it is reset at both ends of the
 * fixture's life.
 */
#pragma once
// The match cameras without a table: a match (never started), the aim rig with its rendered
// camera, the camera manager and a top and a focus camera, as the match scene wires them.
#include "frame/settings/settings_manager.h"
#include "match/v2_match_view.h"
#include "platform/audio/audio_listener.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "match/synchronized_orbiter.h"
#include "table/synchronized_render_object.h"
#include "match/v2_camera_manager.h"
#include "match/v2_mouse_orbiter.h"
#include "tests/support/match_rig.h"

namespace Quendra::Testing {

struct CameraRig {
    static constexpr double kFrame = 1.0 / 60.0;
    Engine engine;
    // The scope takes a reference to the engine, so it must be declared after it; it is then also
    // destroyed before it.
    EngineScope engineCurrent{engine};
    V2MatchView* gm = nullptr;
    V2MouseOrbiter* rig = nullptr;
    Camera* cueCamera = nullptr;
    Camera* topCamera = nullptr;
    Camera* focusCamera = nullptr;
    V2CameraManager* cameras = nullptr;
    Transform* cueBall = nullptr;

    // Each camera gets its own listener so that tests can check that rendering and listening are
    // switched together.
    static Camera* MakeCamera(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<AudioListener>();
        return go->AddComponent<Camera>();
    }

    // With `withSettings` the match has a settings manager, read when the rig starts.
    explicit CameraRig(bool withSettings = false, int screenWidth = 1920, int screenHeight = 1080) {
        SettingsManager* settings =
            withSettings ? GameObject::Create("SettingsManager")->AddComponent<SettingsManager>() : nullptr;
        // The reset clears whatever an earlier test left in the static input before it is tied to
        // this engine.
        Input::Reset();
        Input::AttachTo(engine);
        Input::SetScreenSize(screenWidth, screenHeight);
        RenderScene::SetScreenSize(screenWidth, screenHeight);
        GameObject* gmObject = GameObject::Create("V2KorvelGameManager");
        // The object is switched off before the match component is added, which keeps the match
        // from starting when the constructor runs its frame.
        gmObject->SetActive(false);
        gm = &V2MatchRig::Add(*gmObject);
        V2MatchParts& parts = V2MatchRig::Parts(*gm);
        // Without settings this stores an empty reference, so the rig starts with its values from
        // below.
        parts.Settings = Ref<SettingsManager>(settings);

        cueBall = GameObject::Create("BallWhite")->GetTransform();
        GameObject* rigObject = GameObject::Create("SimulatedCueCamera");
        rig = rigObject->AddComponent<V2MouseOrbiter>();
        rig->Distance = 2.0f;
        rig->Xspeed = 1.0f;
        rig->Yspeed = 1.0f;
        cueCamera = MakeCamera("CueCamera");
        cueCamera->GetGameObject()->AddComponent<SynchronizedRenderObject>();
        auto* sync = rigObject->AddComponent<SynchronizedOrbiter>();
        sync->SimulatedCamera = Ref<V2MouseOrbiter>(rig);
        sync->RenderedCamera = Ref<Camera>(cueCamera);
        parts.CueOrbiter = Ref<SynchronizedOrbiter>(sync);

        topCamera = MakeCamera("TopCamera");
        focusCamera = MakeCamera("FocusCamera");
        cameras = GameObject::Create("V2CameraManager")->AddComponent<V2CameraManager>();
        // The match and the focus camera are handed over as fields before Initialize, whereas the
        // top camera is registered afterwards through the public call.
        cameras->KorvelGameManager = Ref<V2MatchView>(gm);
        cameras->TargetBallFocusCamera = Ref<Camera>(focusCamera);
        parts.GameCameraManager = Ref<V2CameraManager>(cameras);
        cameras->Initialize();
        cameras->RegisterCamera(V2CameraType::TopCam, topCamera);
        cameras->SetCueCameraTarget(cueBall);
        Frame(); // the rig starts
    }
    ~CameraRig() {
        // The destructor body runs before the members are destroyed, so input lets go of the
        // engine while it still exists.
        Input::Detach();
        Input::Reset();
    }
    void Frame() { engine.Step(kFrame); }
    // Which of the three cameras render.
    std::vector<bool> Enabled() const { return {cueCamera->Enabled(), topCamera->Enabled(), focusCamera->Enabled()}; }
};

} // namespace Quendra::Testing
