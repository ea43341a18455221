#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/physics/collision_listener.h"
#include "records/realtime/carom_ball_type.h"

namespace Quendra {

class V2Ball;
class V2TableEvents;

// A carom ball's identity (white 0, yellow 1, red 2 as its ball id) and its reports of cushion
// contacts and falls off the table. Main thread.
class V2CaromBall : public KorvelBehaviour, public CollisionListener {
public:
    QuendraNetwork::CaromBallType BallType = QuendraNetwork::CaromBallType::None;

    void InitReferences(V2TableEvents* gameManager);
    V2Ball* BallScript() const { return mBallScript.Get(); }

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider* other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<V2Ball> mBallScript;
    Ref<V2TableEvents> mGameManager;
};

} // namespace Quendra
