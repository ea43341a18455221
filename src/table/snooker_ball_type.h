#pragma once
#include "records/realtime/snooker_ball_type.h"

namespace Quendra {

// The colour of a snooker ball; the number is also the ball's value. The records' own type, so its names
// and its wire form are written once.
using SnookerBallType = QuendraNetwork::SnookerBallType;

} // namespace Quendra
