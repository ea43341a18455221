/*
 * Picks a point to aim at, then turns the object towards it. AimPoint serves both the immediate
 * turn and the physics step. CameraLerpActive links the two: while it is false the next step snaps
 * and sets it, and later steps approach gradually.
 */
#include "table/look_at.h"

#include "platform/core/mathf.h"
#include "platform/core/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"

namespace Quendra {

bool LookAt::AimPoint(Vector3& point) const {
    const Transform* target = Target.Get();
    if (!target) return false;
    point = target->Position();
    if (!FollowArea) return true;
    if (!FollowArea->Contains(point)) point = FollowArea->center;
    // A target 2 units from the centre with FollowShare 0.5 is aimed at 1 unit out.
    point = FollowArea->center + (point - FollowArea->center) * Mathf::Clamp01(FollowShare);
    return true;
}

void LookAt::ImmediateLook() {
    // Cleared before the aim test, so the next step that finds a point snaps even if there is none
    // now.
    CameraLerpActive = false;
    Vector3 point;
    if (!AimPoint(point)) return;
    const Vector3 d = point - GetTransform()->Position();
    if (d.Magnitude() > 0.001f) GetTransform()->SetRotation(Quaternion::LookRotation(d));
}

void LookAt::SetPosition(Vector3 position) { GetTransform()->SetPosition(position + Vector3{0, Height, 0}); }

void LookAt::FixedUpdate() {
    const Camera* camera = GetComponent<Camera>();
    Vector3 point;
    if ((camera && !camera->Enabled()) || !AimPoint(point)) return;
    Transform* self = GetTransform();
    const Vector3 d = point - self->Position();
    if (d.Magnitude() <= 0.001f) return;
    const Quaternion look = Quaternion::LookRotation(d);
    if (CameraLerpActive) {
        self->SetRotation(
            Quaternion::Approach(self->Rotation(), look, Mathf::Clamp01(Speed * Time::FixedDeltaTime() * 0.5f)));
    } else {
        self->SetRotation(look);
        CameraLerpActive = true;
    }
}

} // namespace Quendra
