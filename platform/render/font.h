#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/core/vector2.h"
#include "platform/render/rect.h"
#include "platform/render/texture.h"

struct stbtt_fontinfo;

namespace Quendra {

// Horizontal metrics of one glyph at one size, in pixels.
struct GlyphMetrics {
    float Advance = 0.0f;
    // Left edge of the glyph's box from the pen position.
    float BearingX = 0.0f;
    // Top edge of the glyph's box above the baseline.
    float BearingY = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
};

// A glyph rasterised into an atlas page: where to draw it relative to the pen on the baseline, and its UVs.
struct AtlasGlyph {
    TexturePtr Page;
    Rect Uv;
    // The glyph's box relative to the pen (x right, y up from the baseline), in pixels.
    Rect Box;
    float Advance = 0.0f;
};

// One line of laid-out text: a byte range of the source and its width in pixels.
struct TextLine {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0.0f;
};

// A TrueType font read through stb_truetype. Metrics and MeasureText work without any window or GPU
// (the UI toolkit lays text out headless); glyph atlases are plain Textures filled on demand.
// Shared through std::shared_ptr (FontPtr). Main thread only.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads a .ttf file; fails when it is missing or not a font.
    static Result<std::shared_ptr<Font>> FromFile(const std::string& path);
    // Takes the bytes of a .ttf; fails when they are not a font.
    static Result<std::shared_ptr<Font>> FromBytes(std::vector<uint8_t> bytes);
    // The game's font (DejaVu Sans), loaded once; nullptr (logged) when the font file is not installed.
    static const std::shared_ptr<Font>& Default();
    // Where Default() reads the font from.
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The fonts Default() draws the scripts DejaVu Sans lacks with: Thai, then Hangul.
    static constexpr const char* FallbackPaths[] = {"/usr/share/fonts/truetype/tlwg/Loma.ttf",
                                                    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};
    // Fonts asked, in order, for a character this font has no glyph for.
    void SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks) { mFallbacks = std::move(fallbacks); }

    // Vertical metrics for a font size in pixels (the em height).
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineHeight(float size) const;
    GlyphMetrics GetGlyph(char32_t codepoint, float size) const;
    bool HasGlyph(char32_t codepoint) const;
    // This font or one of its fallbacks has the glyph.
    bool CanDraw(char32_t codepoint) const { return HasGlyph(codepoint) || FallbackFor(codepoint); }
    float Kerning(char32_t left, char32_t right, float size) const;

    // Width of the widest line and the height of all lines ('\n' breaks lines; no wrapping).
    Vector2 MeasureText(std::string_view utf8, float size) const;
    // Width of a single run of text, ignoring line breaks.
    float MeasureWidth(std::string_view utf8, float size) const;
    // Splits text into lines at '\n' and, when maxWidth > 0, between words so no line exceeds it
    // (a single word wider than maxWidth is broken between characters).
    std::vector<TextLine> BreakLines(std::string_view utf8, float size, float maxWidth = 0.0f) const;

    // The whole pixel size (1..256) text of `size` is drawn at; lay out at it so the drawn glyphs fill
    // exactly the widths measured for them.
    static int PixelSize(float size);
    // The glyph rasterised at a whole pixel size (clamped to 1..256), packed into this font's atlas.
    const AtlasGlyph& GetAtlasGlyph(char32_t codepoint, int pixelSize);
    // Decodes UTF-8, replacing malformed sequences with U+FFFD.
    static std::u32string DecodeUtf8(std::string_view utf8);
    std::string Name;

private:
    Font() = default;
    struct AtlasPage;
    float Scale(float size) const;
    // The fallback that draws a character this font lacks; nullptr when this font draws it (or none can).
    Font* FallbackFor(char32_t codepoint) const;
    std::vector<std::shared_ptr<Font>> mFallbacks;
    int GlyphIndex(char32_t codepoint) const;

    std::vector<uint8_t> mData;
    std::unique_ptr<stbtt_fontinfo> mInfo;
    int mAscent = 0, mDescent = 0, mLineGap = 0;
    mutable std::map<char32_t, int> mGlyphIndex;
    std::map<uint64_t, AtlasGlyph> mAtlasGlyphs;
    std::vector<std::unique_ptr<AtlasPage>> mPages;
};

using FontPtr = std::shared_ptr<Font>;

} // namespace Quendra
