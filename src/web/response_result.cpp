#include "web/response_result.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include "platform/json/json.h"

namespace Quendra {

using QuendraService::ResponseCode;

namespace {

// A key of the envelope: the exact name first, else the first one equal ignoring letter case.
std::optional<JsonValue> FindKey(JsonValue object, std::string_view name) {
    if (auto exact = object.Find(name)) return exact;
    std::optional<JsonValue> found;
    object.ForEachMember([&](const std::string& key, JsonValue value) {
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            found = value;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace

bool ResponseResult::ReadEnvelope(std::string_view text, ResponseResult& result, std::string& error) {
    JsonDocument document;
    // The JSON layer's parse applies the size and nesting limits a reply from outside needs.
    if (!Json::Parse(text, JsonOptions{}, document, error)) return false;
    const JsonValue envelope = document.Root();
    if (!envelope.IsObject()) {
        error = std::string("the reply is not an object but ") + envelope.TypeName();
        return false;
    }
    const auto status = FindKey(envelope, "Status");
    if (!status || !status->IsNumberInteger()) {
        error = "the reply has no whole-number Status";
        return false;
    }
    const auto code = status->GetInt64();
    if (code < INT32_MIN || code > INT32_MAX || !EnumIsDefined(static_cast<ResponseCode>(code))) {
        error = "unknown Status " + std::to_string(code);
        return false;
    }
    result.Status = static_cast<ResponseCode>(code);
    // A reply without Data gives the reply type's default, as a JSON null reads.
    const auto data = FindKey(envelope, "Data");
    result.Data = data ? data->Dump() : std::string("null");
    return true;
}

} // namespace Quendra
