/*
 * Shows one cue model at a time under the holder and turns player input into rotation and zoom.
 * InspectCue swaps the model and sets the control flags, while Update gathers touch, mouse and
 * zoom input once a frame and passes it to ApplyControl, which works on plain values. Awake has to
 * run first, since it records the starting rotation, the holder and the zoom limits the other
 * methods rely on. The last touch position and count carry a drag from one frame to the next.
 */
#include "inventory/cue_inspector.h"

#include <cmath>

#include "match/cue_stick_model.h"
#include "match/laser_cue_p_effect.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "table/cross_platform_input.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
// The inspector of the current engine's scenes: each engine (a test's, the game's) has its own.
struct LastLoadedInspector {
    Ref<CueInspector> instance;
};
Ref<CueInspector>& LastLoaded() { return Engine::Current().State<LastLoadedInspector>().instance; }
} // namespace

CueInspector* CueInspector::Instance() { return LastLoaded().Get(); }

float CueInspector::Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The angle is first brought into 0..360, then limited on whichever side of 180 it lies: -10
// becomes 350 and stays, 200 becomes 345, and 20 becomes 15.
float CueInspector::LimitTilt(float zDegrees) {
    float z = std::fmod(zDegrees, 360.0f);
    if (z < 0) z += 360.0f;
    return z > 180.0f ? std::max(z, 345.0f) : std::min(z, 15.0f);
}

void CueInspector::Awake() {
    LastLoaded() = Ref<CueInspector>(this);
    DefaultRotation = GetTransform()->LocalRotation();
    if (Transform* holder = GetTransform()->Find("Holder")) mCueHolder = Ref<Transform>(holder);
    if (const Transform* camera = InspectorCamera.Get()) {
        const Vector3 p = camera->LocalPosition();
        // The limits are relative to where the scene placed the camera. They come out in low-high
        // order for a negative z and a positive y: z = -10 gives -13.3 to -6.6, y = 2 gives 1.32
        // to 2.66.
        mZoomMinZ = 1.33f * p.z;
        mZoomMaxZ = 0.66f * p.z;
        mZoomMinY = 0.66f * p.y;
        mZoomMaxY = 1.33f * p.y;
    }
}

void CueInspector::OnDestroy() {
    // A newer inspector may have taken the slot already, so it is emptied only while it still
    // points here.
    if (LastLoaded().Get() == this) LastLoaded() = Ref<CueInspector>();
}

void CueInspector::InspectCue(std::shared_ptr<const ObjectTemplate> cueModel, WebApiConnection* webApiConnection,
                              bool isZoomEnabled, bool isControlActive) {
    // The flags are taken before the early returns below, so a call with no model or with the
    // model already shown still changes what the player may do.
    mIsZoomEnabled = isZoomEnabled;
    mIsControlActive = isControlActive;
    mWebConnection = Ref<WebApiConnection>(webApiConnection);
    if (!cueModel) return;
    // The comparison works because each new instance is given its template's name further down.
    if (const GameObject* shown = CurrentCue.Get(); shown && shown->Name() == cueModel->Name) return;
    if (GameObject* shown = CurrentCue.Get()) Object::Destroy(shown);
    CurrentCue = Ref<GameObject>();
    GetTransform()->SetLocalRotation(DefaultRotation);
    GameObject* model = Object::Instantiate(*cueModel);
    if (!model) return;
    if (auto* cue = model->GetComponent<CueStickModel>())
        if (auto* blade = cue->FindEffect<LaserCuePEffect>()) blade->Initialize(webApiConnection);
    model->SetName(cueModel->Name);
    model->SetActive(true);
    if (Transform* holder = mCueHolder.Get()) model->GetTransform()->SetParent(holder, false);
    // The view's camera sees only its own layer, so the model takes it.
    const int layer = GetGameObject()->Layer();
    model->SetLayer(layer);
    for (Transform* child : model->GetComponentsInChildren<Transform>(true)) child->GetGameObject()->SetLayer(layer);
    CurrentCue = Ref<GameObject>(model);
    StartCoroutine(ChargeNextFrame(CurrentCue));
}

// Charges the effects one frame after the model is set up. Another model may have been chosen by
// then, so a model that is gone or no longer current is left alone.
Routine CueInspector::ChargeNextFrame(Ref<GameObject> model) {
    co_await Wait::NextFrame();
    GameObject* shown = model.Get();
    if (!shown || shown != CurrentCue.Get()) co_return;
    if (auto* cue = shown->GetComponent<CueStickModel>()) cue->ChargeEffects();
}

void CueInspector::ApplyControl(float zoomAxis, int touchCount, std::optional<Vector2> finger, float deltaTime,
                                Vector2 screenSize) {
    if (!mIsControlActive) return;
    if (mIsZoomEnabled && zoomAxis != 0.0f) {
        if (Transform* camera = InspectorCamera.Get()) {
            const Vector3 p = camera->LocalPosition();
            // The multiplier is negative, so a positive axis lowers z and raises y by the same
            // amount: 0.001 over 0.02 s gives a step of -0.2.
            const float step = zoomAxis / mZoomMultiplier * deltaTime;
            camera->SetLocalPosition(
                {p.x, Clamp(p.y - step, mZoomMinY, mZoomMaxY), Clamp(p.z + step, mZoomMinZ, mZoomMaxZ)});
        }
        // Marks a zoom for the next one-finger frame, also when the zoom came without two touches.
        mLastTouchCount = 2;
        return;
    }
    if (touchCount != 1 || !finger) {
        // The next drag starts afresh.
        if (touchCount == 0) mLastTouchPosition.reset();
        return;
    }
    if (mLastTouchCount == 2) {
        // Right after a zoom the finger only marks where the next turn starts.
        mLastTouchPosition = finger;
        mLastTouchCount = 1;
        return;
    }
    mLastTouchCount = 1;
    if (!mLastTouchPosition) {
        mLastTouchPosition = finger;
        return;
    }
    const Vector2 d = *finger - *mLastTouchPosition;
    mLastTouchPosition = finger;
    if (d.x == 0.0f && d.y == 0.0f) return;
    // A drag across a tenth of the screen width turns the cue 18 degrees at an Xspeed of 180. A
    // zero screen size gives no turn rather than a division by zero.
    const float turn = screenSize.x > 0 ? d.x * Xspeed / screenSize.x : 0.0f;
    const float tilt = screenSize.y > 0 ? d.y * Yspeed / screenSize.y : 0.0f;
    Transform* t = GetTransform();
    t->Rotate(Vector3{0, 1, 0}, -turn, Space::World);
    // The angles are read after the turn, so the tilt limit applies to the rotation as it now
    // stands.
    Vector3 e = t->EulerAngles();
    e.z = LimitTilt(e.z - tilt);
    t->SetEulerAngles(e);
}

void CueInspector::Update() {
    if (!mIsControlActive) return;
    const int touches = Input::TouchCount();
    std::optional<Vector2> finger;
    int count = touches;
    if (touches == 1) {
        finger = Input::GetTouch(0).Position;
    } else if (touches == 0 && Input::GetMouseButton(0)) {
        // A held mouse button is the one finger on a desktop.
        finger = Input::MousePosition();
        count = 1;
    }
    ApplyControl(CrossPlatformInput::GetZoomAxisValue(), count, finger, Time::DeltaTime(),
                 {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

} // namespace Quendra
