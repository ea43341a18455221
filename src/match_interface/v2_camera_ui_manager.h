#pragma once
#include <functional>
#include "match_interface/ingame_button.h"
#include "platform/engine/ref.h"
#include "table/v2_camera_type.h"

namespace Quendra {

class IngameUIManager;
class V2CameraManager;

// The in-match camera button with the camera keys, the double tap and the held quick top view. The
// player's aim camera (1 top, 2 target-ball focus) is kept on the device under "LastCameraSetting"
// and on the game server. Main thread only.
class V2CameraUIManager : public IngameButton {
public:
    static constexpr const char* LastCameraSettingKey = "LastCameraSetting";
    static constexpr const char* SetCameraSettingRoute = "user/setcamerasetting";

    using IngameButton::Initialize;
    // The button's own initialisation, then the match's camera manager and the stored aim camera.
    void Initialize(IngameUIManager* ingameUIManager, std::function<void()> onClick, bool active) override;
    // Sets the manager's aim camera from the index; with showMessage its name is shown in the centre.
    void SelectCamera(int aimCameraIndex, bool showMessage);
    // Toggles the aim camera, or steps the spectator cycle while spectating.
    void ChangeCamera();
    void EnableQuickCamera();
    void DisableQuickCamera();
    // Reads the aim camera: the server's value when logged in and it has one, else the device's, else 2.
    void LoadAimCameraPref();
    // Stores the aim camera on the device and, when it changed, on the server.
    void SaveAimCameraPref();
    static V2CameraType GetAimCameraType(int aimCameraIndex);
    int AimCameraIndex() const { return mCamIndex; }
    // Only the focus camera (2) is kept; any other value becomes the top camera (1).
    void SetAimCameraIndex(int index) { mCamIndex = KeptIndex(index); }
    bool QuickTop() const { return mQuickTop; }
    // The quick top view's own key on a keyboard or pad, held: either Control, or a press on the left
    // stick. The touch screen has none; gameplay input off (menu, game over) releases it.
    static bool QuickCameraKeyHeld();
    // The aim rig back to its first radius.
    void ResetCameraDistane();
    V2CameraManager* CameraManager() const;

protected:
    void Update() override;

private:
    static int KeptIndex(int index) { return index == 2 ? 2 : 1; }
    // Whether the session can reach the game server (interface, match, session, web connection, player
    // and login all present).
    bool IsLoggedIn() const;

    Ref<V2CameraManager> vCamManager;
    int mCamIndex = 2;
    int mPreviousCamIndex = 2;
    bool mQuickTop = false;
};

} // namespace Quendra
