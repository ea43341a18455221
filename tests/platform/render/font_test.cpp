/*
 * Measures, wraps and decodes text with the default font, without an engine or a window. Expected
 * widths are built from the font's own measurements, so the checks hold for whatever face is the
 * default. Bytes that are not a font must come back as a failed result instead of a font.
 */
#include "platform/render/font.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quendra;

TEST(Font, MeasuresWithoutAWindow) {
    FontPtr font = Font::Default();
    ASSERT_TRUE(font);
    const float size = 20.0f;
    // A pair is as wide as both advances plus the kerning between them, and the next check needs
    // all three to scale linearly with the size.
    const float ab =
        font->GetGlyph('A', size).Advance + font->Kerning('A', 'V', size) + font->GetGlyph('V', size).Advance;
    EXPECT_NEAR(font->MeasureWidth("AV", size), ab, 1e-3f);
    EXPECT_NEAR(font->MeasureWidth("AV", 2 * size), 2 * ab, 1e-3f);
    const Vector2 twoLines = font->MeasureText("short\nmuch longer line", size);
    EXPECT_NEAR(twoLines.x, font->MeasureWidth("much longer line", size), 1e-3f);
    EXPECT_NEAR(twoLines.y, 2 * font->LineHeight(size), 1e-3f);
    EXPECT_GT(font->Ascent(size), 0.0f);
    EXPECT_LT(font->Descent(size), 0.0f);
    EXPECT_EQ(font->MeasureText("", size).x, 0.0f);
}

TEST(Font, WrapsBetweenWordsAndBreaksLongWords) {
    FontPtr font = Font::Default();
    ASSERT_TRUE(font);
    const std::string text = "the quick brown fox jumps";
    // The limit fits either expected pair of words, with 1 to spare for rounding. The assertion
    // after it makes sure a third word does not fit too, or the first line would be longer than
    // expected.
    const float maxWidth = std::max(font->MeasureWidth("the quick", 20), font->MeasureWidth("brown fox", 20)) + 1;
    ASSERT_GT(font->MeasureWidth("the quick brown", 20), maxWidth);
    const auto lines = font->BreakLines(text, 20, maxWidth);
    ASSERT_EQ(lines.size(), 3u);
    // Begin and End are offsets into the original text, and the space at the break belongs to
    // neither line.
    EXPECT_EQ(text.substr(lines[0].Begin, lines[0].End - lines[0].Begin), "the quick");
    EXPECT_EQ(text.substr(lines[1].Begin, lines[1].End - lines[1].Begin), "brown fox");
    for (const auto& l : lines) EXPECT_LE(l.Width, maxWidth);

    // Three letters fit a line, so eight break into 3 + 3 + 2.
    const auto broken = font->BreakLines("WWWWWWWW", 20, font->MeasureWidth("WWW", 20) + 0.5f);
    EXPECT_EQ(broken.size(), 3u);
}

TEST(Font, DecodesUtf8AndReplacesMalformedBytes) {
    EXPECT_EQ(Font::DecodeUtf8("a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x8E\xB1"), std::u32string(U"a\u00E7\u20AC\U0001F3B1"));
    // Lone continuation, truncated sequence, overlong slash, surrogate.
    EXPECT_EQ(Font::DecodeUtf8("\x80x\xE2\x82"), std::u32string(U"\uFFFDx\uFFFD\uFFFD"));
    // Each rejected byte gets its own replacement character, not one per sequence: two bytes give
    // two, the three of an encoded surrogate give three.
    EXPECT_EQ(Font::DecodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD\uFFFD"));
    EXPECT_EQ(Font::DecodeUtf8("\xED\xA0\x80"), std::u32string(U"\uFFFD\uFFFD\uFFFD"));
    FontPtr font = Font::Default();
    ASSERT_TRUE(font);
    EXPECT_GT(font->MeasureWidth("\xE2\x82", 20), 0.0f); // drawn as the replacement glyph
    EXPECT_TRUE(font->HasGlyph(U'\u011F'));              // Turkish and other Latin letters are covered
}

TEST(Font, RejectsDataThatIsNotAFont) {
    const auto tooShort = Font::FromBytes({1, 2, 3});
    EXPECT_FALSE(tooShort);
    EXPECT_FALSE(tooShort.Error().empty());
    EXPECT_FALSE(Font::FromBytes(std::vector<uint8_t>(64, 0x42)));
    EXPECT_FALSE(Font::FromFile("/nonexistent/font.ttf"));
}
