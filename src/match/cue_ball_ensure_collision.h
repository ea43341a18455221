#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"

namespace Quendra {

class V2Cue;

// Makes a very thin contact that the aim line predicted really happen: after such a shot it watches the
// cue ball each physics step and, when the ball would pass the predicted contact within the step, puts
// the body exactly there. Off except between a flagged shot and that moment. Main thread.
class CueBallEnsureCollision : public KorvelBehaviour {
public:
    void InitReferences(V2Cue* cue);
    // After a shot along `direction`: switches on when the aim line flags its first ball contact as thin.
    void Enable(Vector3 direction);
    void Disable() { SetEnabled(false); }
    Vector3 CollisionPosition() const { return mCollisionPosition; }

    void FixedUpdate() override;

protected:
    void Awake() override { SetEnabled(false); }

private:
    Ref<V2Cue> mCue;
    Vector3 mCollisionPosition;
    float mLastDistance = 0.0f;
};

} // namespace Quendra
