/*
 * Turns rectangles, sprites and text into one shared vertex and index list, cut into batches by
 * texture and clip. The public drawing calls all end in Quad, which drops invisible input, opens a
 * batch when needed, rotates the corners and appends two triangles. The clip and rotation stacks
 * are read at that moment, so a push or pop affects later commands and leaves earlier vertices
 * alone. Batches keep command order, which is what puts later commands on top.
 */
#include "platform/render/draw_2d.h"

#include <algorithm>
#include <cmath>

namespace Quendra {

void Draw2D::Transform(float& x, float& y) const {
    // Nested rotations apply innermost first.
    for (auto it = mRotations.rbegin(); it != mRotations.rend(); ++it) {
        // Both offsets are taken before x is overwritten; otherwise the y line would mix in the
        // already rotated x.
        const float dx = x - it->Pivot.x, dy = y - it->Pivot.y;
        x = it->Pivot.x + dx * it->Cos - dy * it->Sin;
        y = it->Pivot.y + dx * it->Sin + dy * it->Cos;
    }
}

void Draw2D::Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& c,
                  const TexturePtr& texture) {
    // Empty or inverted rectangles and fully transparent colours leave before a batch is opened.
    // DrawSprite relies on this to skip border cells of zero size.
    if (x1 <= x0 || y1 <= y0 || c.a <= 0.0f) return;
    const TexturePtr& tex = texture ? texture : Texture::White();
    const Rect* clip = CurrentClip();
    if (clip != nullptr && clip->IsEmpty()) return;
    // Compares with the last batch only. Joining an older batch with the same texture would save a
    // draw call but would move this quad beneath commands issued in between.
    if (mBatches.empty() || mBatches.back().Texture != tex || mBatches.back().HasClip != (clip != nullptr) ||
        (clip != nullptr && !(mBatches.back().Clip == *clip))) {
        Batch2D b;
        b.Texture = tex;
        b.HasClip = clip != nullptr;
        if (clip) b.Clip = *clip;
        b.FirstIndex = static_cast<uint32_t>(mIndices.size());
        mBatches.push_back(std::move(b));
    }
    const auto base = static_cast<uint32_t>(mVertices.size());
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        float x = xs[i], y = ys[i];
        Transform(x, y);
        mVertices.push_back({x, y, us[i], vs[i], c});
    }
    // Corners run bottom-left, bottom-right, top-right, top-left, and the triangles share the 0-2
    // diagonal. With base 4 the indices are 4 5 6 and 4 6 7; they count from the start of the
    // whole vertex list, not of the batch.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mIndices.push_back(base + i);
    mBatches.back().IndexCount += 6;
}

void Draw2D::FillRect(const Rect& area, Color color) {
    Quad(area.x, area.y, area.XMax(), area.YMax(), 0, 0, 1, 1, color, Texture::White());
}

void Draw2D::DrawTexture(const Rect& area, TexturePtr texture, Color tint, Rect uv) {
    Quad(area.x, area.y, area.XMax(), area.YMax(), uv.x, uv.y, uv.XMax(), uv.YMax(), tint, texture);
}

void Draw2D::DrawSprite(const Rect& area, const Sprite& sprite, Color tint, float borderScale) {
    const Rect uv = sprite.UvRect();
    const SpriteBorder& b = sprite.Border();
    if (b.IsZero()) {
        DrawTexture(area, sprite.GetTexture(), tint, uv);
        return;
    }
    const float tw = static_cast<float>(sprite.GetTexture()->Width());
    const float th = static_cast<float>(sprite.GetTexture()->Height());
    // Screen sizes of the borders, shrunk evenly when they do not fit the area.
    float left = b.left * borderScale, right = b.right * borderScale;
    float bottom = b.bottom * borderScale, top = b.top * borderScale;
    // Borders of 30 and 10 in an area 20 wide give k = 0.5, so they become 15 and 5 and the middle
    // column has no width. The sum is tested against zero to keep the division defined.
    if (left + right > area.width && left + right > 0) {
        const float k = area.width / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > area.height && bottom + top > 0) {
        const float k = area.height / (bottom + top);
        bottom *= k, top *= k;
    }
    const float xs[4] = {area.x, area.x + left, area.XMax() - right, area.XMax()};
    const float ys[4] = {area.y, area.y + bottom, area.YMax() - top, area.YMax()};
    // The UV cuts use the unscaled borders divided by the texture size, so a shrunken or enlarged
    // corner still shows its complete part of the sprite.
    const float us[4] = {uv.x, uv.x + b.left / tw, uv.XMax() - b.right / tw, uv.XMax()};
    const float vs[4] = {uv.y, uv.y + b.bottom / th, uv.YMax() - b.top / th, uv.YMax()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            Quad(xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1], tint,
                 sprite.GetTexture());
}

void Draw2D::DrawText(const Rect& area, std::string_view utf8, const TextStyle& style) {
    if (!style.Font || utf8.empty() || style.Size <= 0.0f) return;
    Font& font = *style.Font;
    // Layout and rasterising share this whole pixel size, so the line widths match the glyph
    // advances used below.
    const int pixelSize = Font::PixelSize(style.Size);
    const float size = static_cast<float>(pixelSize);
    const std::vector<TextLine> lines = font.BreakLines(utf8, size, style.Wrap ? area.width : 0.0f);
    const float lineHeight = font.LineHeight(size) * style.LineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const int anchor = static_cast<int>(style.Alignment);
    // The anchor value encodes a 3 by 3 grid: column 0, 1, 2 is left, centre, right and row 0, 1,
    // 2 is top, middle, bottom. Value 5 gives column 2 and row 1, right-aligned and vertically
    // centred.
    const int column = anchor % 3, row = anchor / 3;
    // The top of the block; the first baseline sits one ascent below it.
    float top = area.YMax();
    // For an area from y = 0 with height 100 and a block 40 high, top is 70, which leaves 30 free
    // above and below.
    if (row == 1) top = area.y + (area.height + blockHeight) * 0.5f;
    if (row == 2) top = area.y + blockHeight;
    float baseline = top - font.Ascent(size);
    for (const TextLine& line : lines) {
        float pen = area.x;
        if (column == 1) pen = area.x + (area.width - line.Width) * 0.5f;
        if (column == 2) pen = area.XMax() - line.Width;
        // The line starts on a whole pixel; advances and kerning after it remain fractional.
        pen = std::round(pen);
        const float y = std::round(baseline);
        char32_t prev = 0;
        for (char32_t cp : Font::DecodeUtf8(utf8.substr(line.Begin, line.End - line.Begin))) {
            if (cp == '\r') continue;
            if (prev) pen += font.Kerning(prev, cp, size);
            const AtlasGlyph& g = font.GetAtlasGlyph(cp, pixelSize);
            // Blank glyphs such as the space have no page: they draw nothing but still move the
            // pen.
            if (g.Page)
                Quad(pen + g.Box.x, y + g.Box.y, pen + g.Box.XMax(), y + g.Box.YMax(), g.Uv.x, g.Uv.y, g.Uv.XMax(),
                     g.Uv.YMax(), style.Tint, g.Page);
            pen += g.Advance;
            prev = cp;
        }
        baseline -= lineHeight;
    }
}

void Draw2D::PushRotation(float degrees, Vector2 pivot) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    mRotations.push_back({std::cos(r), std::sin(r), pivot});
}

void Draw2D::PopTransform() {
    if (!mRotations.empty()) mRotations.pop_back();
}

void Draw2D::PushClip(const Rect& area) {
    // Storing the intersection makes the top entry the complete clip, so Quad need not walk the
    // stack.
    mClips.push_back(mClips.empty() ? area : Rect::Intersect(mClips.back(), area));
}

void Draw2D::PopClip() {
    if (!mClips.empty()) mClips.pop_back();
}

void Draw2D::Clear() {
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    mClips.clear();
    mRotations.clear();
}

} // namespace Quendra
