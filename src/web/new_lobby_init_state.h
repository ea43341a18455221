#pragma once

namespace Quendra {

// How the lobby is entered when the match scene hands back to it; read by the lobby on return.
enum class NewLobbyInitState : int {
    FirstTime = 0,
    Normal = 1,
    DuelFromIngame = 2,
    DuelFromLoading = 3,
    Challenge = 4,
    OfflineLobby = 5,
    // Back from a tournament match: the tournament panels of LobbyInitStateGameType reopen.
    ContinueRanked = 6,
    FromTutorial = 7,
    ChallengeFailed = 9,
    NewLobbyInitStateMax = 10,
};

} // namespace Quendra
