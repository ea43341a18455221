#pragma once
#include "platform/json/json.h"

#include <functional>
#include <string>
#include <string_view>

// One golden JSON text of a record type: reading it and writing the record again must give the same text.
struct GoldenRecord {
    const char* Name;
    std::function<std::string(std::string_view, std::string&)> RoundTrip;
    std::string Json;
};

template <class T>
GoldenRecord Golden(const char* name, std::string json) {
    return {name,
            [](std::string_view text, std::string& error) {
                const auto read = Quendra::Json::Read<T>(text);
                if (!read.Ok()) {
                    error = read.Error();
                    return std::string();
                }
                return Quendra::Json::Write(read.Value());
            },
            std::move(json)};
}
