#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// One division of the rating ladder: the Elo range from MinElo (included) to MaxElo (excluded).
struct DivisionData {
    std::int32_t DivisionId = 0;
    std::string DivisionName;
    double MinElo = 0.0;
    double MaxElo = 0.0;

    DivisionData() = default;
    DivisionData(std::int32_t divisionId, std::string divisionName, double minElo, double maxElo)
        : DivisionId(divisionId), DivisionName(std::move(divisionName)), MinElo(minElo), MaxElo(maxElo) {}

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
