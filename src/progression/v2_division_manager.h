#pragma once
#include "frame/core/korvel_behaviour.h"

#include <optional>
#include <vector>

namespace QuendraService {
struct DivisionData;
}

namespace Quendra {

// The one place that turns a player's Elo into a division of the server's list. Main thread.
class V2DivisionManager : public KorvelBehaviour {
  public:
    // The first division of the list with MinElo <= elo < MaxElo; none for a missing or empty list, an
    // Elo in no range or a NaN Elo. The result points into the list.
    static const QuendraService::DivisionData*
    GetDivisionDataFromElo(const std::optional<std::vector<QuendraService::DivisionData>>& divisions,
                           double elo);
};

} // namespace Quendra
