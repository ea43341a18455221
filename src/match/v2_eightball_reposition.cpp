/*
 * Sets up and tracks the cue ball marker on pool tables. Both start methods go through StartAt,
 * which sets the allowed box and hands the base class a start point and a test for that box.
 * TrackInput then turns a finger on the screen into a point on the simulated table, and Confine
 * decides whether that point may take a drop before clamping the marker. RepositionBounds is
 * shared by these steps, so it has to be set before tracking begins.
 */
#include "match/v2_eightball_reposition.h"

#include "match/v2_match_view.h"
#include "match/ingame_ui_base.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"

namespace Quendra {

namespace {
Renderer* RendererOf(GameObject* object) { return object ? object->GetComponent<Renderer>() : nullptr; }

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void V2EightballReposition::StartBreakReposition() {
    StartAt(SimulatedBreakRepositionArea.Get(), RenderedBreakRepositionArea.Get());
}

void V2EightballReposition::StartFreeReposition() {
    StartAt(SimulatedFreeRepositionArea.Get(), RenderedFreeRepositionArea.Get());
}

void V2EightballReposition::StartAt(GameObject* simulatedArea, GameObject* renderedArea) {
    // Without a renderer on the area, the box of the previous placement stays in force.
    if (Renderer* areaRenderer = RendererOf(simulatedArea)) RepositionBounds = areaRenderer->WorldBounds();
    std::optional<Vector3> start;
    // Not on a ball that lies at the area's centre (the eight after a foul), where it could not go down.
    if (const Transform* marker = SimulatedRepositionMarker.Get(); simulatedArea && marker) {
        const Vector3 area = simulatedArea->GetTransform()->Position();
        start = Vector3{area.x, marker->Position().y, area.z};
    }
    SetShown(renderedArea, true);
    // The test below works on its own copy of the box. It compares x and z and ignores height.
    const Bounds bounds = RepositionBounds;
    Begin(start, [bounds](Vector3 p) {
        const Vector3 min = bounds.Min(), max = bounds.Max();
        return p.x >= min.x && p.x <= max.x && p.z >= min.z && p.z <= max.z;
    });
}

void V2EightballReposition::HideArea() {
    SetShown(RenderedBreakRepositionArea.Get(), false);
    SetShown(RenderedFreeRepositionArea.Get(), false);
}

bool V2EightballReposition::TakesPointer(IngameUIBase& ui) const { return !ui.InterfaceHoldsPointer(); }

void V2EightballReposition::TrackInput(V2MatchView& gm) {
    const Transform* marker = SimulatedRepositionMarker.Get();
    // A second finger suspends tracking, so the marker stays where it was.
    if (Input::TouchCount() != 1 || !marker || !TopCamera) return;
    const Touch touch = Input::GetTouch(0);
    // The marker lives on the simulated table, but the finger points at the rendered one, which is
    // larger by this factor. With a scale of 2 and a marker height of 0.5, the ray is met at
    // height 1, and a hit at (4, 1, 2) becomes (2, 0.5, 1).
    const float scale = gm.RenderScaleMultiplier();
    Vector3 world;
    if (ScreenToTable(touch.Position, marker->Position().y * scale, world))
        TrackFinger(world / scale, touch.Phase == TouchPhase::Ended);
}

void V2EightballReposition::Confine(Transform& marker, Vector3 point) {
    const float height = marker.Position().y;
    marker.SetPosition({point.x, height, point.z});
    Renderer* markerRenderer = marker.GetGameObject()->GetComponent<Renderer>();
    const Bounds at = markerRenderer ? markerRenderer->WorldBounds()
                                     : Bounds(marker.Position(), Vector3{Radius, Radius, Radius} * 2.0f);
    // Measured before the clamp, since a clamped marker would pass wherever the finger was.
    // Touching the box is enough: with an edge at x = 1 and the fallback radius 0.28575, a finger
    // at 1.2 still passes and one at 1.5 does not.
    CanDrop = RepositionBounds.Intersects(at);
    const Vector3 min = RepositionBounds.Min(), max = RepositionBounds.Max();
    marker.SetPosition({Mathf::Clamp(point.x, min.x, max.x), height, Mathf::Clamp(point.z, min.z, max.z)});
}

} // namespace Quendra
