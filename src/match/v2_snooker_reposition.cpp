/*
 * Runs snooker's ball in hand, where the cue ball is placed inside the D, a half circle on the low
 * x side of the pivot. StartForTurn takes the cue ball out of play and then either opens placement
 * for a local player or starts the synchronised form, handing the marker to the agent on a
 * computer's turn. During placement TrackInput converts the pointer to a table point, and Confine
 * keeps the marker within the D.
 */
#include "match/v2_snooker_reposition.h"
#include "match/v2_rule_state_support.h"

#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

// The search includes inactive children. Null means there is no table or it carries no such
// component.
V2SnookerReposition* V2SnookerReposition::Of(const V2MatchView& gm) {
    GameObject* table = gm.Table();
    return table ? table->GetComponentInChildren<V2SnookerReposition>(true) : nullptr;
}

void V2SnookerReposition::StartForTurn(V2MatchView& gm) {
    if (V2CueBall* cue = gm.CueBall())
        if (V2Ball* ball = cue->BallScript()) ball->MakeInactive(BallState::Out);
    V2SnookerReposition* rep = Of(gm);
    // The view is handed over before either kind of reposition starts.
    if (rep) rep->InitReferences(&gm);
    const V2PlayerManager* players = gm.Players();
    // In a hotseat match both seats play on this device, so either one places the ball here.
    const bool local = players && (players->IsItMyTurn() || players->IsItHotseatsTurn());
    if (rep && local) {
        rep->StartReposition();
        V2RuleStateSupport::BallInHandMessage(gm);
    } else if (rep) {
        rep->StartRepositionSync();
        // The computer's turn: its marker starts on the D's centre and the agent moves it.
        if (gm.Is(V2MatchKind::VersusAI) && players && !players->IsItMyTurn()) {
            if (Transform* marker = rep->SimulatedRepositionMarker.Get()) marker->SetPosition(rep->StartPivotPos());
            if (V2IKorvelAgent* agent = gm.Agent()) agent->BeginRepositionTurn();
        }
    }
    // Raised even when the table has no reposition component.
    gm.RepositionStarted.Invoke();
}

// The start position takes x and z from the pivot but its height from the marker, or the ball
// radius without one, so that Confine measures distances in the table plane.
void V2SnookerReposition::Awake() {
    const Transform* marker = SimulatedRepositionMarker.Get();
    const Vector3 pivot = PivotPoint ? PivotPoint->Position() : Vector3{};
    mStartPivotPos = {pivot.x, marker ? marker->Position().y : BallRadius, pivot.z};
    mRepositionSync = mStartPivotPos;
    V2BallInHand::Awake();
}

void V2SnookerReposition::StartReposition() {
    CanDrop = false;
    if (Renderer* area = BreakAreaRender.Get()) area->SetEnabled(true);
    // The D's centre is the brown's spot: start beside the brown when it stands there.
    const Vector3 pivot = mStartPivotPos;
    const float reach = PivotRadius;
    // The test given to Begin accepts points strictly left of the pivot and inside the radius, so
    // the pivot itself fails. Captured copies keep it independent of this object.
    Begin(pivot, [pivot, reach](Vector3 p) { return p.x < pivot.x && (p - pivot).SqrMagnitude() < reach * reach; });
}

void V2SnookerReposition::HideArea() {
    if (Renderer* area = BreakAreaRender.Get()) area->SetEnabled(false);
}

void V2SnookerReposition::TrackInput(V2MatchView& gm) {
    const Transform* marker = SimulatedRepositionMarker.Get();
    // A resting mouse leaves the marker where a pad or the keys put it.
    const bool pointerActive = Input::GetAxisRaw("Mouse X") != 0.0f || Input::GetAxisRaw("Mouse Y") != 0.0f ||
                               Input::GetMouseButtonDown(0) || Input::TouchCount() > 0;
    if (!marker || !TopCamera || !pointerActive) return;
    const float scale = gm.RenderScaleMultiplier();
    // A touch counts as a press when a lone finger lifts, so dragging moves the marker without
    // dropping the ball.
    const bool pressed =
        Input::GetMouseButtonDown(0) || (Input::TouchCount() == 1 && Input::GetTouch(0).Phase == TouchPhase::Ended);
    Vector3 world;
    // The pointer is projected in render scale and the result divided back to table units. At
    // scale 2, a marker height of 0.5 gives a plane at 1, and a hit at x = 3 becomes 1.5.
    if (ScreenToTable(Input::MousePosition(), marker->Position().y * scale, world))
        TrackPointer(world / scale, pressed);
}

void V2SnookerReposition::Confine(Transform& marker, Vector3 point) {
    const Vector3 candidate{point.x, marker.Position().y, point.z};
    const Vector3 offset = candidate - mStartPivotPos;
    if (offset.SqrMagnitude() < PivotRadius * PivotRadius) {
        marker.SetPosition(candidate);
        if (mStartPivotPos.x > candidate.x) CanDrop = true;
    } else {
        // Outside the circle the marker goes to the nearest point on its rim and dropping is
        // barred. With the pivot at the origin and radius 2, the point x = -3, z = 4 lands at x =
        // -1.2, z = 1.6.
        marker.SetPosition(mStartPivotPos + offset.Normalized() * PivotRadius);
        CanDrop = false;
    }
    // The marker never crosses the D's straight edge.
    if (Vector3 p = marker.Position(); p.x > mStartPivotPos.x) marker.SetPosition({mStartPivotPos.x, p.y, p.z});
}

} // namespace Quendra
