/*
 * Slides the reposition marker back and forth along one axis, a step per call, until a spot is
 * accepted. The counter, direction, attempt count and axis are set up by PocketAgent when the ball
 * in hand begins, and the accepted position is later read back from the marker itself.
 */
#include "opponents/eight_ball_agent.h"

#include "match/v2_eightball_reposition.h"
#include "match/v2_match_view.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"

namespace Quendra {

namespace {
constexpr int kEndsOnlyAttempts = 5;
}

void EightBallAgent::UpdateReposition() {
    V2MatchView* gm = GameManager();
    V2EightballReposition* rep = gm ? gm->PoolReposition() : nullptr;
    Transform* marker = rep ? rep->SimulatedRepositionMarker.Get() : nullptr;
    if (!marker) return;
    // The spot is tried only at the ends of the sweep, from the second reversal on.
    bool mayAccept = false;
    // The counter starts at 0.5 heading for 1, so the first end reached only turns the sweep
    // round; the next reversal is the first that may accept. From the sixth reversal on, each
    // frame may.
    if (mRepositionCounter >= 1.0f || mRepositionCounter <= 0.0f) {
        ++mRepositionAttemptCount;
        mRepositionDirection = -mRepositionDirection;
        mayAccept = mRepositionAttemptCount > 1;
    }
    // Both ends blocked for a while: any free spot of the sweep will do, so the turn cannot hang.
    if (mRepositionAttemptCount > kEndsOnlyAttempts) mayAccept = true;
    const Bounds& area = rep->RepositionBounds;
    const Vector3 c = area.center, e = area.extents;
    Vector3 point;
    if (mIsRepositioningOnXAxis) {
        mRepositionCounter += Time::DeltaTime() * mRepositionDirection * 0.5f;
        // Extents are half sizes, so the sweep covers the middle half of the area: with an extent
        // of 10 it runs from +5 to -5 around the centre. The x sweep moves at half the speed of
        // the z sweep.
        point = {Mathf::Lerp(c.x + e.x / 2.0f, c.x - e.x / 2.0f, mRepositionCounter), c.y, c.z};
    } else {
        mRepositionCounter += Time::DeltaTime() * mRepositionDirection;
        point = {c.x, c.y, Mathf::Lerp(c.z + e.z / 2.0f, c.z - e.z / 2.0f, mRepositionCounter)};
    }
    const float height = marker->Position().y;
    marker->SetPosition({point.x, height, point.z});
    const Renderer* shape = marker->GetGameObject()->GetComponent<Renderer>();
    const Bounds box = shape ? shape->WorldBounds()
                             : Bounds(marker->Position(), Vector3{rep->Radius, rep->Radius, rep->Radius} * 2.0f);
    const bool inside = area.Intersects(box);
    const Vector3 lo = area.Min(), hi = area.Max();
    marker->SetPosition({Mathf::Clamp(point.x, lo.x, hi.x), height, Mathf::Clamp(point.z, lo.z, hi.z)});
    if (mayAccept && inside && IsSpotFree(marker->Position(), rep->Radius)) EndReposition();
}

// With no marker the shared routine still clears the repositioning flag, then leaves without
// publishing a position.
Routine EightBallAgent::EndRepositionCoroutine() {
    V2MatchView* gm = GameManager();
    V2EightballReposition* rep = gm ? gm->PoolReposition() : nullptr;
    return EndRepositionOn(rep ? rep->SimulatedRepositionMarker.Get() : nullptr);
}

} // namespace Quendra
