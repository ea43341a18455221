#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quendra {

// Reads configuration texts of "key = value" lines into a map. Lines are trimmed; empty lines and lines
// starting "//" are skipped; the key ends at the first '=' (so values may hold '='). Keys are case-sensitive.
class QuickConfig {
public:
    QuickConfig() = default;
    // Reads the file at the path (see ReadConfigFile).
    explicit QuickConfig(const std::string& configFilePath);

    // Adds the entries of a text. A line without '=' (or without a key) and a repeated key are logged
    // as errors and skipped; the first value of a key stays.
    void ReadConfigFromText(std::string_view configText);
    // Adds the entries of a file; a missing file, a line without '=' or a repeated key ends the reading
    // with a logged error, keeping the entries read before it.
    void ReadConfigFile(const std::string& configFilePath);
    // The value of the key; nullopt (not an empty text) when the key is absent.
    std::optional<std::string> GetConfig(std::string_view configKey) const;

private:
    // Adds one line; false with a reason when the line is not an entry or repeats a key.
    bool AddLine(std::string_view line, std::string& error);

    std::map<std::string, std::string, std::less<>> mConfig;
};

} // namespace Quendra
