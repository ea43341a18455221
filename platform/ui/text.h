#pragma once
#include <string>

#include "platform/render/font.h"
#include "platform/render/text_anchor.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element_interface.h"
#include "platform/ui/text_generator.h"

namespace Quendra::UI {

// A text label. Font size is in canvas units (drawn at size × scale factor pixels). With rich text on,
// colour, bold, italic and size tags style parts of the string. Its preferred size is that of the
// string on one line per '\n' (preferred height wraps at the current width when wrapping is on).
class Text : public Graphic, public ILayoutElement {
public:
    // What happens to text wider than the rectangle.
    enum class HorizontalOverflow { Wrap, Overflow };
    // What happens to lines below the rectangle.
    enum class VerticalOverflow { Truncate, Overflow };

    Text();

    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    const FontPtr& GetFont() const { return mFont; }
    void SetFont(FontPtr f) { mFont = std::move(f); }
    int FontSize() const { return mFontSize; }
    void SetFontSize(int size) { mFontSize = size < 1 ? 1 : size; }
    TextAnchor Alignment() const { return mAlignment; }
    void SetAlignment(TextAnchor a) { mAlignment = a; }
    HorizontalOverflow GetHorizontalOverflow() const { return mHorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow o) { mHorizontalOverflow = o; }
    VerticalOverflow GetVerticalOverflow() const { return mVerticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow o) { mVerticalOverflow = o; }
    bool SupportRichText() const { return mRichText; }
    void SetSupportRichText(bool v) { mRichText = v; }
    float LineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float v) { mLineSpacing = v; }

    // Screen pixels per canvas unit of this label's canvas.
    float PixelsPerUnit() const;
    // Width in pixels of `text` laid out with this label's settings (divide by PixelsPerUnit for units).
    float PreferredWidthOf(const std::string& text) const;
    // The layout settings in pixels for the current canvas scale.
    TextGenerator::Settings GenerationSettings() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Populate(Draw2D& draw, const Rect& screenRect, Color color, float scale, bool overrideColor) const override;

private:
    std::string mText;
    FontPtr mFont;
    int mFontSize = 14;
    TextAnchor mAlignment = TextAnchor::UpperLeft;
    HorizontalOverflow mHorizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow mVerticalOverflow = VerticalOverflow::Truncate;
    bool mRichText = true;
    float mLineSpacing = 1.0f;
};

} // namespace Quendra::UI
