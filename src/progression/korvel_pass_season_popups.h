#pragma once
#include <optional>

namespace Quendra {

class LobbyManager;

// When the lobby announces a season: the season-start popup the first time a returning player's lobby meets a
// new season, and before it the promise of the pass to a player who owned the previous season's pass. A
// player's first lobby only records the season (the guided tour introduces the pass). The season last
// announced and whether the player owned its pass are kept in the stored settings.
struct KorvelPassSeasonPopups {
    static constexpr const char* SeenSeasonKey = "KorvelPassAnnouncedSeason";
    static constexpr const char* SeenSeasonOwnerKey = "KorvelPassAnnouncedSeasonOwner";

    struct Decision {
        bool SeasonStart = false;
        bool Promise = false;
    };
    // The popups for the current season, given the season announced last (none: never) and whether the
    // player owned its pass.
    static Decision Decide(std::optional<int> announcedSeason, bool ownedAnnouncedPass, int currentSeason);
    // Queues what Decide asks for the logged-in player and remembers the season as announced.
    static void QueueForCurrentSeason(LobbyManager& lobby);
};

} // namespace Quendra
