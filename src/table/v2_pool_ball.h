#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "table/ball_info_label.h"
#include "platform/engine/ref.h"
#include "platform/physics/collision_listener.h"
#include "table/ball_state.h"
#include "table/eight_ball_type.h"

namespace Quendra {

class V2Ball;
class V2TableEvents;

// A pool ball's identity (number and group from the object name "Ball_<n>"), its pocket, fall and
// cushion reports, and its respot to the first free place near its home. Main thread.
class V2PoolBall : public KorvelBehaviour, public CollisionListener {
public:
    int BallNumber = 0;
    EightBallType BallType = EightBallType::None;
    // The number shown while the pointer is over the ball (nine-ball only).
    BallInfoLabel Info;

    void InitReferences(V2TableEvents* match);
    BallState PoolBallState() const;
    static EightBallType DetermineBallType(int ballNumber);
    // Finds the respot place; the move waits for the balls to rest.
    void RepositionBall() { FindSuitableResetLocation(); }
    void FindSuitableResetLocation();
    // Moves the ball to its respot place when one is pending and the balls rest.
    void Respot();
    bool ResetRequest() const { return mResetRequest; }
    Vector3 ResetLocation() const { return mResetLocation; }
    std::string ToString() const;
    // The pointer came onto the ball, or left it: the number label shows (nine-ball, a ball on the table)
    // and hides.
    void OnPointerEnter();
    void OnPointerExit();
    void DislayBallPoint();

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider* other) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { Info.Destroy(); }

private:
    void CreateLabel();
    Ref<V2Ball> mBallScript;
    Ref<V2TableEvents> mGameManager;
    bool mResetRequest = false;
    Vector3 mResetLocation;
    Quaternion mResetRotation;
    float mRadius = 0.28575f;
};

} // namespace Quendra
