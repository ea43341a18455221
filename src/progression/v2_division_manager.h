#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/render/sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuendraService {
struct DivisionData;
}

namespace Quendra {

// The one place that turns a division into its emblem and a player's Elo into a division of the server's
// list. The emblems and their names are set with the scene object. Main thread.
class V2DivisionManager : public KorvelBehaviour {
public:
    // The emblems in division order; position 0 is the lowest division.
    std::vector<SpritePtr> DivisionSprites;
    // The division names as the server spells them, in the same order.
    std::vector<std::string> DivisionNamesInOrder;

    // The emblem of a division id (counted from 1); none for an id outside 1..the number of emblems.
    SpritePtr GetDivisionSprite(int divisionIndex) const;
    // The emblem of the first listed name the text contains, ignoring case; the first emblem when none does.
    SpritePtr GetDivisionSprite(std::string_view divisionName) const;
    // The first division of the list with MinElo <= elo < MaxElo; none for a missing or empty list, an
    // Elo in no range or a NaN Elo. The result points into the list.
    static const QuendraService::DivisionData* GetDivisionDataFromElo(
        const std::optional<std::vector<QuendraService::DivisionData>>& divisions, double elo);
};

} // namespace Quendra
