#pragma once
#include <functional>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/animation_curve.h"
#include "platform/core/bounds.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/physics/collision_listener.h"
#include "frame/audio/sfx_type.h"
#include "table/ball_state.h"
#include "table/sync_data.h"

namespace Quendra {

class Renderer;
class Rigidbody;
class SynchronizedRenderObject;
class V2TableEvents;

// A ball body: keeps the ball's state, corrects the bounce off straight cushions, brakes nearly stopped
// balls so they fall asleep, recognises pockets, the room floor and a fall below the room, and moves the
// ball by teleports (restart, snapshot, parking) one physics step at a time. Requests may be made at
// any time; they are taken in the next physics step. Main thread.
class AudioSource;
class V2Ball : public KorvelBehaviour, public CollisionListener {
public:
    static constexpr float MaxAngularVelocity = 500.0f;
    static constexpr float SleepVelocitySqr = 10.0f;
    static constexpr float SleepAngularVelocitySqr = 30.0f;
    static constexpr float Drag = 2.0f;
    static constexpr float SuperDrag = 2000.0f;
    static constexpr float BallVolume = 0.04f;
    static constexpr float CushionVolume = 0.02f;
    static constexpr int SkipDragFrameLimit = 100;

    int ID = 0;
    Ref<SynchronizedRenderObject> RenderedBall;
    // Weights of the spin deflection at a cushion (spin with / against the bounce side) and of the
    // side-spin loss, and the eight cushion curves (scene values; the computer opponents read them too).
    float LossToAngleMultiplier = 1.0f;
    float LossToAngleMultiplierBackward = 1.0f;
    float spinLoseMultiplier = 1.0f;
    AnimationCurve VelocitySpinRatio, NoSpinBounceAngles, StraightSpinBounceAngles, CounterSpinBounceAngles,
        SpinChangeByAngle, StraightSpinLossRatio, CounterSpinLossRatio, HorizontalRollingSkid;
    // Where the body first came to rest (its rack or spot pose).
    Vector3 LandingPosition;
    Quaternion LandingRotation;
    // The ball touches the table bed.
    bool IsBallTouchingTheTable = false;
    // Snapshot positions of a ball on the table must lie inside these bounds (set by the table).
    Bounds TableBounds{Vector3{}, Vector3{1.0e6f, 1.0e6f, 1.0e6f}};

    // Called by the table before the ball starts.
    void InitReferences(GameObject* inactiveBallBed, V2TableEvents* match);
    BallState State() const { return mBallState; }
    // Shows the level-of-detail renderers for OnTable and hides them otherwise, then sets the state.
    void SetState(BallState state);
    // Back to the landing pose, on the table.
    void Restart();
    // On the table at a place the game lays out (a challenge or tutorial step): it becomes the landing
    // position, and the ball's first rest, which may come only after this on a slow machine, keeps it.
    void RestartAt(const Vector3& position);
    // The pose the table placed the ball at is its home for good (a snooker colour's spot): a knock before
    // the first rest does not move the home.
    void KeepPlacedHome();
    // Sets the state and parks the ball off the table.
    void MakeInactive(BallState state);
    // Teleports to the snapshot's pose and state; endPositionCallback (may be empty) runs once after.
    // A non-finite pose, or a ball on the table placed off it, is refused with a logged error.
    void Sync(const SyncData& syncData, std::function<void()> endPositionCallback = {});
    bool IsCueBall() const;
    // A move of the ball's own (to its home, a snapshot's pose, its parking place) is asked for or under way:
    // until it ends the ball is not at rest, however still it lies while frozen for the move.
    bool IsBeingMoved() const;
    void SetLodRenderers(bool enable);
    void SetDrag(float drag) { mDrag = drag; }
    // True once, in the step in which a pocket or the room floor took the ball off the table: a ball that
    // enters two triggers in one step is still reported once by its game-type component.
    bool TakeLeftTableReport();
    // Parking place of this ball (from the inactive-ball bed).
    Vector3 ParkingPlace() const;
    // The cushion correction for a contact normal nc; public for the table tests.
    void ManuelCollision(Vector3 contactNormal);
    // The correction itself: the velocity and spin a ball leaves a cushion with, from its velocity and spin
    // at the start of the step (v, w), at its end (u, spin) and the contact normal. False (outputs
    // untouched) for a contact that is not with a straight cushion.
    bool CushionCorrection(Vector3 v, Vector3 w, Vector3 u, Vector3 spin, Vector3 contactNormal, Vector3& velocityOut,
                           Vector3& spinOut) const;

    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider* other) override;

    // The volume of a ball-on-ball sound for an impact strength and a random spread r in -20..19.
    static float ImpactVolume(float strength, int spread);
    // Plays the match's clip of that effect once on this ball (nothing without a match or a clip).
    void PlaySfx(SfxType type, float volume, float pitch = 1.0f);

protected:
    void Start() override;

private:
    // The ball's audio source, registered with the match's audio manager on first use; null without a match.
    AudioSource* SoundSource();

    Rigidbody* Body();
    void TrySleepBalls(bool sleeping);
    // Beyond the cushions by more than `margin` ball radii.
    bool BeyondTheCushions(Vector3 position, float margin = 2.0f) const;
    bool RestsOffTheBed(Vector3 position) const;
    void RestoreDrag(bool sleeping);
    void RequestSync(const SyncData& data, std::function<void()> callback);
    // Stage 1 of every teleport: stop and make kinematic.
    void Freeze();
    // Freezes and numbers a teleport; a later teleport supersedes one still in flight, so a ball
    // parked during its landing move is not released afterwards.
    int BeginTeleport();
    Routine RestartCallback();
    Routine SyncCallback();
    Routine MakeInactiveCallback();

    bool mFirstPosSet = false;
    bool mRestartRequest = false;
    bool mSyncRequest = false;
    SyncData mSyncData;
    float mDrag = 0.0f, mAngularDrag = 0.0f;
    bool mMakeInactiveRequest = false;
    int mTeleport = 0;
    int mTeleportEnded = 0;
    Vector3 mInactiveBallBed;
    bool mVelocityDragSet = false;
    Ref<V2TableEvents> mGameManager;
    std::vector<Ref<Renderer>> mLodRenderers;
    int mSkipFrame = 0;
    std::function<void()> syncPositionCallback;
    Ref<Rigidbody> mRigidbody;
    Vector3 mLastVelo, mLastAngVelo;
    float mBallRadius = 0.28575f;
    BallState mBallState = BallState::OnTable;
    uint64_t mStepCount = 0, mLeftTableStep = 0;
    bool mLeftTableReported = false;
    bool mSoundRegistered = false;
    bool mWantsSoundSource = false;
};

} // namespace Quendra
