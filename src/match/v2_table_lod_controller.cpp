/*
 * Forces one detail level on the table's LOD groups whenever the video settings or the camera mode
 * change. Both events are subscribed in InitReferences, which the match calls directly or Start
 * reaches by finding the game manager itself.
 */
#include "match/v2_table_lod_controller.h"

#include "frame/settings/settings_manager.h"
#include "match/v2_camera_manager.h"
#include "match/v2_match_view.h"
#include "platform/engine/game_object.h"
#include "platform/render/lod_group.h"

namespace Quendra {

void V2TableLODController::InitReferences(SettingsManager* settingsManager, V2CameraManager* cameraManager) {
    // Drops earlier subscriptions while the old manager references are still held, so a second
    // call does not leave handlers registered twice.
    OnDestroy();
    // Set even when a manager is null, so an explicit call always keeps Start from doing its own
    // lookup.
    mInitialized = true;
    mSettingsManager = Ref<SettingsManager>(settingsManager);
    mCameraManager = Ref<V2CameraManager>(cameraManager);
    const Ref<V2TableLODController> self(this);
    if (settingsManager)
        mVideoToken = settingsManager->VideoSettingsChanged.Add(this, [this, self] {
            if (self) OnVideoSettingsChanged();
        });
    if (cameraManager)
        mCameraToken = cameraManager->OnCameraModeChanged.Add(this, [this, self](V2CameraType type) {
            if (self) OnCameraModeChanged(type);
        });
}

void V2TableLODController::Start() {
    if (mInitialized) return;
    GameObject* managerObject = GameObject::Find("V2KorvelGameManager");
    if (const auto* gm = managerObject ? managerObject->GetComponent<V2MatchView>() : nullptr)
        InitReferences(gm->Settings(), gm->Cameras());
}

void V2TableLODController::OnDestroy() {
    if (SettingsManager* settings = mSettingsManager.Get(); settings && mVideoToken)
        settings->VideoSettingsChanged.Remove(mVideoToken);
    if (V2CameraManager* cameras = mCameraManager.Get(); cameras && mCameraToken)
        cameras->OnCameraModeChanged.Remove(mCameraToken);
    mVideoToken = mCameraToken = 0;
}

void V2TableLODController::OnVideoSettingsChanged() {
    const SettingsManager* settings = mSettingsManager.Get();
    // Level 0 is the full detail. Without a settings manager the table gets it too; a video
    // setting of 0 or below gives level 3.
    ForceAll(settings && settings->VideoSettings() <= 0 ? LowestLevel : 0);
}

void V2TableLODController::OnCameraModeChanged(V2CameraType type) {
    // Leaving the top camera goes back to the level the video setting asks for, not simply to full
    // detail.
    if (type == V2CameraType::TopCam) ForceAll(LowestLevel);
    else OnVideoSettingsChanged();
}

void V2TableLODController::ForceAll(int level) {
    for (const Ref<LodGroup>& group : LodGroups)
        if (LodGroup* g = group.Get()) g->ForceLOD(level);
}

} // namespace Quendra
