#pragma once
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A last played opponent of the interface.
struct LastPlayedData {
    std::string FbId;
    bool Won = false;

    LastPlayedData() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
