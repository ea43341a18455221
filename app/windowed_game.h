#pragma once

namespace Quendra {

class AppContext;

// The desktop front end: opens the window on the loading screen, which logs in (or plays offline with
// --offline) and goes on to the lobby; on a local match to play with --hotseat (an eight-ball hot-seat
// match) or --match-type/--game-type/--seed; or on the table showcase with --showcase, until it is
// closed. Options: --fullscreen, --frames N (quit after N frames), --screenshot FILE (write the last frame
// as PNG). Returns the exit code (3 when no window can be opened: there is no display), or -1 on
// "--headless" and "--help", which the caller handles. The game's engine is bound to `context`.
int RunWindowedGame(AppContext& context, int argc, char** argv);

} // namespace Quendra
