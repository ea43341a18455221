/*
 * Keeps a camera near a moving ball, turning it toward the ball's velocity and then placing it in
 * LateUpdate.
 */
#include "table/ball_follow.h"

#include "platform/core/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"

namespace Quendra {

void BallFollow::ImmediateLook() {
    const Rigidbody* ball = Target.Get();
    if (!ball || ball->Velocity() == Vector3{}) return;
    GetTransform()->SetRotation(Quaternion::LookRotation(ball->Velocity()));
}

void BallFollow::LateUpdate() {
    const Rigidbody* ball = Target.Get();
    if (!ball) return;
    Transform* own = GetTransform();
    if (const Vector3 course = ball->Velocity(); course != Vector3{})
        own->SetRotation(
            Quaternion::Approach(own->Rotation(), Quaternion::LookRotation(course), Time::DeltaTime() * RotationSpeed));
    // Placed after the turn, so the offset uses this frame's rotation; with no rotation and the
    // default offset, a ball at (2, 0, 5) puts the camera at (2, 1, 2).
    own->SetPosition(ball->GetTransform()->Position() + own->Rotation() * FollowDistance);
}

} // namespace Quendra
