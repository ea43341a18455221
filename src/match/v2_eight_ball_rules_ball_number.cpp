// The ball identity read of V2EightBallRules, apart from the rules because the table's own ball group
// type shares the name of the record's.
#include "match/v2_eight_ball_rules.h"

#include "platform/engine/game_object.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "table/v2_pool_ball.h"

namespace Quendra {

int V2EightBallRules::BallNumberOf(const GameObject* ball) {
    if (!ball) return -1;
    if (ball->GetComponent<V2CueBall>()) return 0;
    const V2PoolBall* pool = ball->GetComponent<V2PoolBall>();
    if (!pool || pool->BallNumber < 1 || pool->BallNumber > 15) return -1;
    return pool->BallNumber;
}

} // namespace Quendra
