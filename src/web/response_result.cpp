#include "web/response_result.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include "platform/json/json.h"

namespace Quendra {

using QuendraService::ResponseCode;

namespace {

// A key of the envelope: the exact name first, else the first one equal ignoring letter case.
nlohmann::json::const_iterator FindKey(const nlohmann::json& object, std::string_view name) {
    if (auto exact = object.find(name); exact != object.end()) return exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return it;
    }
    return object.end();
}

} // namespace

bool ResponseResult::ReadEnvelope(std::string_view text, ResponseResult& result, std::string& error) {
    nlohmann::json envelope;
    // The JSON layer's parse applies the size and nesting limits a reply from outside needs.
    if (!Json::Parse(text, JsonOptions{}, envelope, error)) return false;
    if (!envelope.is_object()) {
        error = std::string("the reply is not an object but ") + envelope.type_name();
        return false;
    }
    const auto status = FindKey(envelope, "Status");
    if (status == envelope.end() || !status->is_number_integer()) {
        error = "the reply has no whole-number Status";
        return false;
    }
    const auto code = status->get<std::int64_t>();
    if (code < INT32_MIN || code > INT32_MAX || !EnumIsDefined(static_cast<ResponseCode>(code))) {
        error = "unknown Status " + std::to_string(code);
        return false;
    }
    result.Status = static_cast<ResponseCode>(code);
    // A reply without Data gives the reply type's default, as a JSON null reads.
    const auto data = FindKey(envelope, "Data");
    result.Data = data == envelope.end() ? std::string("null") : data->dump();
    return true;
}

} // namespace Quendra
