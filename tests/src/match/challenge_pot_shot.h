#pragma once
// The shot that pots the one object ball of the first built-in eight-ball challenge step into the
// corner pocket it sits before, aimed by the ghost ball from where the balls lie.
#include <algorithm>
#include <cmath>
#include "content/tables/table_layouts.h"
#include "modes/challenges/challenge_step_data.h"
#include "match/v2_match_view.h"
#include "platform/engine/game_object.h"
#include "platform/physics/rigidbody.h"
#include "records/realtime/hit_ball_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"

namespace Quendra::Testing {

// Whether every ball the step places lies at its place, free to roll. The cue comes with the step's first
// turn, while the balls still move there over the next physics steps: a shot aimed before that aims from
// where they lay before.
inline bool StepBallsPlaced(const V2MatchView& gm, const UI::ChallengeStepData& step) {
    for (const auto& [id, place] : step.BallPositions) {
        const Vector3 want = place.ToVector3();
        bool placed = false;
        for (const auto& b : gm.Balls())
            if (b->GetComponent<V2Ball>()->ID == id) {
                const Rigidbody* body = b->GetComponent<Rigidbody>();
                const Vector3 at = body->Position();
                placed = !body->IsKinematic() && std::abs(at.x - want.x) < 1e-3f && std::abs(at.z - want.z) < 1e-3f;
            }
        if (!placed) return false;
    }
    return true;
}

inline QuendraNetwork::HitBallData FirstStepPot(const V2MatchView& gm) {
    const TableLayout layout = TableLayouts::EightBall();
    const TablePocket& pocket = layout.Pockets[3];
    Vector3 ball, cue;
    for (const auto& b : gm.Balls())
        if (const V2Ball* v = b->GetComponent<V2Ball>(); v->State() == BallState::OnTable)
            (v->ID == 0 ? cue : ball) = b->GetComponent<Rigidbody>()->Position();
    const Vector3 u = Vector3{pocket.Position.x - ball.x, 0, pocket.Position.z - ball.z}.Normalized();
    const Vector3 ghost = ball - u * (2 * layout.BallRadius);
    const Vector3 aim{ghost.x - cue.x, 0, ghost.z - cue.z};
    const float cut = std::acos(std::clamp(Vector3::Dot(aim.Normalized(), u), -1.0f, 1.0f));
    const float travel = aim.Magnitude() +
                         Vector3{pocket.Position.x - ball.x, 0, pocket.Position.z - ball.z}.Magnitude() / std::cos(cut);
    return QuendraNetwork::HitBallData(aim.Normalized(), {0, -0.4f, 0},
                                       gm.CueBall()->MaxPower() * (0.2f + 0.008f * travel));
}

} // namespace Quendra::Testing
