/*
 * Connects a label to TextGenerator, which does the measuring and line breaking in pixels.
 * GenerationSettings turns the label's canvas units into pixels, the preferred sizes divide the
 * result back into units, and Populate draws the placed runs.
 */
#include "platform/ui/text.h"

#include "platform/render/draw_2d.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::UI {

Text::Text() : mFont(Font::Default()) {}

float Text::PixelsPerUnit() const {
    const RectTransform* rt = GetRectTransform();
    return rt ? rt->ScaleFactor() : 1.0f;
}

TextGenerator::Settings Text::GenerationSettings() const {
    TextGenerator::Settings s;
    s.font = mFont;
    // A font size of 14 on a canvas scaled by 2 is laid out at 28 pixels.
    s.fontSize = static_cast<float>(mFontSize) * PixelsPerUnit();
    s.lineSpacing = mLineSpacing;
    s.richText = mRichText;
    s.wrap = mHorizontalOverflow == HorizontalOverflow::Wrap;
    s.truncate = mVerticalOverflow == VerticalOverflow::Truncate;
    s.alignment = mAlignment;
    s.color = GetColor();
    return s;
}

float Text::PreferredWidthOf(const std::string& text) const {
    return TextGenerator::PreferredWidth(text, GenerationSettings());
}

float Text::PreferredWidth() const { return PreferredWidthOf(mText) / PixelsPerUnit(); }

float Text::PreferredHeight() const {
    const RectTransform* rt = GetRectTransform();
    const float k = PixelsPerUnit();
    // Scaled to pixels to match the settings. Without a RectTransform the width is 0, which turns
    // wrapping off.
    const float width = rt ? rt->GetRect().width * k : 0.0f;
    return TextGenerator::PreferredHeight(mText, GenerationSettings(), width) / k;
}

void Text::Populate(Draw2D& draw, const Rect& screenRect, Color color, float scale, bool overrideColor) const {
    if (!mFont || mText.empty()) return;
    TextGenerator::Settings s = GenerationSettings();
    s.fontSize = static_cast<float>(mFontSize) * scale;
    s.color = GetColor();
    for (const auto& run : TextGenerator::Layout(mText, s, screenRect)) {
        Color c = overrideColor ? color : Color(run.color.r, run.color.g, run.color.b, run.color.a) * Tint();
        // Applies only the fade that color has beyond the label's own alpha. With GetColor().a 0.8
        // and Tint().a 0.5 the product is 0.4, so a color.a of 0.2 halves the run's alpha. A zero
        // product divides by 1 instead.
        if (!overrideColor) c.a *= color.a / (GetColor().a * Tint().a > 0 ? GetColor().a * Tint().a : 1.0f);
        TextStyle style;
        style.Font = mFont;
        style.Size = run.size;
        style.Tint = c;
        // Layout has already aligned the run, so any other anchor would shift it a second time.
        style.Alignment = TextAnchor::UpperLeft;
        const float top = run.baseline + mFont->Ascent(run.size);
        const float h = mFont->LineHeight(run.size);
        draw.DrawText(Rect{run.x, top - h, run.width + 1.0f, h}, run.text, style);
    }
}

} // namespace Quendra::UI
