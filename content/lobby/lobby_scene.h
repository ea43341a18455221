#pragma once

namespace Quendra {

class LobbyManager;

// The scene "Lobby" (build index 1): the lobby controller, the top bar, every registered panel in one
// palette (a panel whose screens are not built yet opens as a titled empty page), the message box,
// and the match scenes the lobby loads.
struct LobbyScene {
    // Registers the lobby scene and the match scenes it starts.
    static void Register();
    // Builds the lobby into the active scene; returns its controller.
    static LobbyManager* Build();
};

} // namespace Quendra
