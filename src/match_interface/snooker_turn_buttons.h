#pragma once

namespace Quendra {

class IngameUIManager;

// Snooker's concede and skip-turn buttons, owned by the interface hub: when each shows, who may press it
// and what a press sends. Main thread only.
class SnookerTurnButtons {
public:
    explicit SnookerTurnButtons(IngameUIManager& hub) : mHub(hub) {}
    SnookerTurnButtons(const SnookerTurnButtons&) = delete;
    SnookerTurnButtons& operator=(const SnookerTurnButtons&) = delete;

    // Wires both buttons' presses.
    void Initialize();

    // Conceding became allowed: the button shows at once on a turn taken at this device, else at the
    // next such turn start.
    void EnableConcede();
    // Turn start: a pending concede shows now when the turn is a local one; interactivity follows it.
    void CheckConcedeButton(bool isCorrectTurn);
    // Whether the player at the table may use the concede button this turn: a local turn, and in a
    // hot-seat match only for the seat the rules let concede.
    bool ConcedeTurn(bool localTurn) const;
    // The concede button asks for confirmation; the confirmation concedes.
    void OnConcedeButtonClicked();
    // True concedes (ends the frame at once in a match without a peer, else tells the game server) and
    // takes the button away; false gives it back.
    void SendConcede(bool concedeActive);

    // Shows or hides the skip-turn button; a shown one calls attention 0.5 s later.
    void SetEnableSkip(bool enable);
    // The skip-turn button: skips the turn when the button is up; aiming comes back and the button hides.
    void OnSkipTurnButtonClicked();
    void SendSkipTurn();

    bool ConcedeShown() const { return mConcedeShown; }
    bool ConcedePending() const { return mConcedePending; }
    bool SkipShown() const { return mSkipShown; }

private:
    void SetConcedeButton(bool shown, bool interactive);

    IngameUIManager& mHub;
    bool mConcedeShown = false;
    bool mConcedePending = false;
    bool mSkipShown = false;
};

} // namespace Quendra
