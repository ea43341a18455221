/*
 * Flies a camera from raw input while its camera component is enabled. Start seeds the yaw and
 * pitch from the current pose, Update accumulates input into them and rebuilds the rotation and
 * position, and LateUpdate saves a screenshot at the scale Update last chose. On-screen feedback
 * goes through the match interface and is dropped when there is none.
 */
#include "match/free_debug_cam.h"

#include <ctime>
#include <filesystem>
#include <string>

#include "frame/log/logger.h"
#include "match/v2_camera_manager.h"
#include "match/v2_instantiator.h"
#include "match/v2_match_view.h"
#include "match/ingame_ui_base.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/cursor.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"

namespace Quendra {

void FreeDebugCam::Start() {
    GameObject* canvas = GameObject::Find("ClientCanvas");
    mUi = Ref<IngameUIBase>(canvas ? canvas->GetComponent<IngameUIBase>() : nullptr);
    GameObject* manager = GameObject::Find("V2KorvelGameManager");
    mGm = Ref<V2MatchView>(manager ? manager->GetComponent<V2MatchView>() : nullptr);
    if (!mUi && mGm) mUi = mGm->UI();
    const Vector3 e = transform()->EulerAngles();
    mX = e.y;
    // Euler angles may come as 0 to 360, so the pitch is brought to a signed value: 350 becomes
    // -10 and mY 10. Update negates mY again, so the view doesn't jump on the first frame.
    mY = -(e.x > 180 ? e.x - 360 : e.x);
}

void FreeDebugCam::Message(const std::string& text, float seconds) {
    if (IngameUIBase* ui = mUi.Get()) ui->SetInfoMessageNoWait("", text, seconds, false);
}

void FreeDebugCam::NextTable() {
    V2MatchView* gm = mGm.Get();
    V2Instantiator* tables = gm ? gm->TableBuilder() : nullptr;
    if (!tables) return;
    tables->DestroyCurrentTable();
    if (V2CameraManager* cameras = gm->Cameras()) cameras->ClearCameras();
    // The counter cycles through 0 to 4. Values 0 to 3 build that game's table, while 4 only
    // clears the old one, so every fifth press leaves no table.
    if (mTableCounter <= 3) tables->InstantiateTable(static_cast<QuendraService::GameType>(mTableCounter));
    mTableCounter = (mTableCounter + 1) % 5;
}

void FreeDebugCam::Update() {
    Camera* cam = camera();
    if (!cam || !cam->Enabled()) return;
    const KeyCode scales[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
    for (int i = 0; i < 4; ++i)
        if (Input::GetKeyDown(scales[i])) {
            mScale = i + 1;
            Message("ScreenShotQuality: " + std::to_string(mScale), 4);
        }
    if (Input::GetKeyDown(KeyCode::Comma)) NextTable();
    const V2MatchView* gm = mGm.Get();
    const V2CameraManager* cameras = gm ? gm->Cameras() : nullptr;
    if (Input::GetMouseButton(0) && cameras && cameras->CursorLock) {
        Cursor::SetLockMode(CursorLockMode::Locked);
        Cursor::SetVisible(false);
        mX += Input::GetAxis("Mouse X") * MouseXspeed;
        mY += Input::GetAxis("Mouse Y") * MouseYspeed;
    } else {
        Cursor::SetLockMode(CursorLockMode::None);
        Cursor::SetVisible(true);
    }
    for (const auto& [key, step] : {std::pair{KeyCode::F, 2.5f}, std::pair{KeyCode::G, -2.5f}})
        if (Input::GetKeyDown(key)) {
            cam->FieldOfView += step;
            Message("Camera FOV: " + std::to_string(cam->FieldOfView), 1);
        }
    // This axis turns the camera without the mouse button or the cursor lock.
    mX += Input::GetAxis("HorizontalForMacro") * MacroSpeed;
    const Quaternion rotation = Quaternion::Euler(-mY, mX, 0);
    Transform* t = transform();
    t->SetRotation(rotation);
    const Vector3 step{Input::GetAxis("Horizontal") * StrafeSpeed, 0, Input::GetAxis("Vertical") * ForwardSpeed * 10};
    // The step is in the camera's own axes, so it is rotated first. With ForwardSpeed 1, a full
    // forward axis and a 0.02 s frame, the camera moves 10 * 2 * 0.02 = 0.4 units.
    t->SetPosition(Vector3::Lerp(t->Position(), t->Position() + rotation * step, 2 * Time::DeltaTime()));
}

void FreeDebugCam::LateUpdate() {
    const Camera* cam = camera();
    if (!cam || !cam->Enabled() || !Input::GetKeyDown(KeyCode::P)) return;
    RenderSystem* renderer = RenderSystem::Current();
    if (!renderer) return;
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Day, month and time: 5 March at 14:07:09 gives 0503-140709.
    std::strftime(stamp, sizeof stamp, "%d%m-%H%M%S", &local);
    std::error_code ignored;
    // The error-code overload doesn't throw; if the folder can't be made, the failed save below is
    // what gets logged.
    std::filesystem::create_directories("Screenshots", ignored);
    const std::string path = std::string("Screenshots/") + stamp + ".png";
    if (auto saved = renderer->SaveScreenshot(path, mScale); !saved) Logger::LogError("FreeDebugCam: " + saved.Error());
}

} // namespace Quendra
