/*
 * Shows a marker on the table and pulses its tint. Enabling it places the marker and restarts the
 * fade at its faintest; each update then moves the alpha by elapsed time, but only while the
 * renderer is enabled, as that flag alone says whether the marker is showing.
 */
#include "table/v2_ball_indicator.h"
#include <algorithm>
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"

namespace Quendra {

void V2BallIndicator::Start() {
    if (Renderer* r = renderer()) r->SetEnabled(false);
}

void V2BallIndicator::Update() {
    Renderer* r = renderer();
    if (!r || !r->Enabled()) return;
    // The limits are tested before the step, so alpha can overshoot for a frame, say to 0.71,
    // before returning to 0.7 and falling.
    if (mAlpha < MinAlpha) {
        mAlphaIncrease = true;
        mAlpha = MinAlpha;
    } else if (mAlpha > MaxAlpha) {
        mAlphaIncrease = false;
        mAlpha = MaxAlpha;
    }
    mAlpha += (mAlphaIncrease ? 1.0f : -1.0f) * Time::DeltaTime() * AlphaSpeed;
    if (auto material = r->GetMaterial()) material->SetColor("_TintColor", Color(1, 1, 1, mAlpha));
}

void V2BallIndicator::EnableIndicator(Vector3 position, float renderScaleMultiplier) {
    transform()->SetPosition({position.x, MinPosY * renderScaleMultiplier, position.z});
    mAlpha = MinAlpha;
    mAlphaIncrease = true;
    if (Renderer* r = renderer()) r->SetEnabled(true);
}

void V2BallIndicator::DisableIndicator() {
    if (Renderer* r = renderer()) r->SetEnabled(false);
}

} // namespace Quendra
