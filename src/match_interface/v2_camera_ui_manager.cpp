/*
 * Turns clicks, keys, double taps and a held quick-view input into one aim camera index and
 * applies it to the match's camera manager. Initialize wires the button, finds the manager and
 * loads the stored index; after that Update polls the input. mCamIndex is the shared state: the
 * methods that change the camera set it first and then call SelectCamera, which applies an index
 * without storing it. LoadAimCameraPref and SaveAimCameraPref move the index between this state,
 * the device store and the server's game data.
 */
#include "match_interface/v2_camera_ui_manager.h"

#include <string>
#include "match/v2_match_view.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/input/input.h"
#include "platform/storage/settings_store.h"
#include "realtime/v2_multi_session_client.h"
#include "table/cross_platform_input.h"
#include "match/v2_camera_manager.h"
#include "match/v2_mouse_orbiter.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

// Walks from the interface through match and session to the web connection. A null at any link
// gives null, so callers have one pointer to test.
WebApiConnection* SessionWeb(const IngameUIManager* ui) {
    const V2MatchView* gm = ui ? ui->GameManager.Get() : nullptr;
    const V2MultiSessionClient* session = gm ? gm->Session() : nullptr;
    return session ? session->WebConnection.Get() : nullptr;
}

} // namespace

void V2CameraUIManager::Initialize(IngameUIManager* ingameUIManager, std::function<void()> onClick, bool active) {
    IngameButton::Initialize(
        ingameUIManager,
        [self = Ref<V2CameraUIManager>(this), onClick = std::move(onClick)] {
            // The caller's handler may do anything, including removing the button, so self is
            // tested after it and before any member is touched.
            if (onClick) onClick();
            if (!self) return;
            if (IngameUIManager* ui = self->mIngameUIManager.Get()) ui->PlaySound(SoundType::ButtonClick, true);
            self->ChangeCamera();
        },
        active);
    const V2MatchView* gm = ingameUIManager ? ingameUIManager->GameManager.Get() : nullptr;
    vCamManager = gm ? gm->Cameras() : Ref<V2CameraManager>();
    SetInteraction(true, false);
    // Comes after vCamManager is set, because the loaded index is applied through it.
    LoadAimCameraPref();
}

V2CameraManager* V2CameraUIManager::CameraManager() const { return vCamManager.Get(); }

V2CameraType V2CameraUIManager::GetAimCameraType(int aimCameraIndex) {
    switch (aimCameraIndex) {
    case 1: return V2CameraType::TopCam;
    case 2: return V2CameraType::TargetBallFocusCam;
    case 3: return V2CameraType::FreeCueCam;
    // The index kept by this class is 1 or 2, so 0 and unknown values reach this case from an
    // outside caller.
    default: return V2CameraType::FixedCueCam;
    }
}

void V2CameraUIManager::SelectCamera(int aimCameraIndex, bool showMessage) {
    V2CameraManager* cameras = vCamManager.Get();
    if (!cameras) return;
    const V2CameraType type = GetAimCameraType(aimCameraIndex);
    cameras->SetAimCameraType(type);
    if (showMessage) cameras->ShowCameraMessage(V2CameraManager::GetCameraName(type, mQuickTop));
}

void V2CameraUIManager::ChangeCamera() {
    V2CameraManager* cameras = vCamManager.Get();
    if (!cameras) return;
    if (cameras->ManagerState() != V2CamManagerState::Spectate) {
        mCamIndex = mCamIndex == 1 ? 2 : 1;
        SelectCamera(mCamIndex, true);
        return;
    }
    // A pinch while spectating is no tap on the button.
    if (Input::TouchCount() > 1) return;
    // The spectator cycle leaves mCamIndex alone, so the player's own aim camera is still known
    // when spectating ends.
    cameras->NextSpectateCamera();
}

// Must run once per hold: a second call with the quick view on would store 1 as the previous index
// and lose the camera to return to. Update ensures this by testing mQuickTop. Starting from index
// 2, holding the input gives 1 and letting go gives 2 again.
void V2CameraUIManager::EnableQuickCamera() {
    mPreviousCamIndex = mCamIndex;
    mQuickTop = true;
    mCamIndex = 1;
    SelectCamera(1, false);
}

void V2CameraUIManager::DisableQuickCamera() {
    mQuickTop = false;
    mCamIndex = KeptIndex(mPreviousCamIndex);
    SelectCamera(mCamIndex, false);
}

bool V2CameraUIManager::IsLoggedIn() const {
    const WebApiConnection* web = SessionWeb(mIngameUIManager.Get());
    return web && web->PlayerData && web->PlayerData->LoginData;
}

void V2CameraUIManager::LoadAimCameraPref() {
    const WebApiConnection* web = SessionWeb(mIngameUIManager.Get());
    // IsLoggedIn has already tested the connection and its PlayerData, so both can be dereferenced
    // here.
    const QuendraService::GameData* game = IsLoggedIn() ? web->PlayerData->GameData.get() : nullptr;
    SettingsStore& store = SettingsStore::Shared();
    // A stored 0 or 3 becomes 1 through KeptIndex, whereas no stored value at all gives 2.
    if (game && game->LastCameraSetting) mCamIndex = KeptIndex(*game->LastCameraSetting);
    else if (store.HasKey(LastCameraSettingKey)) mCamIndex = KeptIndex(store.GetInt(LastCameraSettingKey));
    else mCamIndex = 2;
    ResetCameraDistane();
    if (V2CameraManager* cameras = vCamManager.Get()) cameras->SetAimCameraType(GetAimCameraType(mCamIndex));
}

void V2CameraUIManager::SaveAimCameraPref() {
    if (vCamManager && IsLoggedIn()) {
        WebApiConnection* web = SessionWeb(mIngameUIManager.Get());
        auto& game = web->PlayerData->GameData;
        // With 1 in the server data, saving 2 posts "2" and records it in the local copy, so
        // saving 2 again posts nothing.
        const bool unchanged = game && game->LastCameraSetting && *game->LastCameraSetting == mCamIndex;
        // Offline the server cannot hear of it; its copy stays as it was so the next online save posts.
        if (!unchanged && !WebApiConnection::IsOfflineModeEnabled) {
            web->PostData(SetCameraSettingRoute, std::to_string(mCamIndex));
            if (!game) game = std::make_shared<QuendraService::GameData>();
            game->LastCameraSetting = mCamIndex;
        }
    }
    // Written whatever happened above, so a choice made offline or logged out is still kept on the
    // device.
    SettingsStore::Shared().SetInt(LastCameraSettingKey, mCamIndex);
}

void V2CameraUIManager::ResetCameraDistane() {
    V2CameraManager* cameras = vCamManager.Get();
    if (V2MouseOrbiter* rig = cameras ? cameras->CueCameraOrbiter() : nullptr) rig->ResetDistance();
}

bool V2CameraUIManager::QuickCameraKeyHeld() {
    if (!CrossPlatformInput::IsGameplayInputEnabled()) return false;
    return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl) ||
           Input::GetGamepadButton(GamepadButton::LeftStick);
}

void V2CameraUIManager::Update() {
    V2CameraManager* cameras = vCamManager.Get();
    if (!mHasInteraction || !cameras) return;
    if (CrossPlatformInput::GetDoubleTap() && cameras->CursorLock) ChangeCamera();
    const bool quick = CrossPlatformInput::GetQuickCameraInput() || QuickCameraKeyHeld();
    if (mQuickTop && !quick) DisableQuickCamera();
    else if (!mQuickTop && quick) EnableQuickCamera();
    if (Input::GetKeyDown(KeyCode::Alpha1)) {
        mCamIndex = 1;
        // Clearing the flag makes the top view stick. If the quick input is still held, the next
        // frame enables it again with 1 as the previous index, so letting go stays on the top
        // camera.
        mQuickTop = false;
        SelectCamera(1, false);
    } else if (Input::GetKeyDown(KeyCode::Alpha2)) {
        mCamIndex = 2;
        SelectCamera(2, false);
    }
    if (CrossPlatformInput::GetCameraChangeInputDown()) ChangeCamera();
}

} // namespace Quendra
