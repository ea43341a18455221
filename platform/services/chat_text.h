#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Quendra {

// Chat text from another player, made safe to keep and to show: what cannot be displayed or could open
// markup is dropped before any screen or store sees it.
struct ChatText {
    // The longest chat message in code points; longer texts are cut.
    static constexpr size_t MaxLength = 200;
    // Drops control characters (line breaks included), "<", ">" and malformed bytes, then keeps the first
    // `maxCodePoints` code points. Blanks stay, also at the end (they carry meaning on the wire).
    static std::string Clean(std::string_view text, size_t maxCodePoints = MaxLength);
};

} // namespace Quendra
