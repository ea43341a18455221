/*
 * Gives a carom ball its id from its type and passes cushion contacts and falls to the room floor
 * on to the match. Awake finds the V2Ball on the same object, and Start writes the id into it.
 * Without a match from InitReferences, contacts and falls go unreported.
 */
#include "table/v2_carom_ball.h"

#include "frame/log/logger.h"
#include "table/v2_table_events.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "table/table_tags.h"
#include "table/v2_ball.h"

namespace Quendra {

using QuendraNetwork::CaromBallType;

void V2CaromBall::Awake() { mBallScript = Ref<V2Ball>(GetComponent<V2Ball>()); }

void V2CaromBall::Start() {
    if (BallType == CaromBallType::None) {
        Logger::LogError("CaromBall not defined! : " + gameObject()->Name(), Logger::LogLevel::Always);
        return;
    }
    if (V2Ball* ball = mBallScript.Get()) ball->ID = static_cast<int>(BallType);
}

void V2CaromBall::InitReferences(V2TableEvents* gameManager) { mGameManager = Ref<V2TableEvents>(gameManager); }

void V2CaromBall::OnCollisionEnter(const Collision& collision) {
    if (collision.OtherGameObject && collision.OtherGameObject->CompareTag(TableTags::Border))
        if (V2TableEvents* gm = mGameManager.Get()) gm->InformBallHitRails(gameObject());
}

void V2CaromBall::OnTriggerEnter(Collider* other) {
    V2TableEvents* gm = mGameManager.Get();
    // TakeLeftTableReport is asked last because asking uses up the report: a trigger other than
    // the floor must not spend it.
    if (!gm || !other || !other->CompareTag(TableTags::RoomFloor) || !mBallScript ||
        !mBallScript->TakeLeftTableReport())
        return;
    gm->InformBallJumpOffTable(gameObject());
}

} // namespace Quendra
