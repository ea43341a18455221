#pragma once
#include "records/realtime/eight_ball_type.h"

namespace Quendra {

// The group of a pool ball. The records' own type, so its names and its wire form are written once.
using EightBallType = QuendraNetwork::EightBallType;

} // namespace Quendra
