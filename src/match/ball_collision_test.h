#pragma once
#include <vector>
#include "platform/core/animation_curve.h"
#include "platform/core/vector3.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/physics/collision_listener.h"

namespace Quendra {

class V2Cue;
class V2MatchView;

// A developer's harness on the cue ball that measures where the cue ball goes after a cut: key 1 shoots
// along the aim and, at the cue ball's next contact after hitting a ball, logs the aimed cut angle against
// the angle it left at; 2 keeps the pair, 3 replays the practice shot, 4 writes the kept pairs into Curve.
// No match flow uses it. Main thread.
class BallCollisionTest : public Behaviour, public CollisionListener {
public:
    static constexpr int BallLayerMask = 1 << 9;
    float TestShotPower = 16.0f;
    Vector3 Spin;
    AnimationCurve Curve;

    float AimAngle() const { return mAimAngle; }
    float LastResultAngle() const { return mResultAngle; }

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void Start() override;
    void Update() override;

private:
    void MeasureAim();
    void Shoot();

    Ref<V2Cue> mCue;
    Ref<V2MatchView> mGameManager;
    Vector3 mMarker;
    Vector3 mStoredVelocity;
    bool mShot = false, mHitBall = false;
    float mAimAngle = 0.0f, mShotAimAngle = 0.0f, mResultAngle = 0.0f, mSpeed = 0.0f;
    struct Pair {
        float Speed, AimAngle, ResultAngle;
    };
    std::vector<Pair> mCached;
};

} // namespace Quendra
