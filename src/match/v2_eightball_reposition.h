#pragma once
#include "match/v2_ball_in_hand.h"
#include "platform/core/bounds.h"

namespace Quendra {

class GameObject;

// Ball in hand on the pool tables: the marker follows the player's finger inside a box (behind the head
// string before a break, anywhere after a foul) and lifting the finger on a free spot in the box drops the
// cue ball there. One per pool table.
class V2EightballReposition : public V2BallInHand {
public:
    // Scene references of the table template.
    float Radius = 0.28575f;
    Ref<GameObject> SimulatedBreakRepositionArea, SimulatedFreeRepositionArea;
    Ref<GameObject> RenderedBreakRepositionArea, RenderedFreeRepositionArea;
    // The allowed area of the current ball in hand (read by the computer opponents).
    Bounds RepositionBounds;

    void StartBreakReposition();
    void StartFreeReposition();
    // One frame of a single finger at a point of the simulated table: moves, clamps and tests the
    // marker, and drops when the finger was lifted on a valid spot. Returns whether it dropped.
    bool TrackFinger(Vector3 simulatedPoint, bool lifted) { return Track(simulatedPoint, lifted); }

protected:
    // The drop test uses the marker at the finger, before it is clamped back into the box.
    void Confine(Transform& marker, Vector3 point) override;
    float MarkerRadius() const override { return Radius; }
    void HideArea() override;
    void TrackInput(V2MatchView& gameManager) override;
    // A press that began on a HUD control belongs to the interface, also when it is let go over the table.
    bool TakesPointer(IngameUIBase& ui) const override;

private:
    void StartAt(GameObject* simulatedArea, GameObject* renderedArea);
};

} // namespace Quendra
