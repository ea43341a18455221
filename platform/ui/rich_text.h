#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/color.h"

namespace Quendra::UI {

// Parses the markup a Text shows when rich text is on: <color=#RRGGBB[AA]> or <color=name>, <b>, <i>,
// <size=N>, each closed by its end tag, and <noparse>..</noparse> for literal text. Unknown or malformed tags are shown as plain text, as is an
// unmatched end tag, so user text can never hide itself.
class RichText {
public:
    // One stretch of text with the same style.
    struct Run {
        std::string text;
        std::optional<Color> color;
        bool bold = false;
        bool italic = false;
        int size = 0; // 0 = the component's font size
    };

    static std::vector<Run> Parse(std::string_view markup);
    // The visible characters only (what preferred width and caret positions count).
    static std::string StripTags(std::string_view markup);
    // Makes outside text safe to embed in rich text: shown as typed, never as markup.
    static std::string Escape(std::string_view plain);
};

} // namespace Quendra::UI
