#pragma once
#include "match/v2_ball_in_hand.h"

namespace Quendra {

// Ball in hand on the snooker table: the marker follows the pointer inside the D (a half disc on the
// baulk line) and a press over a free spot in the D drops the cue ball there. One per snooker table.
class V2SnookerReposition : public V2BallInHand {
public:
    // Scene references of the table.
    float BallRadius = 0.2625f;
    // Radius of the D, and the centre of its straight edge (the baulk line).
    float PivotRadius = 2.92f;
    Ref<Renderer> BreakAreaRender;
    Ref<Transform> PivotPoint;

    // Takes the cue ball off the table and starts ball in hand for the player on turn on this device,
    // or mirrors the other client's placement.
    static void StartForTurn(V2MatchView& gameManager);
    // The snooker table's ball-in-hand component of the match, none on other tables.
    static V2SnookerReposition* Of(const V2MatchView& gameManager);

    Vector3 StartPivotPos() const { return mStartPivotPos; }
    void StartReposition();
    // One pointer sample at a point of the simulated table: moves and clamps the marker into the D,
    // tests the spot, and drops when `pressed` over a free spot. Returns whether it dropped.
    bool TrackPointer(Vector3 simulatedPoint, bool pressed) { return Track(simulatedPoint, pressed); }

protected:
    void Awake() override;
    // CanDrop holds while the marker has been inside the D since it last left the circle.
    void Confine(Transform& marker, Vector3 point) override;
    float MarkerRadius() const override { return BallRadius; }
    void HideArea() override;
    void TrackInput(V2MatchView& gameManager) override;
    // The snooker table is drawn at the simulated scale.
    float MarkerRenderScale() const override { return 1.0f; }

private:
    Vector3 mStartPivotPos;
};

} // namespace Quendra
