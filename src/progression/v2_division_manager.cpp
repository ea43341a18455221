/*
 * Looks up division emblems by number or by name, and divisions by Elo; a lookup that finds
 * nothing gives null or the first emblem.
 */
#include "progression/v2_division_manager.h"

#include <algorithm>
#include <cctype>

#include "frame/log/logger.h"
#include "records/web/division_data.h"

namespace Quendra {

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        // tolower is undefined for negative char values, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    // An empty part in an empty text is found at end(), so that match needs its own test.
    return found != text.end() || part.empty();
}

} // namespace

SpritePtr V2DivisionManager::GetDivisionSprite(int divisionIndex) const {
    if (divisionIndex < 1 || divisionIndex > static_cast<int>(DivisionSprites.size())) {
        Logger::LogError("V2DivisionManager: no emblem for division " + std::to_string(divisionIndex));
        return nullptr;
    }
    // With 5 emblems, id 5 reads position 4.
    return DivisionSprites[static_cast<std::size_t>(divisionIndex - 1)];
}

SpritePtr V2DivisionManager::GetDivisionSprite(std::string_view divisionName) const {
    if (DivisionSprites.empty()) return nullptr;
    const std::size_t count = std::min(DivisionSprites.size(), DivisionNamesInOrder.size());
    // The first match wins: "Gold" listed before "Gold Elite" also takes the text "Gold Elite".
    for (std::size_t k = 0; k < count; ++k)
        if (ContainsIgnoringCase(divisionName, DivisionNamesInOrder[k])) return DivisionSprites[k];
    return DivisionSprites.front();
}

const QuendraService::DivisionData* V2DivisionManager::GetDivisionDataFromElo(
    const std::optional<std::vector<QuendraService::DivisionData>>& divisions, double elo) {
    if (!divisions) return nullptr;
    // MaxElo is exclusive: with ranges 0 to 1000 and 1000 to 1200, Elo 1000 falls in the second.
    for (const auto& division : *divisions)
        if (division.MinElo <= elo && elo < division.MaxElo) return &division;
    return nullptr;
}

} // namespace Quendra
