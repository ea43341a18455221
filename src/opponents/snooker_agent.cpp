/*
 * Sweeps the marker for a cue ball in hand back and forth across the D, a step each frame, and
 * ends the placement at a free spot once the sweep has turned at least twice.
 */
#include "opponents/snooker_agent.h"

#include "match/v2_match_view.h"
#include "match/v2_snooker_reposition.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace Quendra {

namespace {
// How far behind the D's centre the sweep runs.
constexpr float kBehindCentre = 2.0f;
} // namespace

void SnookerAgent::UpdateReposition() {
    V2MatchView* gm = GameManager();
    V2SnookerReposition* rep = gm ? gm->SnookerReposition() : nullptr;
    Transform* marker = rep ? rep->SimulatedRepositionMarker.Get() : nullptr;
    if (!marker) return;
    mRepositionCounter += Time::DeltaTime() * mRepositionDirection;
    if (mRepositionCounter >= 1.0f || mRepositionCounter <= 0.0f) {
        ++mRepositionAttemptCount;
        mRepositionDirection = -mRepositionDirection;
    }
    const bool mayAccept = mRepositionAttemptCount >= 2;
    const Vector3 c = rep->StartPivotPos();
    const float r = rep->PivotRadius;
    // A counter of 0 gives c.z + 0.75r, 0.5 gives c.z and 1 gives c.z - 0.75r.
    const Vector3 candidate{c.x - kBehindCentre, marker->Position().y,
                            Mathf::Lerp(c.z + 0.75f * r, c.z - 0.75f * r, mRepositionCounter)};
    const Vector3 offset = candidate - c;
    const bool inside = offset.SqrMagnitude() < r * r;
    // A spot outside the circle is pulled onto its edge, but inside stays false, so it cannot end
    // the sweep. At equal heights the sweep's ends are inside when 4 + 0.5625 r * r < r * r, so
    // for r above about 3.02.
    marker->SetPosition(inside ? candidate : c + offset.Normalized() * r);
    const bool free = IsSpotFree(marker->Position(), rep->BallRadius);
    rep->ShowMarkerFree(free);
    if (free && mayAccept && inside) EndReposition();
}

Routine SnookerAgent::EndRepositionCoroutine() {
    V2MatchView* gm = GameManager();
    V2SnookerReposition* rep = gm ? gm->SnookerReposition() : nullptr;
    return EndRepositionOn(rep ? rep->SimulatedRepositionMarker.Get() : nullptr);
}

} // namespace Quendra
