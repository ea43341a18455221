#pragma once
#include "platform/json/date_time.h"

#include <cstdint>
#include <string>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A tournament champion.
struct RankedChampionsData {
    std::string ImageUrl;
    std::string Name;
    std::string Surname;
    bool FlagShown = false;
    std::string Location;
    Quendra::DateTime LastChampionTime;
    std::string FBId;

    RankedChampionsData() = default;
    // Every member in declaration order.
    RankedChampionsData(std::string imageUrl, std::string name, std::string surname, bool flagShown,
                        std::string location, Quendra::DateTime lastChampionTime, std::string fbId);

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
