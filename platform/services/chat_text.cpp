#include "platform/services/chat_text.h"

#include "platform/core/utf8.h"

namespace Quendra {

std::string ChatText::Clean(std::string_view text, size_t maxCodePoints) {
    std::string clean;
    clean.reserve(text.size());
    size_t kept = 0;
    for (size_t pos = 0; pos < text.size() && kept < maxCodePoints;) {
        size_t length = 1;
        const char32_t c = Utf8::Decode(text, pos, length);
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
        const bool markup = c == '<' || c == '>';
        if (!control && !markup && c != 0xFFFD) {
            clean.append(text.substr(pos, length));
            ++kept;
        }
        pos += length;
    }
    return clean;
}

} // namespace Quendra
