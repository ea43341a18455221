#pragma once
#include <string>
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"

namespace Quendra {

class IngameUIManager;

// The dialogs of the live link, owned by the interface hub: what the player is told when a link drops,
// while it comes back, when the opponent never showed and when the session is over. It keeps whether the
// connection box is up, whose link it is about and whether this player's reconnect choice is open; its
// waits run on the hub. Main thread only.
class IngameConnectionDialogs {
public:
    explicit IngameConnectionDialogs(IngameUIManager& hub) : mHub(hub) {}
    IngameConnectionDialogs(const IngameConnectionDialogs&) = delete;
    IngameConnectionDialogs& operator=(const IngameConnectionDialogs&) = delete;

    // The local link dropped with chances left (thisPlayer) or the opponent's did: a reconnect / disconnect
    // choice, or a blocking notice; both turn timers pause.
    void OpenProblemWindow(bool thisPlayer);
    // The two buttons of this player's choice.
    void OnReconnectButtonPressed();
    void OnDisconnectButtonPressed();
    // Reconnecting failed or was refused: a notice for 3 s, then the session is over.
    void CantReconnect();
    // A player is back: a notice for 1.5 s, then the box closes and the timers resume.
    void Reconnected(bool thisPlayer, int reconnectLeft);
    void CloseReconnectWindow();
    // The link ended for good: centre messages and a box back to the lobby (only the rematch button goes
    // when the result panel shows).
    void NotifySessionOver();
    void NotifyReconnectionChancesLeft();
    // The game server did not answer the dial.
    void NotifyCantConnect();
    // The opponent never showed: back to the lobby, or a new computer opponent when offered.
    void ShowOpponentTimeout(bool offerNewOpponent);
    // The result panel took the screen: the connection box is gone.
    void ForgetWindow();

    bool IsWindowVisible() const { return mWindowVisible; }
    bool IsProblemMine() const { return mProblemMine; }
    bool IsReconnectChoicePending() const { return mReconnectChoicePending; }

private:
    Routine CantReconnectRoutine();
    Routine ReconnectedRoutine(bool thisPlayer, int reconnectLeft);
    void SessionOverNotice(const std::string& title, const std::string& centreText, const std::string& boxText);

    IngameUIManager& mHub;
    Coroutine mReconnectedRoutine;
    bool mWindowVisible = false;
    bool mProblemMine = false;
    bool mReconnectChoicePending = false;
};

} // namespace Quendra
