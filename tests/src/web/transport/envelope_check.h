#pragma once
// The property the envelope fuzzing checks on any reply text, shared by the fuzz target and the corpus test:
// reading never throws or crashes, and an envelope that reads carries a known status and Data that is JSON
// text which, wrapped again, reads back to the same envelope.
#include "platform/json/json.h"
#include "web/response_result.h"

#include <string>
#include <string_view>

namespace EnvelopeFuzz {

// Empty when the text behaved, else what went wrong; read tells whether it was an envelope.
inline std::string CheckEnvelope(std::string_view text, bool& read) {
    Quendra::ResponseResult result;
    std::string error;
    read = Quendra::ResponseResult::ReadEnvelope(text, result, error);
    if (!read) return error.empty() ? "rejected without a reason" : std::string();
    if (!Quendra::EnumIsDefined(result.Status)) return "accepted an unknown status";
    Quendra::JsonDocument data;
    if (!Quendra::Json::Parse(result.Data, Quendra::JsonOptions{}, data, error)) return "Data is not JSON: " + error;
    const std::string again =
        "{\"Status\":" + std::to_string(static_cast<int>(result.Status)) + ",\"Data\":" + result.Data + "}";
    Quendra::ResponseResult second;
    if (!Quendra::ResponseResult::ReadEnvelope(again, second, error))
        return "the rewrapped envelope did not read: " + error;
    if (second.Status != result.Status || second.Data != result.Data) return "the rewrapped envelope read differently";
    return {};
}

} // namespace EnvelopeFuzz
