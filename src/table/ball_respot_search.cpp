#include "table/ball_respot_search.h"
#include <algorithm>
#include <array>
#include <cmath>
#include "frame/log/logger.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "table/v2_table_events.h"
#include "table/table_tags.h"
#include "table/v2_ball.h"

namespace Quendra {

bool BallRespotSearch::IsFree(Vector3 p, float radius) {
    for (Collider* c : Physics::OverlapSphere(p, radius))
        if (!c->CompareTag(TableTags::Base)) return false;
    return true;
}

Vector3 BallRespotSearch::FindFreeSpot(Vector3 home, float radius, const Bounds& bed) {
    if (IsFree(home, radius)) return home;
    const Vector3 lo = bed.Min(), hi = bed.Max();
    auto onBed = [&](Vector3 p) { return p.x >= lo.x && p.x <= hi.x && p.z >= lo.z && p.z <= hi.z; };
    static const std::array<Vector3, 4> directions{Vector3{1, 0, 0}, Vector3{-1, 0, 0}, Vector3{0, 0, 1},
                                                   Vector3{0, 0, -1}};
    std::array<float, 4> offsets{};
    const float reach = std::max(bed.Size().x, bed.Size().z);
    // Beyond the original tries the search continues until every offset has crossed the bed.
    for (int tries = 0; offsets[3] <= reach || tries < Tries; ++tries) {
        const int i = tries % 4;
        offsets[i] += 1.0f;
        const Vector3 candidate = home + directions[i] * offsets[i];
        if (onBed(candidate) && IsFree(candidate, radius)) return candidate;
        if (tries > 100000) break;
    }
    Logger::LogWarning("BallRespotSearch: no free place on the bed, the ball goes to its home spot");
    return home;
}

bool& BallRespotSearch::WaitFlag(V2TableEvents& manager, Wait wait) {
    return wait == Wait::Snooker ? manager.mSnookerBallResting : manager.mNineBallResting;
}

void BallRespotSearch::Begin(const V2Ball& ball, float radius, V2TableEvents& manager, Pending p) {
    p.rotation = ball.LandingRotation;
    p.location = FindFreeSpot(ball.LandingPosition, radius, ball.TableBounds);
    p.request = true;
    WaitFlag(manager, p.wait) = false;
}

bool BallRespotSearch::Apply(V2Ball& ball, V2TableEvents& manager, Pending p) {
    if (!p.request || !manager.AreBallsResting()) return false;
    // The wait ends once the ball stands on its place again, a few physics steps after the move began:
    // the rest check alone would pass at once, as the parked ball already sleeps.
    ball.Sync(SyncData(p.location, p.rotation, BallState::OnTable),
              [owner = Ref<V2TableEvents>(&manager), wait = p.wait] {
                  if (V2TableEvents* match = owner.Get()) WaitFlag(*match, wait) = true;
              });
    // It counts as on the table from now on, while its move is under way.
    ball.SetState(BallState::OnTable);
    manager.InformBallRespotted();
    p.request = false;
    return true;
}

} // namespace Quendra
