#include "progression/v2_division_manager.h"

#include "web/records/division_data.h"

namespace Quendra {

const QuendraService::DivisionData* V2DivisionManager::GetDivisionDataFromElo(
    const std::optional<std::vector<QuendraService::DivisionData>>& divisions, double elo) {
    if (!divisions) return nullptr;
    for (const auto& division : *divisions)
        if (division.MinElo <= elo && elo < division.MaxElo) return &division;
    return nullptr;
}

} // namespace Quendra
