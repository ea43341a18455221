/*
 * Tells the player about a dropped, returning or ended link through the hub's message box and
 * centre messages, and pauses or resumes the turn timers with it. OpenProblemWindow starts the
 * sequence; Reconnected ends it after a short wait, while CantReconnect and the disconnect button
 * lead to the session-over notice. The timed steps are routines started on the hub. The flag
 * mWindowVisible ties them together, because it decides whether the next problem report builds a
 * new box.
 */
#include "match_interface/ingame_connection_dialogs.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "platform/engine/wait.h"
#include "realtime/v2_multi_session_client.h"

namespace Quendra {

namespace {
std::string L(const char* key) { return Localization::Localize(key); }

// The session is reached through the match view, so callers get null when there is no view and
// must skip the session calls.
V2MultiSessionClient* SessionOf(const IngameUIManager& hub) {
    const V2MatchView* gm = hub.GameManager.Get();
    return gm ? gm->Session() : nullptr;
}
} // namespace

void IngameConnectionDialogs::OpenProblemWindow(bool thisPlayer) {
    // A link that drops again within the 1.5 s after a return still has the old routine waiting;
    // left running, it would close the new box and resume the timers.
    if (mReconnectedRoutine.IsRunning()) mHub.StopCoroutine(mReconnectedRoutine);
    mReconnectedRoutine = {};
    // Repeated reports about the same side leave the box alone, so a player who already pressed
    // reconnect does not get the choice again. A report about the other side replaces the content.
    if (!mWindowVisible || thisPlayer != mProblemMine) {
        IngameMessageBox* box = mHub.MessageBox.Get();
        mProblemMine = thisPlayer;
        if (thisPlayer) {
            if (box)
                box->SetupConfirmMessageBox(
                    true, L("ID_ConnectionProblem"), L("ID_ReconnectPlayer"), [this] { OnReconnectButtonPressed(); },
                    [this] { OnDisconnectButtonPressed(); }, ButtonType::Yellow, ButtonType::Blue, L("ID_Reconnect"),
                    L("ID_Disconnect"), false, false);
            mReconnectChoicePending = true;
        } else if (box) {
            // The opponent's rejoin window as the player is told it.
            box->ShowBlockingMessageBox(L("ID_ConnectionProblem"),
                                        Localization::Format(L("ID_ReconnectOpponent"), {"45", "1"}));
        }
    }
    mHub.PauseTimer();
    mWindowVisible = true;
}

void IngameConnectionDialogs::OnReconnectButtonPressed() {
    // Only the choice ends here. mWindowVisible stays set, and the box keeps a disconnect button
    // so that the player can still give up while reconnecting runs.
    mReconnectChoicePending = false;
    if (V2MultiSessionClient* session = SessionOf(mHub)) session->EnableReconnect();
    if (IngameMessageBox* box = mHub.MessageBox.Get())
        box->UpdateMessageBox(
            L("ID_ConnectionProblem"), L("ID_ReconnectingTryPlayer"), [this] { OnDisconnectButtonPressed(); },
            L("ID_Disconnect"));
}

void IngameConnectionDialogs::OnDisconnectButtonPressed() {
    mReconnectChoicePending = false;
    // Hidden before NotifySessionOver, which may fill the same box with its own notice; hiding it
    // afterwards would take that notice away.
    if (IngameMessageBox* box = mHub.MessageBox.Get()) box->Hide();
    NotifySessionOver();
    // Without a session there is nobody to tell, yet the return to the lobby below still happens.
    if (V2MultiSessionClient* session = SessionOf(mHub)) {
        session->DisableReconnect();
        session->SendDisconnectToBackend(V2MultiSessionClient::DisconnectType::ReconnectExit);
        session->Leave();
    }
    Logger::Log("The player left the live match after a connection problem");
    mHub.DirectReturnToLobby();
}

void IngameConnectionDialogs::CantReconnect() { mHub.StartCoroutine(CantReconnectRoutine()); }

Routine IngameConnectionDialogs::CantReconnectRoutine() {
    mReconnectChoicePending = false;
    if (IngameMessageBox* box = mHub.MessageBox.Get()) {
        if (box->IsShown()) box->UpdateMessageBox("", L("ID_CantReconnectToServer"));
        else box->ShowBlockingMessageBox("", L("ID_CantReconnectToServer"));
    }
    co_await Wait::Seconds(3.0f);
    // Cleared only after the wait: if the problem window was up, further reports about the same
    // side during the 3 s do not replace this notice.
    mWindowVisible = false;
    NotifySessionOver();
}

void IngameConnectionDialogs::Reconnected(bool thisPlayer, int reconnectLeft) {
    // A second return within the wait starts over, so the newest text gets its full 1.5 s and only
    // one routine closes the box.
    if (mReconnectedRoutine.IsRunning()) mHub.StopCoroutine(mReconnectedRoutine);
    mReconnectedRoutine = mHub.StartCoroutine(ReconnectedRoutine(thisPlayer, reconnectLeft));
}

Routine IngameConnectionDialogs::ReconnectedRoutine(bool thisPlayer, int reconnectLeft) {
    std::string description;
    if (thisPlayer) {
        mHub.SetInfoMessage(L("ID_ReconnectedToServer"), "", 3.0f);
        // The player's own last chance gets a text without a number; with 2 chances left, the
        // other text is formatted with "2". The opponent's text carries the number even at 0.
        description = reconnectLeft == 0 ? L("ID_NoMoreReconnectionLeft")
                                         : Localization::Format(L("ID_ReconnectedToServerThisPlayer"),
                                                                {std::to_string(reconnectLeft)});
    } else {
        mHub.SetInfoMessage(L("ID_OpponentReconnectedToServer"), "", 3.0f);
        description = Localization::Format(L("ID_ReconnectedToServerOtherPlayer"), {std::to_string(reconnectLeft)});
    }
    mReconnectChoicePending = false;
    if (IngameMessageBox* box = mHub.MessageBox.Get()) {
        if (box->IsShown()) box->UpdateMessageBox("", description);
        else box->ShowBlockingMessageBox("", description);
    }
    // Cleared while the box is still on screen, so a new drop during the wait passes the test in
    // OpenProblemWindow and builds its own box.
    mWindowVisible = false;
    co_await Wait::Seconds(1.5f);
    CloseReconnectWindow();
    mHub.ResumeTimer();
}

void IngameConnectionDialogs::CloseReconnectWindow() {
    if (IngameMessageBox* box = mHub.MessageBox.Get(); box && box->IsShown()) box->Hide();
    mWindowVisible = false;
}

// Shared ending of the three Notify methods, which differ only in their texts. The centre messages
// go out in either case; a visible result panel then loses its rematch button and no box opens
// over it.
void IngameConnectionDialogs::SessionOverNotice(const std::string& title, const std::string& centreText,
                                                const std::string& boxText) {
    mHub.SetInfoMessageNoWait(title, centreText, 2.0f, false);
    mHub.SetInfoMessage(L("ID_MayReturnLobby"), "", -1.0f);
    mReconnectChoicePending = false;
    if (Quendra::MatchResultPanel* panel = mHub.MatchResultPanel.Get(); panel && panel->IsVisible()) {
        panel->HideRematchButton();
        return;
    }
    if (IngameMessageBox* box = mHub.MessageBox.Get())
        box->SetupInfoMessageBox(
            title, boxText, [this] { mHub.DirectReturnToLobby(); }, ButtonType::Yellow, L("ID_Ok"), true, false, false);
}

void IngameConnectionDialogs::NotifySessionOver() {
    SessionOverNotice(L("ID_SessionOver"), L("ID_MayReturnLobby"), L("ID_MayReturnLobby"));
}

void IngameConnectionDialogs::NotifyReconnectionChancesLeft() {
    SessionOverNotice(L("ID_SessionOver"), L("ID_NoMoreReconnectionLeft"),
                      L("ID_NoMoreReconnectionLeft") + "\n" + L("ID_MayReturnLobby"));
}

void IngameConnectionDialogs::NotifyCantConnect() {
    SessionOverNotice(L("ID_Cant_Connect_Server"), L("ID_MayReturnLobby"), L("ID_MayReturnLobby"));
}

void IngameConnectionDialogs::ShowOpponentTimeout(bool offerNewOpponent) {
    IngameMessageBox* box = mHub.MessageBox.Get();
    if (!box) return;
    // The button actions run long after this call, so they keep a Ref and look the hub up at the
    // click; if Get returns null, the click does nothing.
    Ref<IngameUIManager> self(&mHub);
    auto toLobby = [self] {
        if (IngameUIManager* u = self.Get()) u->DirectReturnToLobby();
    };
    // In the two-button box the first action belongs to the lobby button and the second to the new
    // opponent, which restarts the game against the computer. Without the offer only the lobby
    // action remains.
    if (offerNewOpponent) {
        box->SetupConfirmMessageBox(
            false, L("ID_SessionTimeout"), L("ID_OpponentNotShowup"), toLobby,
            [self] {
                IngameUIManager* u = self.Get();
                if (V2MatchView* gm = u ? u->GameManager.Get() : nullptr)
                    gm->Commands().RestartGameAsVersusAI(true, false);
            },
            ButtonType::Blue, ButtonType::Yellow, L("ID_ReturnToLobby"), L("ID_NewOpponent"), true, false);
    } else {
        box->SetupInfoMessageBox(L("ID_SessionTimeout"), L("ID_OpponentNotShowupNew"), toLobby, ButtonType::Yellow,
                                 L("ID_Ok"), true, false, false);
    }
}

// Resets the flags only; the box is not hidden here. mProblemMine may keep its old value, because
// OpenProblemWindow compares it only while the window counts as visible.
void IngameConnectionDialogs::ForgetWindow() {
    mWindowVisible = false;
    mReconnectChoicePending = false;
}

} // namespace Quendra
