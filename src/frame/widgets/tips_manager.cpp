/*
 * Shows one tip at a time, with a pointer at the middle of its button and a text box kept off the
 * screen's edges. ShowTip hides the objects that must give way, fills and places the box, and
 * records the tip in CurrentId; CloseAll undoes this and brings those objects back. Placement is
 * worked out in screen pixels and converted to the parent's space only when an element is moved.
 */
#include "frame/widgets/tips_manager.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/render_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "frame/tools/other_extensions.h"

#include <algorithm>

namespace Quendra {

namespace {
// The layout places an element by its anchored position, so it is moved there: its pivot goes to `screenX`
// pixels, its height stays.
void PlaceAtScreenX(UI::RectTransform* element, float screenX) {
    const UI::RectTransform* parent = element ? element->ParentRect() : nullptr;
    if (!parent) return;
    const Vector2 now = element->ScreenPosition();
    Vector2 from, to;
    if (!parent->ScreenPointToLocal(now, from) || !parent->ScreenPointToLocal({screenX, now.y}, to)) return;
    Vector2 anchored = element->AnchoredPosition();
    // Only the difference between the two local points is added, so the element's anchors need not
    // be known: going from local 100 to 160 moves the anchored x by 60.
    anchored.x += to.x - from.x;
    element->SetAnchoredPosition(anchored);
}

// The middle of a button on the screen, whatever its pivot.
float ScreenXOf(Component* component) {
    if (auto* rect = dynamic_cast<UI::RectTransform*>(component->GetTransform())) {
        const Rect area = rect->ScreenRect();
        return area.x + area.width * 0.5f;
    }
    return component->GetTransform()->Position().x;
}
} // namespace

// Text width and padding are in units of a 1920-pixel-wide screen; the button position and the
// result are in pixels. With width 400 and padding 20 on such a screen, a button at 100 gives 220,
// one at 1850 gives 1700, and one at 960 stays. The left edge is tested first, so it wins when the
// box is too wide for both margins. The result is the box's middle, so the box needs a
// horizontally centred pivot.
float TipsManager::BoxX(float buttonX, float textWidth, float padding, int screenWidth) {
    const float w = static_cast<float>(screenWidth);
    const float s = w / 1920.0f;
    const float half = textWidth * 0.5f * s, m = padding * s;
    if (buttonX - half < m) return m + half;
    if (buttonX + half > w - m) return w - m - half;
    return buttonX;
}

void TipsManager::ShowBox(bool shown) {
    if (UI::Image* box = TipMessageBoxBackground.Get()) box->GetGameObject()->SetActive(shown);
    if (UI::Text* text = TipText.Get()) text->GetGameObject()->SetActive(shown);
    if (UI::RectTransform* pointer = TipIndicator.Get()) pointer->GetGameObject()->SetActive(shown);
}

void TipsManager::ShowTip(int tipId, const std::string& tipText) {
    // Asking for the open tip again closes it, so one button works as a toggle.
    if (tipId == CurrentId) {
        CloseAll();
        return;
    }
    if (tipId < 0 || tipId >= static_cast<int>(TipButtons.size()) || !TipButtons[static_cast<std::size_t>(tipId)])
        return;
    for (const auto& object : ObjectsToCloseOnTip)
        if (GameObject* o = object.Get()) o->SetActive(false);
    CurrentId = tipId;
    UI::Text* text = TipText.Get();
    if (text) text->SetText(tipText);
    ShowBox(true);
    const float buttonX = ScreenXOf(TipButtons[static_cast<std::size_t>(tipId)].Get());
    PlaceAtScreenX(TipIndicator.Get(), buttonX);
    float width = OtherExtensions::GetTextWidth(text, tipText);
    // The box is wider than its text by the layout's side paddings: a text of 300 with 20 on each
    // side needs 340.
    if (const UI::LayoutGroup* group = TipMessageBoxLayoutGroup.Get())
        width += static_cast<float>(group->Padding().left + group->Padding().right);
    if (UI::Image* box = TipMessageBoxBackground.Get()) {
        // A box wider than its text keeps its own width off the edges.
        width = std::max(width, box->GetRectTransform()->GetRect().width);
        PlaceAtScreenX(box->GetRectTransform(), BoxX(buttonX, width, Padding, RenderScene::ScreenWidth()));
    }
    if (UI::Button* close = CloseButton.Get()) close->GetGameObject()->SetActive(true);
}

void TipsManager::CloseAll() {
    ShowBox(false);
    // Without this reset the next press of the same button would count as closing and show
    // nothing.
    CurrentId = -1;
    if (UI::Button* close = CloseButton.Get()) close->GetGameObject()->SetActive(false);
    for (const auto& object : ObjectsToCloseOnTip)
        if (GameObject* o = object.Get()) o->SetActive(true);
}

} // namespace Quendra
