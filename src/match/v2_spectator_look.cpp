/*
 * Turns and zooms a table camera for a spectator, once per frame after the other updates. While
 * the primary input is held, touch movement changes two stored angles and the camera eases towards
 * them; on release, LookAt takes over again. Zoom works in both cases by moving a target field of
 * view that the camera then follows.
 */
#include "match/v2_spectator_look.h"

#include <cmath>
#include "platform/core/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/cursor.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "table/cross_platform_input.h"
#include "table/look_at.h"
#include "match/v2_camera_manager.h"
#include "match/v2_mouse_orbiter.h"

namespace Quendra {

void V2SpectatorLook::InitReferences(V2CameraManager* cameraManager) {
    mCameraManager = Ref<V2CameraManager>(cameraManager);
    // The zoom target starts at the camera's own field of view, so the picture does not drift
    // towards the built-in 40 at the start.
    if (const Camera* camera = GetComponent<Camera>()) mDefaultFov = mFov = camera->FieldOfView;
    mInited = false;
}

void V2SpectatorLook::LateUpdate() {
    Camera* camera = GetComponent<Camera>();
    if (!camera || !camera->Enabled()) return;
    Transform* self = GetTransform();
    const float dt = Time::DeltaTime();
    if (CrossPlatformInput::GetPrimaryHitInput()) {
        // The first frame of a drag takes over the camera's present angles, so the view continues
        // from where LookAt left it instead of jumping to the last drag's angles.
        if (!mInited) {
            const Vector3 euler = self->EulerAngles();
            mX = euler.y;
            mY = V2MouseOrbiter::ClampAngle(-euler.x, YminLimit, YmaxLimit);
            // The engine reports pitch in 0..360: a view tilted down reads as 360 less the tilt.
            if (euler.x > 180.0f) mY = V2MouseOrbiter::ClampAngle(360.0f - euler.x, YminLimit, YmaxLimit);
            mRotation = self->Rotation();
            mInited = true;
        }
        const V2CameraManager* cameras = mCameraManager.Get();
        if (cameras && cameras->CursorLock) {
            CrossPlatformInput::SetCursorLockState(CursorLockMode::Locked);
            if (LookAt* look = LookAtScript.Get()) look->SetEnabled(false);
            if (Input::TouchCount() > 0) {
                const Touch touch = Input::GetTouch(0);
                // The first touch sample only sets the reference point; without one there is no
                // distance to measure.
                if (mLastTouchPosition && touch.Phase == TouchPhase::Moved) {
                    const float width = static_cast<float>(std::max(1, RenderScene::ScreenWidth()));
                    const float height = static_cast<float>(std::max(1, RenderScene::ScreenHeight()));
                    // Dividing by the screen size makes a swipe count as a share of the screen. At
                    // the default speeds and a 0.02 s frame, a tenth of the width turns 0.1 * 1.5
                    // * 2000 * 0.02 = 6 degrees, a tenth of the height 1 degree.
                    mX += (touch.Position.x - mLastTouchPosition->x) * Xspeed * mSensitivityFactor * dt / width;
                    mY += (touch.Position.y - mLastTouchPosition->y) * Yspeed * mSensitivityFactor * dt / height;
                }
                mLastTouchPosition = touch.Position;
            }
            mY = V2MouseOrbiter::ClampAngle(mY, YminLimit, YmaxLimit);
        }
        // mY is the pitch with its sign reversed: a reading of 350 is stored as 10, and -10 here
        // gives the same view.
        const Quaternion rotation = Quaternion::Euler(-mY, mX, 0.0f);
        mRotation = Lerp ? Quaternion::Slerp(mRotation, rotation, dt * LerpSpeed) : rotation;
        self->SetRotation(mRotation);
    } else {
        CrossPlatformInput::SetCursorLockState(CursorLockMode::None);
        if (LookAt* look = LookAtScript.Get()) look->SetEnabled(true);
        mInited = false;
        // Forgets the old touch, so the next drag does not count the gap between the two as
        // movement.
        mLastTouchPosition.reset();
    }
    float z = ZoomSpeed;
    // A held key acts on every frame, so its step is scaled by frame time: with ZoomSpeed 1, axis
    // value 1 and a 0.02 s frame, the target moves 0.03 degrees instead of 0.5.
    if (Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::DownArrow)) z = ZoomSpeed * 3.0f * dt;
    mFov = Mathf::Clamp(mFov - z * 0.5f * CrossPlatformInput::GetZoomAxisValue(), CameraFovMin, CameraFovMax);
    // Stops once within 0.05 degrees, as easing by a fraction would otherwise go on making ever
    // smaller changes.
    if (std::fabs(camera->FieldOfView - mFov) > 0.05f)
        camera->FieldOfView = Mathf::Lerp(camera->FieldOfView, mFov, dt * ZoomLerpSpeed);
}

} // namespace Quendra
