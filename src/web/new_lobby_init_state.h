#pragma once

namespace Quendra {

// How the lobby is entered when the match scene hands back to it; read by the lobby on return.
enum class NewLobbyInitState : int {
    FirstTime = 0,
    Normal = 1,
    Challenge = 4,
    FromTutorial = 7,
    ChallengeFailed = 9,
};

} // namespace Quendra
