#include "table/synchronized_aim_line.h"

#include "table/v2_table_events.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include <algorithm>

namespace Quendra {

void SynchronizedAimLine::Initialize(V2TableEvents* gameManager) {
    mGameManager = Ref<V2TableEvents>(gameManager);
    DisableRenderer();
}

void SynchronizedAimLine::DrawQuad(Vector3 start, Vector3 direction, float opacity) {
    DrawQuad(start, Quaternion::LookRotation(direction.Flattened()), direction, opacity);
}

void SynchronizedAimLine::DrawQuad(Vector3 start, Quaternion rotation, Vector3 direction, float opacity) {
    LineRenderer* line = Line.Get();
    (void)direction;
    const Vector3 heading = (rotation * Vector3::Forward()).Flattened().Normalized();
    if (!line || heading.SqrMagnitude() == 0.0f) return DisableRenderer();
    float length = Length;
    // A ball rolling along the line stops a radius short of the cushion.
    RaycastHit hit;
    if (Physics::Raycast(start, heading, hit, length + mMarkerRadius, TrimLayerMask, false))
        length = std::max(0.0f, hit.Distance - mMarkerRadius);
    const float scale = mGameManager ? mGameManager->RenderScaleMultiplier() : 1.0f;
    mStart = start;
    mEnd = start + heading * length;
    line->StartWidth = line->EndWidth = mMarkerRadius * scale * 0.3f;
    line->SetPositionCount(2);
    line->SetPosition(0, mStart * scale);
    line->SetPosition(1, mEnd * scale);
    Color c = LineColor;
    c.a *= opacity;
    line->StartColor = c;
    c.a *= 0.3f;
    line->EndColor = c;
    line->SetEnabled(true);
    mShown = true;
}

void SynchronizedAimLine::DisableRenderer() {
    if (LineRenderer* line = Line.Get()) line->SetEnabled(false);
    mShown = false;
}

} // namespace Quendra
