/*
 * Fits a running match with a switched-off free camera and the test harness. AttachIfMissing does
 * it on request; Watch does it on its own, looking for a match once per scene load and then
 * retrying Attach each frame until it succeeds. Both skip a match that already has a harness,
 * since Attach itself does not check.
 */
#include "content/match/developer_match_tools.h"

#include "match/free_debug_cam.h"
#include "match/v2_camera_manager.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "modes/challenge_tools/test_client_ingame.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"

namespace Quendra {

bool DeveloperMatchTools::AttachIfMissing() {
    V2MatchView* gm = Object::FindObjectOfType<V2MatchView>();
    // Here a missing match gives false and one that already has its harness gives true.
    if (!gm || gm->DeveloperHarness()) return gm != nullptr;
    return Attach(*gm);
}

bool DeveloperMatchTools::Attach(V2MatchView& gm) {
    V2CameraManager* cameras = gm.Cameras();
    const Camera* current = cameras ? cameras->GetCurrentCamera() : nullptr;
    // Checked before anything is created, so a failed call leaves nothing behind and can be
    // repeated.
    if (!cameras || !current) return false;
    GameObject* freeObject = GameObject::Create("TestClientFreeCam");
    freeObject->GetTransform()->SetPosition(current->GetTransform()->Position());
    freeObject->GetTransform()->SetRotation(current->GetTransform()->Rotation());
    auto* free = freeObject->AddComponent<Camera>();
    free->FieldOfView = current->FieldOfView;
    free->NearClipPlane = current->NearClipPlane;
    free->FarClipPlane = current->FarClipPlane;
    free->BackgroundColor = current->BackgroundColor;
    // Drawn after the match cameras while both are on.
    free->Depth = current->Depth + 10.0f;
    free->SetEnabled(false);
    freeObject->AddComponent<FreeDebugCam>();
    cameras->TestClientFreeCam = Ref<Camera>(free);
    // The harness registers itself with the match when it starts.
    auto* harness = GameObject::Create("TestClientIngame")->AddComponent<TestClientIngame>();
    gm.Commands().SetDeveloperHarness(harness);
    return true;
}

DeveloperMatchTools::Watch::Watch(Engine& engine) : mEngine(engine) {
    // Only sets a flag; the search waits for Frame, so several loads between two frames cost one
    // search.
    mLoaded = engine.SceneLoaded.Add([this](Scene, LoadSceneMode) { mLook = true; });
}

DeveloperMatchTools::Watch::~Watch() = default;

void DeveloperMatchTools::Watch::Frame() {
    if (mLook) {
        mLook = false;
        mMatch = Ref<V2MatchView>(Object::FindObjectOfType<V2MatchView>());
    }
    V2MatchView* gm = mMatch.Get();
    if (!gm) return;
    // A failed Attach keeps mMatch, so the next frame tries again.
    if (gm->DeveloperHarness() || Attach(*gm)) mMatch = nullptr;
}

} // namespace Quendra
