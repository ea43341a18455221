/*
 * Parses configuration lines into one map that GetConfig searches. The text reader and the file
 * reader both drop a leading byte-order mark, number their lines from 1 and pass each to AddLine,
 * which alone decides what is an entry and hands back a reason for the caller to log. Successive
 * reads add to the same map, so a key from an earlier read makes a later one a repeat.
 */
#include "platform/core/quick_config.h"

#include "platform/core/console.h"

#include <fstream>

namespace Quendra {
namespace {
constexpr std::string_view kSpace = " \t\r\n\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    // Blank text must leave here, since substr with npos as its start would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// An editor's byte-order mark would otherwise become part of the first key.
std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? text.substr(kByteOrderMark.size()) : text;
}

void LogFailure(std::string_view source, std::string_view error) {
    Console::Error("EXCEPTION: QuickConfig: " + std::string(source) + ": " + std::string(error));
}
} // namespace

QuickConfig::QuickConfig(const std::string& configFilePath) { ReadConfigFile(configFilePath); }

bool QuickConfig::AddLine(std::string_view rawLine, std::string& error) {
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.substr(0, 2) == "//") return true;
    const size_t equals = line.find('=');
    // A missing '=' and an empty name, as in "=5", both give an empty key, so one check below
    // rejects both.
    const std::string_view key = equals == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, equals));
    // The line itself is not echoed: it may hold a key or a salt.
    if (key.empty()) {
        error = "not a key=value line";
        return false;
    }
    if (mConfig.find(key) != mConfig.end()) {
        error = "repeated key \"" + std::string(key) + "\"";
        return false;
    }
    // "a=" stores an empty value: equals + 1 is then the line's length, which substr still
    // accepts.
    mConfig.emplace(key, Trim(line.substr(equals + 1)));
    return true;
}

void QuickConfig::ReadConfigFromText(std::string_view configText) {
    std::string_view rest = WithoutByteOrderMark(configText);
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        const size_t end = rest.find('\n');
        std::string error;
        if (!AddLine(rest.substr(0, end), error)) LogFailure("line " + std::to_string(lineNumber), error);
        // On the last line end is npos, and end + 1 would wrap to 0 and read the same text
        // forever.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
}

void QuickConfig::ReadConfigFile(const std::string& configFilePath) {
    // Binary mode may leave a '\r' at the end of a line; Trim removes it.
    std::ifstream file(configFilePath, std::ios::binary);
    if (!file) {
        LogFailure(configFilePath, "cannot open the file");
        return;
    }
    std::string line;
    for (int lineNumber = 1; std::getline(file, line); ++lineNumber) {
        std::string error;
        if (!AddLine(lineNumber == 1 ? WithoutByteOrderMark(line) : std::string_view(line), error)) {
            LogFailure(configFilePath + " line " + std::to_string(lineNumber), error);
            return;
        }
    }
}

std::optional<std::string> QuickConfig::GetConfig(std::string_view configKey) const {
    const auto it = mConfig.find(configKey);
    if (it == mConfig.end()) return std::nullopt;
    return it->second;
}

} // namespace Quendra
