/*
 * Places a tooltip and its triangle in screen pixels, scaling layout sizes by screen width over
 * 1920. A titled show sets the title, moves the box, then goes through the untitled show, which
 * fills the text, fits the triangle to the box and starts a one-frame wait. Until that wait ends
 * and sets the flag, a hide does nothing.
 */
#include "frame/widgets/info_tip_box.h"

#include <cmath>
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/render/render_scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

Vector3 InfoTipBox::BoxPosition(Vector3 target, Vector2 boxSize, float parentY, float parentYMax, int screenWidth,
                                float z) {
    const float w = static_cast<float>(screenWidth);
    const float s = w / 1920.0f;
    // A twentieth of the screen from either edge, and the lift, in whole pixels as the layout counts them.
    const float m = static_cast<float>(screenWidth / 20);
    // Integer division: 1 for widths from 1920 to 3839, 2 at 3840, and 0 below 1920, where the
    // lift is zero.
    const float k = static_cast<float>(screenWidth / 1920);
    const float half = boxSize.x * 0.5f * s;
    float x = target.x;
    // On a 1920-wide screen with a 400-unit box, half is 200 and m is 96: a target at x 100 gives
    // 296, one at 1800 gives 1624.
    if (target.x - half - m < 0.0f) x = half + m;
    else if (half + target.x + m > w) x = w - half - m;
    return {x, k * 40.0f + ClampedY(target.y, parentY, parentYMax, screenWidth) + boxSize.y * 0.5f * s, z};
}

// Absolute values turn a rectangle lying below its pivot into a positive range: from -1080 to 0 on
// a 1920-wide screen, y stays within 0 to 1080.
float InfoTipBox::ClampedY(float targetY, float parentY, float parentYMax, int screenWidth) {
    const float s = static_cast<float>(screenWidth) / 1920.0f;
    const float high = std::fabs(parentY * s), low = std::fabs(parentYMax * s);
    if (targetY > high) return high;
    if (targetY < low) return low;
    return targetY;
}

// With a 400-unit box centred at 296 on a 1920-wide screen the range is 146 to 446, so a request
// of 100 gives 146.
float InfoTipBox::TriangleX(float requestedX, float boxX, float boxWidth, int screenWidth) {
    const float s = static_cast<float>(screenWidth) / 1920.0f;
    const float left = boxX - boxWidth * 0.5f * s + 50.0f * s;
    const float right = boxX + boxWidth * 0.5f * s - 50.0f * s;
    if (requestedX < left) return left;
    if (requestedX > right) return right;
    return requestedX;
}

void InfoTipBox::ShowTitledTipBox(const std::string& title, const std::string& infoText, Vector3 target) {
    if (UI::Text* text = TitleText.Get()) text->SetText(title);
    UI::RectTransform* box = rectTransform();
    const UI::RectTransform* parent = box ? box->ParentRect() : nullptr;
    if (!box) return;
    const Rect parentRect = parent ? parent->GetRect() : Rect{};
    const Rect own = box->GetRect();
    const int w = RenderScene::ScreenWidth();
    // Must come before ShowInfoTipBox, which reads the box's position to limit the triangle.
    box->SetPosition(
        BoxPosition(target, {own.width, own.height}, parentRect.y, parentRect.YMax(), w, box->Position().z));
    ShowInfoTipBox(infoText, {target.x, ClampedY(target.y, parentRect.y, parentRect.YMax(), w), target.z});
}

void InfoTipBox::ShowInfoTipBox(const std::string& infoText, Vector3 trianglePosition) {
    gameObject()->SetActive(true);
    if (UI::Text* text = InfoText.Get()) text->SetText(infoText);
    if (UI::RectTransform* triangle = TriangleTransform.Get()) {
        triangle->GetGameObject()->SetActive(true);
        const UI::RectTransform* box = rectTransform();
        const Vector3 p = triangle->Position();
        const float x =
            box ? TriangleX(trianglePosition.x, box->Position().x, box->GetRect().width, RenderScene::ScreenWidth())
                : trianglePosition.x;
        // Only x follows the request; the triangle keeps its own y and z.
        triangle->SetPosition({x, p.y, p.z});
    }
    mCanHideTipBox = false;
    StartCoroutine(AllowHidingNextFrame());
}

Routine InfoTipBox::AllowHidingNextFrame() {
    co_await Wait::NextFrame();
    mCanHideTipBox = true;
}

void InfoTipBox::HideTipBox() {
    if (!mCanHideTipBox) return;
    gameObject()->SetActive(false);
    mCanHideTipBox = false;
}

} // namespace Quendra
