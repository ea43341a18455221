#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "platform/json/json.h"

namespace Quendra {

// A feature's rules from a JSON file of the service's content; a missing or unreadable file is reported on
// standard error and gives the rules' defaults (`what` names what is then missing).
template <class T>
T ReadContentRecord(const std::filesystem::path& file, const char* what) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "quendra_server: no content at %s; %s\n", file.string().c_str(), what);
        return T{};
    }
    auto read = Json::Read<T>(text.str());
    if (!read.Ok()) {
        std::fprintf(stderr, "quendra_server: %s unreadable (%s); %s\n", file.string().c_str(), read.Error().c_str(),
                     what);
        return T{};
    }
    return read.Value();
}

} // namespace Quendra
