#pragma once

namespace Quendra {

class V2KorvelGameManager;

// The developer switch's match tools: the in-match harness with its shortcuts (0 the room tour, 7 the cue,
// 8 the interface, 9 full screen, left Alt the free camera, Z/X/C the picture quality) and the free
// camera the harness switches to, made where the match's camera was. Never made in the player's game.
struct DeveloperMatchTools {
    // Gives the match in the scene its tools unless it has them; false when there is no match or no
    // camera manager yet. Safe to call every frame: a reloaded match scene gets its own.
    static bool AttachIfMissing();
    static bool Attach(V2KorvelGameManager& gm);
};

} // namespace Quendra
