/*
 * Drives three unrelated cameras, each from its own Update. One rewrites its projection matrix and
 * keeps no other state, one moves by the difference between this frame's fingers and the last
 * recorded ones, and one accumulates mouse movement into two angles from which it rebuilds its
 * rotation.
 */
#include "table/utility_cameras.h"

#include <algorithm>
#include <cmath>

#include "platform/core/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/cursor.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/matrix4x4.h"
#include "platform/render/screen.h"

namespace Quendra {

namespace {
// A screen without height counts as square, which avoids a division by zero.
float ScreenAspect() { return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / Screen::Height() : 1.0f; }
} // namespace

void OrthographicProjection::Awake() { perspectiveCamera = Ref<Camera>(camera()); }

void OrthographicProjection::Update() {
    Camera* cam = perspectiveCamera.Get();
    if (!cam) return;
    const float a = ScreenAspect();
    // The half height stays at Size and the half width follows the aspect: at 1920 x 1080, about
    // 1.91 by 1.08.
    cam->SetProjectionMatrix(Matrix4x4::Ortho(-Size * a, Size * a, -Size, Size, cam->NearClipPlane, cam->FarClipPlane));
}

void TouchCamera::Awake() { m_OrthographicCamera = Ref<Camera>(GetComponent<Camera>()); }

void TouchCamera::Update() {
    Camera* cam = m_OrthographicCamera.Get();
    if (!cam) return;
    Transform* t = cam->GetTransform();
    const int touches = Input::TouchCount();
    if (touches == 0) {
        oldTouchPositions[0].reset();
        oldTouchPositions[1].reset();
        return;
    }
    const float size = cam->OrthographicSize;
    const Vector2 screen{static_cast<float>(cam->PixelWidth()), static_cast<float>(cam->PixelHeight())};
    if (screen.y <= 0) return;
    // Moves the camera by a pixel offset, in its own axes.
    auto move = [&](Vector2 pixels, float s) {
        // The orthographic size is half the view's height, so 2 x size spans the pixel height: at
        // size 5 and 1000 pixels, 100 pixels move 1 unit.
        const Vector2 d = pixels * (s / screen.y * 2);
        t->SetPosition(t->Position() + t->Right() * d.x + t->Up() * d.y);
    };
    const Vector2 p0 = Input::GetTouch(0).Position;
    if (touches == 1) {
        // A new finger, or a drop from two to one, only records its position; moving now would
        // jump by the gap between unrelated points.
        if (!oldTouchPositions[0] || oldTouchPositions[1]) {
            oldTouchPositions[0] = p0;
            oldTouchPositions[1].reset();
            return;
        }
        // Old minus new moves the camera against the finger, so the scene follows it.
        move(*oldTouchPositions[0] - p0, size);
        oldTouchPositions[0] = p0;
        return;
    }
    const Vector2 p1 = Input::GetTouch(1).Position;
    if (!oldTouchPositions[1]) {
        oldTouchPositions[0] = p0;
        oldTouchPositions[1] = p1;
        oldTouchVector = p0 - p1;
        oldTouchDistance = oldTouchVector.Magnitude();
        return;
    }
    const Vector2 v = p0 - p1;
    const float length = v.Magnitude();
    if (length <= 0 || oldTouchDistance <= 0) return;
    // The pinch's centre: (first + second - screen) x size / height is the offset of the old centre.
    move((*oldTouchPositions[0] + *oldTouchPositions[1] - screen) * 0.5f, size);
    // The camera is now centred on the old pinch centre, so the turn and the resize pivot there.
    // The cross product over both lengths is the sine of the angle between the finger lines, and
    // the clamp keeps rounding from making asin return NaN.
    const float turn = std::asin(
        std::clamp((oldTouchVector.y * v.x - oldTouchVector.x * v.y) / oldTouchDistance / length, -1.0f, 1.0f));
    t->SetLocalRotation(t->LocalRotation() * Quaternion::Euler(0, 0, turn * Mathf::Rad2Deg));
    // Spreading the fingers from 100 to 200 pixels halves the size, which magnifies.
    cam->OrthographicSize = size * oldTouchDistance / length;
    // Must come after the turn and the resize, because the way back runs along the turned axes at
    // the new scale.
    move((p0 + p1 - screen) * -0.5f, cam->OrthographicSize);
    oldTouchPositions[0] = p0;
    oldTouchPositions[1] = p1;
    oldTouchVector = v;
    oldTouchDistance = length;
}

void FlyCam::Start() {
    Cursor::SetLockMode(CursorLockMode::Locked);
    const Vector3 e = GetTransform()->LocalEulerAngles();
    mYaw = e.y;
    // Brings 350 to -10, so the angle fits the clamp in Update.
    mPitch = e.x > 180 ? e.x - 360 : e.x;
}

void FlyCam::Update() {
    const float dt = Time::DeltaTime();
    mYaw += Input::GetAxis("Mouse X") * Sensitivity * dt;
    mPitch += Input::GetAxis("Mouse Y") * Sensitivity * dt;
    Transform* t = GetTransform();
    // Moves along the axes of the previous rotation, since the new one is written last.
    t->SetPosition(t->Position() + t->Forward() * (Input::GetAxis("Vertical") * MoveSpeed * dt) +
                   t->Right() * (Input::GetAxis("Horizontal") * MoveSpeed * dt));
    // Clamping the stored angle keeps mouse movement past the limit from piling up and delaying
    // the way back.
    mPitch = std::clamp(mPitch, -90.0f, 90.0f);
    // The pitch turns about the left axis, so a rising mouse looks up.
    t->SetLocalRotation(Quaternion::AngleAxis(mYaw, Vector3::Up()) * Quaternion::AngleAxis(mPitch, Vector3::Left()));
}

} // namespace Quendra
