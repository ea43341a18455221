/*
 * Copies the position, rotation and state of each ball into a list and later writes them back.
 * Entries are paired with balls by index, so both calls need the same ball order.
 */
#include "modes/v2_ball_snapshot.h"

#include "platform/engine/transform.h"
#include "table/v2_ball.h"

namespace Quendra {

std::vector<SyncData> V2BallSnapshot::Take(const std::vector<Ref<V2Ball>>& balls) {
    std::vector<SyncData> out;
    for (const auto& ball : balls) {
        Transform* t = ball ? ball->GetTransform() : nullptr;
        out.emplace_back(t ? t->Position() : Vector3{}, t ? t->Rotation() : Quaternion::Identity(),
                         ball ? ball->State() : BallState::Out);
    }
    return out;
}

void V2BallSnapshot::Restore(const std::vector<Ref<V2Ball>>& balls, const std::vector<SyncData>& snapshot) {
    // Stops at the shorter list, so an empty snapshot changes nothing.
    for (size_t i = 0; i < snapshot.size() && i < balls.size(); ++i) {
        V2Ball* ball = balls[i].Get();
        if (!ball) continue;
        const SyncData& saved = snapshot[i];
        if (saved.State != BallState::OnTable) ball->MakeInactive(saved.State);
        else ball->Sync(saved);
    }
}

} // namespace Quendra
