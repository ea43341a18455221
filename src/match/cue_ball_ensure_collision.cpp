/*
 * Snaps the cue ball onto a predicted thin contact that a physics step would jump over. Enable
 * stores the contact point and starting distance, then FixedUpdate compares the remaining distance
 * with the coming step until it switches itself off.
 */
#include "match/cue_ball_ensure_collision.h"

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "match/v2_aim_helper.h"
#include "table/v2_cue_ball.h"
#include "match/v2_cue.h"

namespace Quendra {

void CueBallEnsureCollision::InitReferences(V2Cue* cue) { mCue = Ref<V2Cue>(cue); }

void CueBallEnsureCollision::Enable(Vector3 direction) {
    // Whatever the last shot left armed does not carry over to this one.
    Disable();
    V2Cue* cue = mCue.Get();
    V2AimHelper* aim = cue ? cue->AimHelper() : nullptr;
    if (!aim) return;
    mCollisionPosition = aim->CollisionPosition(GetTransform()->Position(), direction);
    // A height of -100 means there is no contact to watch.
    if (mCollisionPosition.y == -100.0f || !aim->IsBallCollisionNeedsToBeEnsured) return;
    mLastDistance = (GetTransform()->Position() - mCollisionPosition).Magnitude();
    SetEnabled(true);
}

void CueBallEnsureCollision::FixedUpdate() {
    Rigidbody* body = rigidbody();
    if (!body) return Disable();
    const float distance = (body->Position() - mCollisionPosition).Magnitude();
    const float step = (body->Velocity() * Time::FixedDeltaTime()).Magnitude();
    // At speed 10 and a 0.02 s step the ball covers 0.2, so a contact 0.15 away is snapped to.
    if (distance < step) {
        mCollisionPosition.y = body->Position().y;
        body->SetPosition(mCollisionPosition);
        Disable();
    } else if ((step != 0.0f && step < 0.1f) || distance > mLastDistance) {
        Disable();
    }
    mLastDistance = distance;
}

} // namespace Quendra
