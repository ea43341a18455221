#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/font.h"
#include "platform/render/rect.h"
#include "platform/render/sprite.h"
#include "platform/render/text_anchor.h"
#include "platform/render/texture.h"

namespace Quendra {

// One vertex of the tessellated 2D pass: screen pixels (origin bottom-left), UV, colour.
struct Vertex2D {
    float X, Y, U, V;
    Color Tint;
};

// A run of triangles sharing one texture and one clip rectangle.
struct Batch2D {
    TexturePtr Texture;
    // Scissor rectangle in screen pixels; ignored when !HasClip.
    Rect Clip;
    bool HasClip = false;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

// How a text run is laid out in its rectangle.
struct TextStyle {
    FontPtr Font;
    float Size = 24.0f;
    Color Tint = Color::White();
    TextAnchor Alignment = TextAnchor::UpperLeft;
    // Wrap lines between words at the rectangle's width.
    bool Wrap = false;
    // Extra factor on the font's line height.
    float LineSpacing = 1.0f;
};

// The frame's list of 2D commands (the user interface), drawn after every camera in command order.
// Coordinates are screen pixels with the origin at the bottom-left. Fill it during the frame (the UI
// toolkit does, from its canvases); the renderer tessellates and draws it, then clears it.
// Textures and fonts are held by the list until it is cleared. Main thread only.
class Draw2D {
public:
    // A solid rectangle.
    void FillRect(const Rect& area, Color color);
    // A textured rectangle showing the `uv` part of the texture (the whole texture by default).
    void DrawTexture(const Rect& area, TexturePtr texture, Color tint = Color::White(), Rect uv = {0, 0, 1, 1});
    // A sprite; with borders it is nine-sliced: corners keep their size (times borderScale, screen pixels per
    // sprite pixel), edges stretch one way and the centre both. Borders shrink evenly when the area is smaller.
    void DrawSprite(const Rect& area, const Sprite& sprite, Color tint = Color::White(), float borderScale = 1.0f);
    // Text laid out in `area` by the style; '\n' breaks lines. Nothing is drawn without a font.
    void DrawText(const Rect& area, std::string_view utf8, const TextStyle& style);
    // Rotates the following commands by `degrees` (counter-clockwise) about `pivot` until PopTransform.
    void PushRotation(float degrees, Vector2 pivot);
    void PopTransform();
    // Limits the following commands to `area` intersected with the current clip, until PopClip.
    void PushClip(const Rect& area);
    void PopClip();
    // The clip currently in force, or nullptr.
    const Rect* CurrentClip() const { return mClips.empty() ? nullptr : &mClips.back(); }

    const std::vector<Vertex2D>& Vertices() const { return mVertices; }
    const std::vector<uint32_t>& Indices() const { return mIndices; }
    const std::vector<Batch2D>& Batches() const { return mBatches; }
    bool IsEmpty() const { return mBatches.empty(); }
    // Empties the list (the renderer calls it after drawing; unbalanced pushes are dropped).
    void Clear();

private:
    void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& c,
              const TexturePtr& texture);
    void Transform(float& x, float& y) const;

    struct Rotation {
        float Cos, Sin;
        Vector2 Pivot;
    };
    std::vector<Vertex2D> mVertices;
    std::vector<uint32_t> mIndices;
    std::vector<Batch2D> mBatches;
    std::vector<Rect> mClips;
    std::vector<Rotation> mRotations;
};

} // namespace Quendra
