#pragma once
// The property the JSON fuzzing checks on any input, shared by the fuzz target and the corpus regression test:
// reading never throws or crashes, and whatever reads as a record writes a text that reads back to the same text.
#include "platform/json/json.h"
#include "records/web/game_data.h"
#include "records/web/login_response.h"
#include "records/web/user_data.h"

#include <string>
#include <string_view>

namespace JsonFuzz {

// The first record type for which the text read but the record did not survive a write and a second read, or
// empty when every type behaved. parsed counts the types that accepted the text.
template <class... T>
std::string FirstUnstableRecord(std::string_view text, int& parsed) {
    std::string unstable;
    const auto check = [&]<class R>(const char* name) {
        if (!unstable.empty()) return;
        const auto first = Quendra::Json::Read<R>(text);
        if (!first.Ok()) return;
        ++parsed;
        const std::string written = Quendra::Json::Write(first.Value());
        const auto second = Quendra::Json::Read<R>(written);
        if (!second.Ok() || Quendra::Json::Write(second.Value()) != written) unstable = name;
    };
    (check.template operator()<T>(typeid(T).name()), ...);
    return unstable;
}

inline std::string CheckProfileRecords(std::string_view text, int& parsed) {
    return FirstUnstableRecord<QuendraService::UserData, QuendraService::LoginResponse, QuendraService::GameData>(
        text, parsed);
}

} // namespace JsonFuzz
