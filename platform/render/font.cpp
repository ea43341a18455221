/*
 * Reads TrueType data through stb_truetype and provides metrics, line breaking and a glyph atlas.
 * Characters the font lacks are passed to the first fallback that has them, and the same choice is
 * made for measuring, kerning and rasterising, so widths agree with what is drawn. Line breaking
 * works on byte offsets into the source text and needs no atlas. Atlas glyphs are rasterised on
 * first request, packed into pages and cached by character and pixel size.
 */
#include "platform/render/font.h"
#include "platform/core/utf8.h"

#include <algorithm>
#include <cmath>

#include <stb_truetype.h>

#include "platform/core/console.h"
#include "platform/core/file_bytes.h"

namespace Quendra {

// A shelf-packed page of the glyph atlas: white texels whose alpha is the glyph's coverage.
struct Font::AtlasPage {
    static constexpr int Size = 512;
    // Texels start white with zero alpha, so filtering at a glyph's edge blends coverage without
    // darkening the colour.
    TexturePtr Texture = Texture::Create(Size, Size, Color32{255, 255, 255, 0});
    // Packing starts at 1 and leaves one texel after each glyph, which keeps neighbours from
    // bleeding into each other under linear filtering.
    int ShelfX = 1, ShelfY = 1, ShelfHeight = 0;

    // Fills shelves from left to right and stacks them upwards, each as high as its tallest glyph.
    // Returns false when the glyph fits neither the current shelf nor a new one; the outputs are
    // then untouched.
    bool Place(int w, int h, int& outX, int& outY) {
        if (w + 2 > Size || h + 2 > Size) return false;
        // With ShelfX at 500, a glyph 20 wide would need 521 of 512 texels, so a new shelf starts
        // above the tallest glyph of this one.
        if (ShelfX + w + 1 > Size) {
            ShelfY += ShelfHeight + 1;
            ShelfX = 1;
            ShelfHeight = 0;
        }
        if (ShelfY + h + 1 > Size) return false;
        outX = ShelfX;
        outY = ShelfY;
        ShelfX += w + 1;
        ShelfHeight = std::max(ShelfHeight, h);
        return true;
    }
};

Font::~Font() = default;

Result<std::shared_ptr<Font>> Font::FromFile(const std::string& path) {
    auto bytes = FileBytes::Read(path);
    if (!bytes) return Result<std::shared_ptr<Font>>::Fail("cannot open font " + path);
    auto font = FromBytes(std::move(bytes.Value()));
    if (font) font.Value()->Name = path;
    return font;
}

Result<std::shared_ptr<Font>> Font::FromBytes(std::vector<uint8_t> bytes) {
    using R = Result<std::shared_ptr<Font>>;
    if (bytes.size() < 12) return R::Fail("font data too short");
    std::shared_ptr<Font> font(new Font());
    // stb_truetype keeps a pointer into these bytes instead of copying them. They must be in their
    // final place before stbtt_InitFont and stay unchanged for the font's lifetime.
    font->mData = std::move(bytes);
    font->mInfo = std::make_unique<stbtt_fontinfo>();
    const int offset = stbtt_GetFontOffsetForIndex(font->mData.data(), 0);
    if (offset < 0 || !stbtt_InitFont(font->mInfo.get(), font->mData.data(), offset))
        return R::Fail("not a TrueType font");
    stbtt_GetFontVMetrics(font->mInfo.get(), &font->mAscent, &font->mDescent, &font->mLineGap);
    if (font->mAscent - font->mDescent <= 0) return R::Fail("font has no vertical metrics");
    return R::Ok(std::move(font));
}

const std::shared_ptr<Font>& Font::Default() {
    // The static initialiser runs once and its result is kept, failure included: after a failed
    // load, later calls return the same null pointer without trying again.
    static const std::shared_ptr<Font> font = [] {
        auto f = FromFile(DefaultPath);
        if (!f) {
            Console::Error("Default font unavailable: " + f.Error());
            return std::shared_ptr<Font>();
        }
        std::vector<std::shared_ptr<Font>> fallbacks;
        // A missing fallback is logged and left out; the main font is still returned.
        for (const char* path : FallbackPaths) {
            auto fallback = FromFile(path);
            if (fallback) fallbacks.push_back(fallback.Value());
            else Console::Error("Fallback font unavailable: " + fallback.Error());
        }
        f.Value()->SetFallbacks(std::move(fallbacks));
        return f.Value();
    }();
    return font;
}

float Font::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(mInfo.get(), std::max(size, 0.0f)); }

int Font::GlyphIndex(char32_t codepoint) const {
    auto it = mGlyphIndex.find(codepoint);
    if (it != mGlyphIndex.end()) return it->second;
    // Index 0 is the font's missing-glyph slot. In that case the replacement character U+FFFD is
    // tried, and if that is absent too the index stays 0. The outcome is cached either way.
    int index = stbtt_FindGlyphIndex(mInfo.get(), static_cast<int>(codepoint));
    if (index == 0 && codepoint != 0xFFFD) index = stbtt_FindGlyphIndex(mInfo.get(), 0xFFFD);
    mGlyphIndex.emplace(codepoint, index);
    return index;
}

float Font::Ascent(float size) const { return mAscent * Scale(size); }
float Font::Descent(float size) const { return mDescent * Scale(size); }
// Descent is normally negative in font units, so subtracting it adds to the height: 800, -200 and
// a gap of 90 give 1090 units before scaling.
float Font::LineHeight(float size) const { return (mAscent - mDescent + mLineGap) * Scale(size); }

bool Font::HasGlyph(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(mInfo.get(), static_cast<int>(codepoint)) != 0;
}

// Null means this font handles the character itself, either with its own glyph or, when no
// fallback has one, through the replacement in GlyphIndex.
Font* Font::FallbackFor(char32_t codepoint) const {
    if (mFallbacks.empty() || HasGlyph(codepoint)) return nullptr;
    for (const auto& fallback : mFallbacks)
        if (fallback && fallback->HasGlyph(codepoint)) return fallback.get();
    return nullptr;
}

GlyphMetrics Font::GetGlyph(char32_t codepoint, float size) const {
    // The recursion stops after one step: the chosen fallback has the glyph, so its own
    // FallbackFor returns null.
    if (const Font* fallback = FallbackFor(codepoint)) return fallback->GetGlyph(codepoint, size);
    const int glyph = GlyphIndex(codepoint);
    const float scale = Scale(size);
    int advance = 0, lsb = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphHMetrics(mInfo.get(), glyph, &advance, &lsb);
    GlyphMetrics m;
    m.Advance = advance * scale;
    // Glyphs without an outline, such as the space, keep a zero box and bearings but have their
    // advance set.
    if (stbtt_GetGlyphBox(mInfo.get(), glyph, &x0, &y0, &x1, &y1)) {
        m.BearingX = x0 * scale;
        m.BearingY = y1 * scale;
        m.Width = (x1 - x0) * scale;
        m.Height = (y1 - y0) * scale;
    }
    return m;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    // Kerning pairs only hold within one font.
    if (FallbackFor(left) || FallbackFor(right)) return 0.0f;
    return stbtt_GetGlyphKernAdvance(mInfo.get(), GlyphIndex(left), GlyphIndex(right)) * Scale(size);
}

std::u32string Font::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    // Each step moves on by the length Decode reports. There is at most one character per byte, so
    // the reservation covers the whole result.
    for (size_t i = 0, len = 1; i < s.size(); i += len) out.push_back(Utf8::Decode(s, i, len));
    return out;
}

float Font::MeasureWidth(std::string_view utf8, float size) const {
    float width = 0.0f;
    char32_t prev = 0;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == '\n' || cp == '\r') continue;
        if (prev) width += Kerning(prev, cp, size);
        width += GetGlyph(cp, size).Advance;
        prev = cp;
    }
    return width;
}

Vector2 Font::MeasureText(std::string_view utf8, float size) const {
    // BreakLines returns at least one line, so empty text measures zero wide and one line high.
    const std::vector<TextLine> lines = BreakLines(utf8, size);
    float width = 0.0f;
    for (const TextLine& l : lines) width = std::max(width, l.Width);
    return {width, LineHeight(size) * static_cast<float>(lines.size())};
}

std::vector<TextLine> Font::BreakLines(std::string_view utf8, float size, float maxWidth) const {
    std::vector<TextLine> lines;
    size_t lineBegin = 0, i = 0;
    float width = 0.0f;
    // The last space seen on the current line: where a wrap can break.
    size_t breakAt = std::string_view::npos;
    float widthAtBreak = 0.0f;
    char32_t prev = 0;
    while (i < utf8.size()) {
        size_t len = 1;
        const char32_t cp = Utf8::Decode(utf8, i, len);
        if (cp == '\n') {
            // The range ends before the newline. Text that ends in a newline therefore gets one
            // more, empty line from the push after the loop.
            lines.push_back({lineBegin, i, width});
            i += len;
            lineBegin = i;
            width = 0.0f;
            breakAt = std::string_view::npos;
            prev = 0;
            continue;
        }
        if (cp == '\r') {
            i += len;
            continue;
        }
        const float advance = GetGlyph(cp, size).Advance + (prev ? Kerning(prev, cp, size) : 0.0f);
        // A space never triggers a wrap and may hang past the limit. Requiring i > lineBegin puts
        // at least one character on a line, so even a tiny maxWidth makes progress.
        if (maxWidth > 0.0f && width + advance > maxWidth && i > lineBegin && cp != ' ') {
            if (breakAt != std::string_view::npos) {
                // Ends the line before the space, drops the space and rescans from the character
                // after it. With advances of 10 and maxWidth 35, "aa bb" overflows at the first b
                // (30 + 10): the first line is bytes 0 to 2 with width 20, and the next starts at
                // byte 3.
                lines.push_back({lineBegin, breakAt, widthAtBreak});
                lineBegin = breakAt + 1;
                i = lineBegin;
            } else {
                // No space to break at, so the word is cut before the current character, which is
                // then measured again on the new line without kerning.
                lines.push_back({lineBegin, i, width});
                lineBegin = i;
            }
            width = 0.0f;
            breakAt = std::string_view::npos;
            prev = 0;
            continue;
        }
        if (cp == ' ') {
            breakAt = i;
            // Taken before the space's advance is added, so a wrapped line's width excludes the
            // space and right or centre alignment looks even.
            widthAtBreak = width;
        }
        width += advance;
        prev = cp;
        i += len;
    }
    lines.push_back({lineBegin, utf8.size(), width});
    return lines;
}

// Halves round away from zero, so 12.5 gives 13; the clamp makes sizes at or below zero 1.
int Font::PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 256); }

const AtlasGlyph& Font::GetAtlasGlyph(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 256);
    if (Font* fallback = FallbackFor(codepoint)) return fallback->GetAtlasGlyph(codepoint, pixelSize);
    // The pixel size fills the upper 32 bits and the character the lower: size 16 and U+0041 give
    // 0x1000000041. Clamping comes first, so sizes 256 and 300 share an entry.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    auto it = mAtlasGlyphs.find(key);
    if (it != mAtlasGlyphs.end()) return it->second;

    const int glyph = GlyphIndex(codepoint);
    const float scale = Scale(static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(mInfo.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
    AtlasGlyph g;
    g.Advance = GetGlyph(codepoint, static_cast<float>(pixelSize)).Advance;
    const int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
        int px = 0, py = 0;
        // Only the newest page is tried; space left on older pages is not revisited.
        if (mPages.empty() || !mPages.back()->Place(w, h, px, py)) {
            mPages.push_back(std::make_unique<AtlasPage>());
            // A glyph too large for an empty page is cached without a page, so it takes up its
            // advance but is not drawn or rasterised again.
            if (!mPages.back()->Place(w, h, px, py)) return mAtlasGlyphs.emplace(key, g).first->second;
        }
        AtlasPage& page = *mPages.back();
        std::vector<unsigned char> bitmap(static_cast<size_t>(w) * h);
        stbtt_MakeGlyphBitmap(mInfo.get(), bitmap.data(), w, h, w, scale, scale, glyph);
        // stb rows run top-down; texture rows bottom-up.
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                page.Texture->SetPixel(px + col, py + (h - 1 - row),
                                       Color32{255, 255, 255, bitmap[static_cast<size_t>(row) * w + col]});
        page.Texture->Apply();
        const float s = static_cast<float>(AtlasPage::Size);
        g.Page = page.Texture;
        g.Uv = {px / s, py / s, w / s, h / s};
        // stb's box has y pointing down, so the sign flips: y0 = -12 and y1 = 3 give a box from y
        // = -3 with height 15, reaching 3 below the baseline and 12 above it.
        g.Box = {static_cast<float>(x0), static_cast<float>(-y1), static_cast<float>(w), static_cast<float>(h)};
    }
    return mAtlasGlyphs.emplace(key, g).first->second;
}

} // namespace Quendra
