#pragma once
// Type-erased JSON round trips of one record type, so one table of texts can check many record types.
#include "platform/json/json.h"

#include <string>
#include <string_view>

namespace QuendraTest {

// What the JSON layer makes of a record type: its written default, what "{}" reads as, and a text read then
// written again. A failed read gives "read failed: " and the error, which no golden text equals.
struct RecordProbe {
    std::string (*WriteDefault)();
    std::string (*ReadEmptyObject)();
    std::string (*RoundTrip)(std::string_view text);
};

template <class T>
std::string RoundTripText(std::string_view text) {
    auto read = Quendra::Json::Read<T>(text);
    if (!read) return "read failed: " + read.Error();
    return Quendra::Json::Write(read.Value());
}

template <class T>
struct Probe {
    static RecordProbe Get() {
        return {[] { return Quendra::Json::Write(T{}); }, [] { return RoundTripText<T>("{}"); }, &RoundTripText<T>};
    }
};

} // namespace QuendraTest
