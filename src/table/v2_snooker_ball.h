#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "table/ball_info_label.h"
#include "platform/engine/ref.h"
#include "platform/physics/collision_listener.h"
#include "table/ball_state.h"
#include "table/snooker_ball_type.h"

namespace Quendra {

class V2Ball;
class V2TableEvents;

// A snooker ball's identity (colour, value and id from the object name), its pocket and fall reports,
// and its respot near its spot. Main thread.
class V2SnookerBall : public KorvelBehaviour, public CollisionListener {
public:
    SnookerBallType BallType = SnookerBallType::None;
    bool ColoredBall = false;
    int Point = 0;
    bool CanRespot = false;
    bool RespotRequest = false;
    // The points shown while the pointer is over the ball.
    BallInfoLabel Info;

    void InitReferences(V2TableEvents* match);
    BallState SnookerBallState() const;
    // On the table, or about to be respotted onto it.
    bool IsOnTable() const { return RespotRequest || SnookerBallState() == BallState::OnTable; }
    V2Ball* BallScript() const { return mBallScript.Get(); }
    void DetermineBallTypeAndID(const std::string& ballName);
    void RepositionBall() { FindSuitableResetLocation(); }
    void FindSuitableResetLocation();
    void Respot();
    Vector3 ResetLocation() const { return mResetLocation; }
    std::string ToString() const;
    // The pointer came onto the ball, or left it: the points label shows (a ball on the table) and hides.
    void OnPointerEnter();
    void OnPointerExit();
    void DislayBallPoint();

    void OnTriggerEnter(Collider* other) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { Info.Destroy(); }

private:
    Ref<V2Ball> mBallScript;
    Ref<V2TableEvents> mGameManager;
    Vector3 mResetLocation;
    Quaternion mResetRotation;
    float mRadius = 0.2625f;
};

} // namespace Quendra
