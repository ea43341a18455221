#include "content/visuals/ui_layout.h"

#include <cmath>
#include <cstdint>

#include "platform/render/texture.h"
#include "platform/ui/rect_transform.h"

namespace Quendra {

UI::RectTransform* UiLayout::RectOf(Component* component) { return dynamic_cast<UI::RectTransform*>(component->GetTransform()); }

UI::RectTransform* UiLayout::Place(UI::RectTransform* rt, Vector2 anchor, Vector2 position) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(position);
    return rt;
}

SpritePtr UiLayout::ButtonSprite(Color top, Color bottom) {
    const int n = 32;
    TexturePtr t = Texture::Create(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float k = static_cast<float>(y) / (n - 1);
            const float dx = std::fmax(0.0f, std::fabs(x - 15.5f) - 9.5f), dy = std::fmax(0.0f, std::fabs(y - 15.5f) - 9.5f);
            const float a = std::sqrt(dx * dx + dy * dy) > 6.0f ? 0.0f : 1.0f;
            const Color c = Color::Lerp(bottom, top, k);
            t->SetPixel(x, y, Color32{static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255), static_cast<uint8_t>(c.b * 255),
                                      static_cast<uint8_t>(a * 255)});
        }
    t->Apply();
    return Sprite::Create(t, {0, 0, n, n}, {0.5f, 0.5f}, SpriteBorder{10, 10, 10, 10});
}

} // namespace Quendra
