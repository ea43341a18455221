#pragma once
#include "match/v2_shot_events.h"
#include "records/realtime/nine_ball_foul.h"

#include <vector>

namespace Quendra {

// A nine-ball shot as judged so far; once finished, what the shot decided.
struct V2NineBallVerdict : V2ShotVerdict {
    QuendraNetwork::NineBallFoul Foul9 = QuendraNetwork::NineBallFoul::NoFoul;
    bool IsBreakShot = false;
    // The ball that had to be touched first, and the one that was (0 none).
    int LowestBallNumber = 0;
    int FirstBallHitNumber = 0;
    // Balls still on the table (the 9 always stays listed) and the others that went down, in order.
    std::vector<int> BallsOnTable;
    std::vector<int> PocketedBalls;
    std::vector<int> RailedBalls;
    bool CueBallRailed = false;
    bool PocketOrJump = false;
    bool NineBallOut = false;
    // Nothing went down yet.
    bool ShouldPassTurn = true;
    int BallsPocketedThisTurn = 0;
    // The 9 dropped in a foul and goes back on the table.
    bool RespotNine = false;
};

// The nine-ball judge: the lowest ball first, any pot keeps the table, the 9 wins on a clean shot and
// comes back after a foul. Pure: it sees only the shot's events and the balls on the table.
struct V2NineBallJudge {
    // The judgement before the first event of a shot with these balls on the table.
    static V2NineBallVerdict Begin(const std::vector<int>& ballsOnTable, bool isBreak);
    // One table event, in the order it happened.
    static void Apply(V2NineBallVerdict& verdict, const V2ShotEvent& event);
    // The balls rest: the fouls of a shot as a whole, and the outcome.
    static void Finish(V2NineBallVerdict& verdict);
    // A whole shot: Begin, every event of `shot`, Finish.
    static V2NineBallVerdict Judge(const V2ShotEvents& shot, const std::vector<int>& ballsOnTable);
    // The lowest number of the list, 0 when empty.
    static int LowestOf(const std::vector<int>& balls);
};

} // namespace Quendra
