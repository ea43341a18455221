/*
 * Asks the player manager whose turn it is; false without one.
 */
#include "match/v2_match_view.h"

#include "match/v2_player_manager.h"

namespace Quendra {

bool V2MatchView::IsMyTurn() const {
    const V2PlayerManager* players = Players();
    return players && players->IsItMyTurn();
}

} // namespace Quendra
