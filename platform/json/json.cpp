#include "platform/json/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace Quendra {

namespace {

// Deepest nesting of arrays and objects, stopping early once past limit; brackets inside strings don't count.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            ++depth;
            deepest = std::max(deepest, depth);
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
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
    if (NestingDepth(text, options.MaxDepth) > options.MaxDepth) {
        error = "JSON nesting deeper than " + std::to_string(options.MaxDepth) + " levels";
        return false;
    }
    try {
        document.Raw() = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& exception) {
        // The parser's messages name the byte position and the reason (including ill-formed UTF-8).
        error = exception.what();
        return false;
    }
}

std::string Json::Dump(const JsonOutDocument& document) {
    return document.Raw().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace Quendra
