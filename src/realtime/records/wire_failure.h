#pragma once
#include <string>
#include <string_view>

namespace QuendraNetwork {

// Turns a failed Pack or Unpack into its error text and writes it to the log as an error, so bad
// peer input is visible even where the caller only drops the record. Any thread.
class WireFailure {
public:
    WireFailure() = delete;

    // "<record>: <what>: <reason>", logged once.
    static std::string Report(std::string_view recordName, std::string_view what, const std::string& reason);
};

} // namespace QuendraNetwork
