/*
 * Sizes, trims and draws a two-point line. The stat methods choose the lane in mQuadScale, and
 * DrawQuad has TrimAtTableBorder fit it to the border before passing the line to the renderer.
 * Lengths and the stored ends stay in physics units; the render multiplier is applied only to what
 * the renderer receives. The width comes from the marker radius, so it is zero until
 * SetMarkerRadius is called.
 */
#include "table/synchronized_aim_line.h"

#include <algorithm>
#include <vector>
#include "platform/core/mathf.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "table/v2_table_events.h"

namespace Quendra {

void SynchronizedAimLine::Initialize(V2TableEvents* gameManager) {
    mGameManager = Ref<V2TableEvents>(gameManager);
    mDefaultAimLaneScale = DefaultLaneScale;
    mModifiedAimLaneScale = DefaultLaneScale;
    mQuadScale = DefaultLaneScale;
    DisableRenderer();
}

float SynchronizedAimLine::GetFactor(int statCount) { return static_cast<float>(std::clamp(statCount, 1, 10)) / 10.0f; }

void SynchronizedAimLine::UpdateHelperStat(int statCount) {
    mCurrentPlayerHelperStat = statCount;
    const float f = GetFactor(statCount);
    // A weak helper loses a fixed stretch on top of its share, so the lowest stats show barely a stub.
    mQuadScale = {f * mDefaultAimLaneScale.x - 2.8f / (f * 5.0f), 1.0f, f * mDefaultAimLaneScale.z};
}

void SynchronizedAimLine::SetItemModifier(int statCount) {
    const float f = Mathf::Clamp01(GetFactor(statCount));
    mModifiedAimLaneScale = {f * mDefaultAimLaneScale.x, 1.0f, f * mDefaultAimLaneScale.z};
    // This overwrites mQuadScale with the shortened lane, so SetDefaultAimLane has to follow it to
    // put the modified lane in place.
    UpdateHelperStat(statCount);
    SetDefaultAimLane();
}

void SynchronizedAimLine::TrimAtTableBorder(Vector3 position, Vector3 direction) {
    mBorderDistance = -1.0f;
    mHits.fill({});
    // Pocket triggers are not the border.
    std::vector<RaycastHit> hits = Physics::RaycastAll(position, direction, TrimDistance, TrimLayerMask, false);
    if (hits.empty()) return;
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    std::copy_n(hits.begin(), std::min(hits.size(), mHits.size()), mHits.begin());
    const float nearest = hits.front().Distance;
    // Starts again from the stat on each hit; otherwise the 1.5 added below would pile up from
    // draw to draw. Stat 1 goes from -5.1 to -1 and ends at 0.5.
    UpdateHelperStat(mCurrentPlayerHelperStat);
    mQuadScale.x = std::clamp(mQuadScale.x, -1.0f, nearest) + 1.5f;
    mBorderDistance = nearest;
}

void SynchronizedAimLine::DrawQuad(Vector3 start, Vector3 direction, float opacity) {
    DrawQuad(start, Quaternion::LookRotation(direction.Flattened()), direction, opacity);
}

void SynchronizedAimLine::DrawQuad(Vector3 start, Quaternion rotation, Vector3 direction, float opacity) {
    LineRenderer* line = Line.Get();
    (void)direction;
    const Vector3 heading = (rotation * Vector3::Forward()).Flattened().Normalized();
    if (!line || heading.SqrMagnitude() == 0.0f) return DisableRenderer();
    // Must come before the length is read, as it can rewrite both mQuadScale and mBorderDistance.
    TrimAtTableBorder(start, heading);
    float length = std::max(0.0f, mQuadScale.x);
    // A ball rolling along the line stops a radius short of the cushion.
    if (mBorderDistance >= 0.0f) length = std::min(length, std::max(0.0f, mBorderDistance - mMarkerRadius));
    if (length <= 0.0f) return DisableRenderer();
    const float scale = mGameManager ? mGameManager->RenderScaleMultiplier() : 1.0f;
    mStart = start;
    mEnd = start + heading * length;
    line->StartWidth = line->EndWidth = mMarkerRadius * scale * 0.3f * mQuadScale.z;
    line->SetPositionCount(2);
    line->SetPosition(0, mStart * scale);
    line->SetPosition(1, mEnd * scale);
    Color c = LineColor;
    c.a *= opacity;
    line->StartColor = c;
    // The far end fades to 0.3 of the near alpha: 0.5 becomes 0.15.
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
