#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "platform/physics/collision_listener.h"
#include "records/realtime/hit_ball_data.h"
#include "table/ball_state.h"

namespace Quendra {

class LineRenderer;
class Transform;
class V2Ball;
class V2TableEvents;

// The cue ball: turns a shot record into an impulse force and torque at the next physics step, and
// reports its ball and cushion contacts (when they end), its pocketing and its fall. Main thread.
class V2CueBall : public KorvelBehaviour, public CollisionListener {
public:
    static constexpr float VerticalUpTorque = 0.1f;
    static constexpr float VerticalDownTorque = 0.3f;
    static constexpr float HorizontalTorque = 0.25f;

    Vector3 forceVec3;
    Vector3 torqueVec3;
    float maxAngularVelo = 500.0f;
    float HorizontalTorqueMultiplier = 0.91f;
    float VerticalUpTorqueMultiplier = 2.43f;
    // The aim line's path of the cue ball to the ghost ball, on the rendered table (may be absent).
    Ref<LineRenderer> HelperLine;

    void InitReferences(V2TableEvents* match);
    // Takes a shot for the next physics step. A power not above 0 does nothing; a non-finite or
    // out-of-range power, direction or spin point is refused with a logged error.
    void Hit(const QuendraNetwork::HitBallData& hitBallData);
    bool HitPending() const { return mHitRequest; }
    // The impulse force and torque a shot gives this ball.
    void ShotImpulse(const QuendraNetwork::HitBallData& shot, Vector3& force, Vector3& torque) const;
    // The last shot taken (pending or applied).
    const QuendraNetwork::HitBallData& LastHitBallData() const { return mLastHitBallData; }
    V2Ball* BallScript() const;
    BallState GetBallState() const;
    float GetRadius() const;
    // The ball's mass (1 without a rigid body); the impulse of a fill on this ball and of a full one.
    float Mass() const;
    float ImpulseOf(float fill) const;
    float MaxPower() const;
    // The rendered copy's transform (nullptr without one).
    Transform* RendererTransform() const;
    // The path line from the rendered cue ball to a rendered-scale point.
    void DrawHelperLine(Vector3 renderedTarget);
    void DisableHelperLine();

    void FixedUpdate() override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider* other) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyHit();

    Ref<V2Ball> mBallScript;
    Ref<V2TableEvents> mGameManager;
    bool mHitRequest = false;
    QuendraNetwork::HitBallData mLastHitBallData;
    float mRenderScaleMultiplier = 1.0f;
    EventToken mRenderScaleToken = 0;
};

} // namespace Quendra
