#pragma once
#include "records/realtime/ball_state.h"

namespace Quendra {

// Where a ball is: on the table, in a pocket, or off the table. The table uses the snapshot records' own
// type, so a state goes between the two without conversion.
using BallState = QuendraNetwork::BallState;

// The state's name, "Unknown" for values outside the enumeration.
const char* BallStateName(BallState state);

} // namespace Quendra
