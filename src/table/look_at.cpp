#include "table/look_at.h"

#include "platform/core/mathf.h"
#include "platform/core/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"

namespace Quendra {

void LookAt::ImmediateLook() {
    CameraLerpActive = false;
    const Transform* target = Target.Get();
    if (!target) return;
    const Vector3 d = target->Position() - GetTransform()->Position();
    if (d.Magnitude() > 0.001f) GetTransform()->SetRotation(Quaternion::LookRotation(d));
}

void LookAt::SetPosition(Vector3 position) { GetTransform()->SetPosition(position + Vector3{0, Height, 0}); }

void LookAt::FixedUpdate() {
    const Transform* target = Target.Get();
    const Camera* camera = GetComponent<Camera>();
    if (!target || (camera && !camera->Enabled())) return;
    Transform* self = GetTransform();
    const Vector3 d = target->Position() - self->Position();
    if (d.Magnitude() <= 0.001f) return;
    const Quaternion look = Quaternion::LookRotation(d);
    if (CameraLerpActive) {
        self->SetRotation(
            Quaternion::Slerp(self->Rotation(), look, Mathf::Clamp01(Speed * Time::FixedDeltaTime() * 0.5f)));
    } else {
        self->SetRotation(look);
        CameraLerpActive = true;
    }
}

} // namespace Quendra
