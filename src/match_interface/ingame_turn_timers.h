#pragma once

namespace Quendra {

class IngameUIManager;

// The two player panels' turn timers, owned by the interface hub: which one runs, with the first turn's
// bonus, the pauses of a dropped link, the menu's hold and the warning passed to the turn banners.
// Main thread only.
class IngameTurnTimers {
public:
    explicit IngameTurnTimers(IngameUIManager& hub) : mHub(hub) {}
    IngameTurnTimers(const IngameTurnTimers&) = delete;
    IngameTurnTimers& operator=(const IngameTurnTimers&) = delete;

    // Stops both timers, then starts this client's (left) or the opponent's (right); the first turn adds
    // the break bonus and tells this client so.
    void Start(bool thisClient);
    void Stop();
    void Pause();
    void Resume();
    // Holds both turn timers while the menu is open, in a match with no server only.
    void Hold(bool held);
    // Passes the warning state of a side's timer to that side's turn indicator (0 left, else right).
    void SetPanic(bool panic, int side);

private:
    IngameUIManager& mHub;
};

} // namespace Quendra
