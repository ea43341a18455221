#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/font.h"
#include "platform/render/rect.h"
#include "platform/render/text_anchor.h"

namespace Quendra::UI {

// Lays out a Text's string (plain or rich) inside a rectangle: line breaks, word wrap, alignment,
// per-run colour and size. Works headless; drawing and preferred sizes both come from here.
class TextGenerator {
public:
    // What the layout depends on.
    struct Settings {
        FontPtr font;
        float fontSize = 14.0f;
        float lineSpacing = 1.0f;
        bool richText = true;
        bool wrap = true;      // wrap at the rectangle's width
        bool truncate = false; // drop lines that do not fit the rectangle's height
        TextAnchor alignment = TextAnchor::UpperLeft;
        Color color = Color::White();
    };

    // A stretch of one style placed on a line: pen position of its baseline start, in the rectangle's space.
    struct PlacedRun {
        std::string text;
        Color color;
        float size = 0.0f;
        float x = 0.0f;
        float baseline = 0.0f;
        float width = 0.0f;
    };

    // Lays `text` out in `area`; the runs' positions are absolute (same space as `area`).
    static std::vector<PlacedRun> Layout(std::string_view text, const Settings& settings, const Rect& area);
    // Width of the widest line without wrapping; 0 without a font.
    static float PreferredWidth(std::string_view text, const Settings& settings);
    // Height of all lines when wrapped at `width` (no wrapping when width <= 0).
    static float PreferredHeight(std::string_view text, const Settings& settings, float width);
};

} // namespace Quendra::UI
