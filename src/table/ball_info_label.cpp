/*
 * Shows a short text beside a ball by projecting the ball's world position to the screen; Create
 * builds the label hidden, and Display writes, places and shows it.
 */
#include "table/ball_info_label.h"

#include "frame/debug/i_current_camera.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "table/synchronized_render_object.h"
#include "table/v2_ball.h"

namespace Quendra {

namespace {
// The point of a rectangle that a text anchor names, as a pivot.
Vector2 PivotOf(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    // Column and row come from the anchor's index, counted in threes from the top left: index 5
    // gives column 2 and row 1, so the pivot is (1, 0.5), the middle of the right edge.
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}
} // namespace

void BallInfoLabel::Create(const std::string& name) {
    ScreenLabel::Style style;
    style.Size = {120, 48};
    style.Pivot = PivotOf(InfoTextAnchor);
    style.Alignment = InfoTextAlignment;
    style.FontSize = FontSize;
    mLabel.Create(name, style);
    if (UI::Text* text = mLabel.Text(); text && InfoTextFont) text->SetFont(InfoTextFont);
    mLabel.SetShown(false);
}

void BallInfoLabel::Display(const V2Ball& ball, const std::string& text) {
    const ICurrentCamera* cameras = ICurrentCamera::FindInScene();
    Camera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    // Stored before the checks, so TargetCamera is null after a call that found no camera; the
    // label then keeps its text and place.
    mTargetCamera = Ref<Camera>(camera);
    UI::Text* label = mLabel.Text();
    if (!camera || !label) return;
    SynchronizedRenderObject* rendered = ball.RenderedBall.Get();
    const Vector3 world = rendered ? rendered->GetUpdatedPosition() : ball.GetTransform()->Position();
    const Vector3 screen = camera->WorldToScreenPoint(world);
    label->SetText(text);
    mLabel.Place(Vector2{screen.x, screen.y} + InfoOffset);
    mLabel.SetShown(true);
}

Camera* BallInfoLabel::TargetCamera() const { return mTargetCamera.Get(); }

std::string BallInfoLabel::Text() const {
    const UI::Text* label = mLabel.Text();
    return label ? label->GetText() : std::string();
}

} // namespace Quendra
