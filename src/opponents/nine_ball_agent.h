#pragma once
#include "opponents/eight_ball_agent.h"

namespace Quendra {

// The nine-ball computer opponent: the rules restrict it to the lowest ball; ball in hand as eight-ball.
class NineBallAgent : public EightBallAgent {};

} // namespace Quendra
