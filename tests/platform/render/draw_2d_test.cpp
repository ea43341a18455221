/*
 * Fills Draw2D lists and reads back their vertices, indices and batches, so no window or backend
 * is needed. A quad is four vertices and six indices, which lets the tests count quads from the
 * index count. Positions have y pointing up, and the checks on sizes and places go through the
 * bounding box of a range of vertices.
 */
#include "platform/render/draw_2d.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quendra;

namespace {
struct Bounds {
    // Starts inside out, so the first vertex replaces all four limits. A range without vertices
    // leaves x0 greater than x1.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Bounds VertexBounds(const Draw2D& list, size_t first = 0, size_t count = SIZE_MAX) {
    Bounds b;
    const auto& v = list.Vertices();
    for (size_t i = first; i < v.size() && i < first + count; ++i) {
        b.x0 = std::min(b.x0, v[i].X), b.y0 = std::min(b.y0, v[i].Y);
        b.x1 = std::max(b.x1, v[i].X), b.y1 = std::max(b.y1, v[i].Y);
    }
    return b;
}
} // namespace

TEST(Draw2D, NineSliceKeepsCornersAndShrinksBordersThatDoNotFit) {
    auto tex = Texture::Create(32, 32);
    auto sprite = Sprite::Create(tex, {0, 0, 32, 32}, {0.5f, 0.5f}, {8, 4, 8, 4});
    struct Case {
        Rect area;
        float scale;
        float leftCornerWidth, bottomCornerHeight;
        size_t quads;
    };
    const Case cases[] = {
        {{10, 20, 200, 100}, 1.0f, 8.0f, 4.0f, 9},
        {{10, 20, 200, 100}, 2.0f, 16.0f, 8.0f, 9},
        {{0, 0, 8, 100}, 1.0f, 4.0f, 4.0f, 6}, // 8+8 > 8: side borders halve, no centre column
    };
    for (const Case& c : cases) {
        Draw2D list;
        list.DrawSprite(c.area, *sprite, Color::White(), c.scale);
        // Three columns by three rows make 9 quads, or 54 indices. Without the centre column, two
        // columns by three rows leave 6 quads, or 36.
        ASSERT_EQ(list.Indices().size(), c.quads * 6u) << c.scale;
        // The bottom-left corner is emitted first, so the first four vertices measure it alone.
        const Bounds corner = VertexBounds(list, 0, 4);
        EXPECT_FLOAT_EQ(corner.x1 - corner.x0, c.leftCornerWidth);
        EXPECT_FLOAT_EQ(corner.y1 - corner.y0, c.bottomCornerHeight);
        const Bounds all = VertexBounds(list);
        EXPECT_FLOAT_EQ(all.x0, c.area.x);
        EXPECT_FLOAT_EQ(all.x1, c.area.XMax());
        // The corner quad samples exactly the sprite's 8x4 corner texels.
        EXPECT_FLOAT_EQ(list.Vertices()[1].U, 8.0f / 32.0f);
        // The sampled part stays 8x4 texels even where the corner is drawn 16x8 or only 4 wide:
        // scaling and shrinking change positions, not texture coordinates.
        EXPECT_FLOAT_EQ(list.Vertices()[2].V, 4.0f / 32.0f);
    }
}

TEST(Draw2D, BatchesSplitOnTextureAndClipAndNestedClipsIntersect) {
    Draw2D list;
    auto a = Texture::Create(4, 4), b = Texture::Create(4, 4);
    list.DrawTexture({0, 0, 10, 10}, a);
    list.DrawTexture({10, 0, 10, 10}, a);
    list.DrawTexture({20, 0, 10, 10}, b);
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 50, 100, 100});
    // This quad lies wholly outside the current clip and still gets a batch; the list records the
    // clip and does not cull by it.
    list.DrawTexture({0, 0, 10, 10}, b);
    list.PopClip();
    list.DrawTexture({0, 0, 10, 10}, b);
    list.PopClip();
    list.PopClip();                                 // unbalanced pops are ignored
    list.FillRect({0, 0, 1, 1}, Color(1, 0, 0, 0)); // fully transparent: dropped
    // The two quads with texture a share one batch; texture b then takes three: without clip,
    // under the inner clip and under the outer one.
    ASSERT_EQ(list.Batches().size(), 4u);
    EXPECT_EQ(list.Batches()[0].IndexCount, 12u);
    EXPECT_FALSE(list.Batches()[1].HasClip);
    // 0 to 100 and 50 to 150 overlap from 50 to 100 on both axes, a 50x50 rectangle.
    EXPECT_EQ(list.Batches()[2].Clip, Rect(50, 50, 50, 50));
    EXPECT_EQ(list.Batches()[3].Clip, Rect(0, 0, 100, 100));
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.CurrentClip(), nullptr);
}

TEST(Draw2D, RotationTurnsQuadsAboutThePivot) {
    Draw2D list;
    list.PushRotation(90.0f, {0, 0});
    list.FillRect({10, 0, 10, 10}, Color::White());
    list.PopTransform();
    // A positive quarter turn takes (x, y) to (-y, x), so x 10 to 20 and y 0 to 10 become x -10 to
    // 0 and y 10 to 20.
    const Bounds b = VertexBounds(list);
    EXPECT_NEAR(b.x0, -10.0f, 1e-4f);
    EXPECT_NEAR(b.x1, 0.0f, 1e-4f);
    EXPECT_NEAR(b.y0, 10.0f, 1e-4f);
    EXPECT_NEAR(b.y1, 20.0f, 1e-4f);
}

TEST(Draw2D, TextIsPlacedByAlignment) {
    FontPtr font = Font::Default();
    ASSERT_TRUE(font);
    const Rect area{100, 100, 400, 200};
    const float width = font->MeasureWidth("Break", 32.0f);
    struct Case {
        TextAnchor anchor;
        float expectCenterX, expectCenterY; // of the glyph quads' bounds, roughly
    };
    // With y up, the top of the area is 100 + 200 = 300, and the middle of a 32-high line lies 16
    // below it. Horizontally the centre is half the measured width in from the aligned side.
    const Case cases[] = {
        {TextAnchor::MiddleCenter, 300, 200},
        {TextAnchor::UpperLeft, 100 + width / 2, 300 - 16},
        {TextAnchor::LowerRight, 500 - width / 2, 100 + 16},
    };
    for (const Case& c : cases) {
        Draw2D list;
        list.DrawText(area, "Break", {font, 32.0f, Color::White(), c.anchor});
        EXPECT_EQ(list.Indices().size(), 5u * 6u);
        const Bounds b = VertexBounds(list);
        // The quads follow the glyph shapes, not the advance widths and line height behind the
        // expected centres, so some slack is needed.
        EXPECT_NEAR((b.x0 + b.x1) / 2, c.expectCenterX, 6.0f) << static_cast<int>(c.anchor);
        EXPECT_NEAR((b.y0 + b.y1) / 2, c.expectCenterY, 10.0f) << static_cast<int>(c.anchor);
        EXPECT_EQ(list.Batches().size(), 1u); // every glyph from one atlas page
    }
}
