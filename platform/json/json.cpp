#include "platform/json/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <charconv>
#include <cstdlib>

namespace Quendra {

namespace {

// One pass before the parser, refusing what would make it slow or large before it fails anyway: nesting
// deeper than maxDepth, a number of more than kMaxNumberChars characters, a raw control character inside a
// text, a text left open. (The parser would copy such a token whole into its token buffer and message.)
constexpr std::size_t kMaxNumberChars = 64;

std::string PreScan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    std::size_t numberRun = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            else if (static_cast<unsigned char>(c) < 0x20)
                return "a control character inside a JSON text at byte " + std::to_string(i);
            continue;
        }
        if (std::string_view("0123456789+-.eE").find(c) != std::string_view::npos) {
            if (++numberRun > kMaxNumberChars)
                return "a JSON number longer than " + std::to_string(kMaxNumberChars) + " characters";
            continue;
        }
        numberRun = 0;
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return "JSON nesting deeper than " + std::to_string(maxDepth) + " levels";
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    if (inString) return "a JSON text that is never closed";
    return {};
}

} // namespace

double JsonFloatAsDouble(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc{}) return static_cast<double>(value);
    return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

bool Json::Parse(std::string_view text, const JsonOptions& options, JsonDocument& document, std::string& error) {
    if (text.size() > options.MaxInputBytes) {
        error = "JSON text of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
                std::to_string(options.MaxInputBytes);
        return false;
    }
    if (error = PreScan(text, options.MaxDepth); !error.empty()) return false;
    try {
        document.Raw() = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& exception) {
        // The parser's messages name the byte position and the reason (including ill-formed UTF-8); the text
        // it last read is dropped, as it may be part of a secret.
        error = exception.what();
        if (const auto lastRead = error.find("; last read:"); lastRead != std::string::npos) error.resize(lastRead);
        if (error.size() > 240) error.resize(240);
        return false;
    }
}

std::string Json::Dump(const JsonOutDocument& document) {
    return document.Raw().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace Quendra
