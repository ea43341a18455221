#pragma once
#include <array>
#include "records/realtime/hit_ball_data.h"

namespace Quendra {

class GameObject;
class V2CueBall;

// A carom shot played on a scratch copy of the table's physics, out of sight and without touching the
// match: the shown table, the rules and the clock hear nothing of it. The computer's three-cushion trials
// and the autoplayed seat's carom trials both use it.
class CaromTrialTable {
public:
    // How the cue ball met the two object balls, as the contacts ended.
    struct Outcome {
        // Index into the object balls of the first ball touched; -1 when none was.
        int FirstBall = -1;
        bool ReachedSecond = false;
        // Cushions the cue ball had left when it reached the second ball (or when the trial ended).
        int Cushions = 0;
    };

    // Plays `shot` from `cueBall` with the match's own cushion correction until the cue ball reaches the
    // second object ball, all balls rest, or twelve seconds pass. Nothing when the table cannot be copied.
    static Outcome Play(const V2CueBall& cueBall, const std::array<const GameObject*, 2>& objectBalls,
                        const QuendraNetwork::HitBallData& shot);
};

} // namespace Quendra
