/*
 * Builds pieces of the code-made screens: placed elements, labels, focus frames and sprites
 * painted pixel by pixel. The helpers keep no state of their own; each works on the element it is
 * given or returns a new one. Sprites are drawn into a fresh texture, which is applied before the
 * sprite is made from it.
 */
#include "content/visuals/ui_layout.h"

#include <cmath>
#include <cstdint>

#include "frame/localization/gui_localize.h"
#include "frame/widgets/selectable_menu_button.h"
#include "platform/engine/game_object.h"
#include "platform/render/texture.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Quendra {

// Null when the component's object has a transform that is not a rect transform.
UI::RectTransform* UiLayout::RectOf(Component* component) {
    return dynamic_cast<UI::RectTransform*>(component->GetTransform());
}

// Anchor and pivot are the same point, so the offset runs from a parent's corner to the element's
// like corner: anchor (1, 1) with position (-10, -10) leaves 10 units to the top and right edges.
UI::RectTransform* UiLayout::Place(UI::RectTransform* rt, Vector2 anchor, Vector2 position) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(position);
    return rt;
}

UI::Text* UiLayout::Label(UI::RectTransform* parent, const std::string& text, Vector2 size, int fontSize, Color colour,
                          TextAnchor align) {
    UI::Text* label = UI::DefaultControls::CreateText("Text", parent, text, size);
    label->SetAlignment(align);
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetRaycastTarget(false);
    // A key is bound, so the label follows a language switch.
    if (text.rfind("ID_", 0) == 0) GuiLocalize::Bind(label, text);
    return label;
}

SpritePtr UiLayout::ButtonSprite(Color top, Color bottom) {
    const int n = 32;
    TexturePtr t = Texture::Create(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float k = static_cast<float>(y) / (n - 1);
            // Distance beyond a central square, zero inside it. Corner pixel (0, 0) gives 6 and 6,
            // about 8.5 away, so it is clear; edge pixel (0, 16) gives 6 and 0 and stays solid.
            const float dx = std::fmax(0.0f, std::fabs(x - 15.5f) - 9.5f),
                        dy = std::fmax(0.0f, std::fabs(y - 15.5f) - 9.5f);
            const float a = std::sqrt(dx * dx + dy * dy) > 6.0f ? 0.0f : 1.0f;
            const Color c = Color::Lerp(bottom, top, k);
            t->SetPixel(x, y,
                        Color32{static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                                static_cast<uint8_t>(c.b * 255), static_cast<uint8_t>(a * 255)});
        }
    t->Apply();
    // The border of 10 is wider than the rounding of 6, so the corners keep their shape when the
    // face is stretched.
    return Sprite::Create(t, {0, 0, n, n}, {0.5f, 0.5f}, SpriteBorder{10, 10, 10, 10});
}

void UiLayout::FocusFrame(UI::Selectable* control, Color colour) {
    auto* rect = dynamic_cast<UI::RectTransform*>(control->GetTransform());
    UI::RectTransform* light = UI::DefaultControls::CreateElement("BackLight", rect);
    light->Stretch();
    constexpr float kEdge = 6.0f;
    // Each bar stretches between its two anchors and is kEdge thick across them. With the pivot in
    // the middle, half of the 6 lies outside the control.
    const struct {
        Vector2 min, max, size;
    } edges[] = {{{0, 0}, {1, 0}, {0, kEdge}},
                 {{0, 1}, {1, 1}, {0, kEdge}},
                 {{0, 0}, {0, 1}, {kEdge, 0}},
                 {{1, 0}, {1, 1}, {kEdge, 0}}};
    for (const auto& e : edges) {
        UI::Image* bar = UI::DefaultControls::CreateImage("Edge", light, {0, 0});
        bar->SetColor(colour);
        bar->SetRaycastTarget(false);
        bar->GetRectTransform()->SetAnchors(e.min, e.max);
        bar->GetRectTransform()->SetPivot({0.5f, 0.5f});
        bar->GetRectTransform()->SetAnchoredPosition({0, 0});
        bar->GetRectTransform()->SetSizeDelta(e.size);
    }
    // The frame starts hidden; the button component holds the reference through which it is shown.
    light->GetGameObject()->SetActive(false);
    control->GetGameObject()->AddComponent<SelectableMenuButton>()->backLight = Ref<GameObject>(light->GetGameObject());
}

SpritePtr UiLayout::CellBarSprite(int filled, Color on) {
    // Ten cells of 16 with nine gaps of 3 make 187 pixels. The gaps are never painted and keep the
    // clear colour the texture starts with.
    const int cell = 16, gap = 3, w = 10 * cell + 9 * gap, h = 14;
    TexturePtr t = Texture::Create(w, h, Color32{0, 0, 0, 0});
    const Color32 lit = Color32::FromColor(on), dark = Color32::FromColor(Color(0.2f, 0.24f, 0.3f, 1));
    // A count of 0 or less leaves all cells dark, and 10 or more lights them all.
    for (int i = 0; i < 10; ++i)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < cell; ++x) t->SetPixel(i * (cell + gap) + x, y, i < filled ? lit : dark);
    t->Apply();
    return Sprite::Create(t, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f});
}

} // namespace Quendra
