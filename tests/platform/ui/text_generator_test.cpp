#include <gtest/gtest.h>

#include <vector>
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/render/draw_2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "platform/ui/text_generator.h"

using namespace Quendra;
using namespace Quendra::UI;

namespace {

// The left edges of the glyph quads a draw list holds, in drawing order (spaces draw none).
std::vector<float> GlyphLefts(const Draw2D& draw) {
    std::vector<float> lefts;
    for (size_t i = 0; i + 3 < draw.Vertices().size(); i += 4) lefts.push_back(draw.Vertices()[i].X);
    return lefts;
}

} // namespace

// Colour spans must not move a single glyph: a span's text, its spaces included, stands exactly where the
// same words stand drawn as one plain line. Sizes that are not whole pixels are where the two used to part.
TEST(TextGenerator, ColourSpansKeepTheirSpacesAndStandWhereThePlainTextStands) {
    Engine engine;
    EngineScope engineCurrent{engine};
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas", 0);
    Text* label =
        DefaultControls::CreateText("Label", dynamic_cast<RectTransform*>(canvas->GetTransform()), "", {1200, 60});
    if (!label->GetFont()) GTEST_SKIP() << "font not installed";
    label->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    label->SetFontSize(22);
    const Rect area{10, 10, 1200, 60};

    const char* const cases[] = {
        "<color=green>YOU HAVE REACHED RANK</color><color=#ffd800ff> 3!</color>",
        "PURCHASE RANK<color=yellow> 3 - 5</color>",
        "Get the rank 9 rewards now",
        "Get the rank <color=yellow>9</color> rewards now",
        "<color=red>ends in a space </color>then plain",
        "two  spaces<color=red>  inside</color>  and after",
        "<b>bold</b> <i>italic</i> <color=grey>grey</color>",
    };
    for (const float scale : {1.0f, 0.6667f, 0.8333f, 1.37f}) {
        for (const char* markup : cases) {
            const std::string visible = RichText::StripTags(markup);
            TextGenerator::Settings settings = label->GenerationSettings();
            settings.fontSize = 22 * scale;
            const auto runs = TextGenerator::Layout(markup, settings, area);
            std::string laidOut;
            for (size_t i = 0; i < runs.size(); ++i) {
                laidOut += runs[i].text;
                if (i > 0) {
                    EXPECT_FLOAT_EQ(runs[i].x, runs[i - 1].x + runs[i - 1].width) << markup;
                }
            }
            EXPECT_EQ(laidOut, visible) << "every space once: " << markup;

            label->SetText(markup);
            Draw2D spans;
            label->Populate(spans, area, Color::White(), scale, false);
            // The same words in one run, drawn straight at the size the label draws at.
            TextStyle style;
            style.Font = label->GetFont();
            style.Size = runs.empty() ? 0.0f : runs[0].size;
            Draw2D plain;
            plain.DrawText(Rect{runs.empty() ? 0.0f : runs[0].x, 0, 2000, 100}, visible, style);
            const auto got = GlyphLefts(spans), want = GlyphLefts(plain);
            ASSERT_EQ(got.size(), want.size()) << markup;
            for (size_t g = 0; g < got.size(); ++g)
                EXPECT_NEAR(got[g], want[g], 1.0f) << markup << " at scale " << scale << ", glyph " << g;
        }
    }
}
