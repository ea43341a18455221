/*
 * Checks how markup is parsed into styled runs, which malformed tags stay visible as text, and
 * that escaped text cannot change the style around it.
 */
#include <gtest/gtest.h>
#include "platform/ui/rich_text.h"

using namespace Quendra;
using namespace Quendra::UI;

TEST(RichText, ColourTagsSplitRunsAndNest) {
    const auto runs = RichText::Parse("a<color=#FF0000>b<b>c</b></color><color=yellow>d</color>");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].color.has_value());
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(*runs[1].color, Color(1, 0, 0));
    // The bold tag sits inside the red one, so this run has both styles: an inner tag adds to the
    // outer style.
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(*runs[2].color, Color(1, 0, 0));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(*runs[3].color, Color(1, 1, 0));
}

TEST(RichText, MalformedMarkupStaysVisible) {
    struct Case {
        const char* markup;
        const char* visible;
    };
    const Case cases[] = {
        {"<color=#12>x</color>", "<color=#12>x</color>"}, // bad hex: neither tag is consumed
        {"<color=nosuch>x", "<color=nosuch>x"},
        {"a</b>c", "a</b>c"}, // unmatched end tag
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<size=0>x</size>", "<size=0>x</size>"},
        {"<color=#00FF00AA>ok</color>", "ok"},
        {"<b>open", "open"}, // an unclosed tag styles to the end
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::StripTags(c.markup), c.visible) << c.markup;
}

TEST(RichText, EscapedTextIsNeverMarkup) {
    // If any tag in here were taken as markup, a run would turn bold, lose the outer green, or
    // leave characters out of the joined text, and one of the checks below would fail.
    const std::string hostile = "<color=#FF0000>red</color></noparse><b>x";
    const std::string escaped = RichText::Escape(hostile);
    const auto runs = RichText::Parse("<color=#00FF00>" + escaped + "</color>");
    std::string visible;
    for (const auto& r : runs) {
        visible += r.text;
        EXPECT_FALSE(r.bold);
        EXPECT_EQ(*r.color, Color(0, 1, 0));
    }
    EXPECT_EQ(visible, hostile);
}
