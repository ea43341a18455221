/*
 * Draws a sprite, or a coloured rectangle when there is none, into a screen rectangle, and answers
 * size and hit-test queries for it. Populate first shrinks the area if the aspect is to be kept,
 * then takes one drawing path chosen by image type and fill amount. FillSpan serves both the
 * drawing and the hit test, so a change to it moves both.
 */
#include "platform/ui/image.h"

#include <cmath>

#include "platform/core/mathf.h"
#include "platform/render/draw_2d.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::UI {

void Image::SetNativeSize() {
    const SpritePtr& s = ActiveSprite();
    RectTransform* rt = GetRectTransform();
    if (!s || !rt) return;
    // With both anchors at one point the size delta is the whole size; with stretched anchors it
    // would be added to the anchored span.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({s->TextureRect().width, s->TextureRect().height});
}

float Image::PreferredWidth() const {
    const SpritePtr& s = ActiveSprite();
    return s ? s->TextureRect().width : 0.0f;
}

float Image::PreferredHeight() const {
    const SpritePtr& s = ActiveSprite();
    return s ? s->TextureRect().height : 0.0f;
}

namespace {

// The drawn part of a filled image along one axis as fractions [from, to].
void FillSpan(float amount, bool fromEnd, float& from, float& to) {
    // An amount of 0.25 gives [0, 0.25] from the near end and [0.75, 1] from the far end.
    from = fromEnd ? 1.0f - amount : 0.0f;
    to = fromEnd ? 1.0f : amount;
}

// The angle of a point around the centre, clockwise from the top, in 0..1 turns.
float TurnsFromTop(Vector2 p, Vector2 centre) {
    const float a = std::atan2(p.x - centre.x, p.y - centre.y); // 0 at top, positive clockwise
    float t = a / (2.0f * 3.14159265f);
    // atan2 covers half a turn either way, so the left half comes out negative: straight left is
    // -0.25 and wraps to 0.75.
    return t < 0.0f ? t + 1.0f : t;
}

} // namespace

bool Image::IsRaycastLocationValid(Vector2 p, const Rect& r) const {
    if (mType != Type::Filled || mFillAmount >= 1.0f) return true;
    float from = 0, to = 1;
    FillSpan(mFillAmount, mFillFromEnd, from, to);
    switch (mFillMethod) {
    case FillMethod::Horizontal: {
        // A rectangle without width maps to fraction 0, which avoids dividing by zero.
        const float f = r.width > 0 ? (p.x - r.x) / r.width : 0.0f;
        return f >= from && f <= to;
    }
    case FillMethod::Vertical: {
        const float f = r.height > 0 ? (p.y - r.y) / r.height : 0.0f;
        return f >= from && f <= to;
    }
    case FillMethod::Radial360: return TurnsFromTop(p, r.Center()) <= mFillAmount;
    }
    return true;
}

void Image::Populate(Draw2D& draw, const Rect& screenRect, Color color, float scale, bool) const {
    Rect area = screenRect;
    const SpritePtr& s = ActiveSprite();
    if (s && mPreserveAspect && s->TextureRect().height > 0 && area.height > 0) {
        const float aspect = s->TextureRect().width / s->TextureRect().height;
        // A 100 by 50 sprite (aspect 2) in a 300 by 100 area: 3 > 2, so the width drops to 200 and
        // x moves in by 50 to stay centred.
        if (area.width / area.height > aspect) {
            const float w = area.height * aspect;
            area = {area.x + (area.width - w) * 0.5f, area.y, w, area.height};
        } else {
            const float h = area.width / aspect;
            area = {area.x, area.y + (area.height - h) * 0.5f, area.width, h};
        }
    }
    if (mType == Type::Filled && mFillAmount <= 0.0f) return;
    // A sliced image without a sprite drops through to the plain rectangle at the end.
    if (mType == Type::Sliced && s) {
        draw.DrawSprite(area, *s, color, scale);
        return;
    }
    if (mType == Type::Filled && mFillAmount < 1.0f && mFillMethod != FillMethod::Radial360) {
        float from = 0, to = 1;
        FillSpan(mFillAmount, mFillFromEnd, from, to);
        Rect uv = s ? s->UvRect() : Rect{0, 0, 1, 1};
        if (mFillMethod == FillMethod::Horizontal) {
            // Area and texture coordinates are cut by the same fractions, so the sprite is
            // uncovered rather than squeezed. With [0.75, 1] a 200 wide area starts at 150 and is
            // 50 wide.
            area = {area.x + area.width * from, area.y, area.width * (to - from), area.height};
            uv = {uv.x + uv.width * from, uv.y, uv.width * (to - from), uv.height};
        } else {
            area = {area.x, area.y + area.height * from, area.width, area.height * (to - from)};
            uv = {uv.x, uv.y + uv.height * from, uv.width, uv.height * (to - from)};
        }
        if (s) draw.DrawTexture(area, s->GetTexture(), color, uv);
        else draw.FillRect(area, color);
        return;
    }
    if (mType == Type::Filled && mFillAmount < 1.0f) {
        // Radial: clip to the filled quarter-turns and draw the partial one as a clipped sweep of strips.
        const int strips = 32;
        // An amount of 0.3 covers 9.6 of the 32 strips, so 10 are visited and the last ends at
        // 0.3, not at 10/32.
        const int shown = static_cast<int>(std::ceil(strips * mFillAmount));
        for (int i = 0; i < shown; ++i) {
            const float t0 = static_cast<float>(i) / strips;
            const float t1 = std::min(mFillAmount, static_cast<float>(i + 1) / strips);
            const float mid = (t0 + t1) * 0.5f * 2.0f * 3.14159265f;
            const Vector2 c = area.Center();
            const float rx = area.width * 0.5f * std::sin(mid), ry = area.height * 0.5f * std::cos(mid);
            const Rect cell =
                Rect{std::min(c.x, c.x + rx), std::min(c.y, c.y + ry), std::fabs(rx) + 1.0f, std::fabs(ry) + 1.0f};
            draw.PushClip(cell);
            if (s) draw.DrawTexture(area, s->GetTexture(), color, s->UvRect());
            else draw.FillRect(area, color);
            draw.PopClip();
        }
        return;
    }
    if (s) draw.DrawTexture(area, s->GetTexture(), color, s->UvRect());
    else draw.FillRect(area, color);
}

} // namespace Quendra::UI
