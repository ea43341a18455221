#pragma once
#include <string>
#include <string_view>

namespace QuendraNetwork {

// Turns a failed Pack or Unpack into its error text and writes it to the log as an error, so bad
// peer input is visible even where the caller only drops the record. Any thread.
class WireFailure {
public:
    // Where the lines go. The records sit below the game's log, which installs itself here; until then
    // lines go to the process console.
    using Reporter = void (*)(std::string_view line);

    WireFailure() = delete;

    // "<record>: <what>: <reason>", logged once.
    static std::string Report(std::string_view recordName, std::string_view what, const std::string& reason);
    // Replaces the reporter (nullptr restores the console); returns the previous one.
    static Reporter SetReporter(Reporter reporter);
};

} // namespace QuendraNetwork
