// The hub's dialogs of the live link: what the player is told when a link drops, while it comes back,
// and when the session is over.
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "platform/engine/wait.h"
#include "realtime/v2_multi_session_client.h"

namespace Quendra {

namespace {
std::string L(const char* key) { return Localization::Localize(key); }

V2MultiSessionClient* SessionOf(const IngameUIManager& hub) {
    const V2MatchView* gm = hub.GameManager.Get();
    return gm ? gm->Session() : nullptr;
}
} // namespace

void IngameUIManager::OpenConnectionProblemWindow(bool thisPlayer) {
    if (mReconnectedRoutine.IsRunning()) StopCoroutine(mReconnectedRoutine);
    mReconnectedRoutine = {};
    if (!IsConnectionProblemWindowVisible || thisPlayer != IsConnectionProblemMine) {
        IngameMessageBox* box = MessageBox.Get();
        IsConnectionProblemMine = thisPlayer;
        if (thisPlayer) {
            if (box)
                box->SetupConfirmMessageBox(
                    true, L("ID_ConnectionProblem"), L("ID_ReconnectPlayer"), [this] { OnReconnectButtonPressed(); },
                    [this] { OnDisconnectButtonPressed(); }, ButtonType::Yellow, ButtonType::Blue, L("ID_Reconnect"),
                    L("ID_Disconnect"), false, false);
            mIsReconnectChoicePending = true;
        } else if (box) {
            // The opponent's rejoin window as the player is told it.
            box->ShowBlockingMessageBox(L("ID_ConnectionProblem"),
                                        Localization::Format(L("ID_ReconnectOpponent"), {"45", "1"}));
        }
    }
    PauseTimer();
    IsConnectionProblemWindowVisible = true;
}

void IngameUIManager::OnReconnectButtonPressed() {
    mIsReconnectChoicePending = false;
    if (V2MultiSessionClient* session = SessionOf(*this)) session->EnableReconnect();
    if (IngameMessageBox* box = MessageBox.Get())
        box->UpdateMessageBox(
            L("ID_ConnectionProblem"), L("ID_ReconnectingTryPlayer"), [this] { OnDisconnectButtonPressed(); },
            L("ID_Disconnect"));
}

void IngameUIManager::OnDisconnectButtonPressed() {
    mIsReconnectChoicePending = false;
    if (IngameMessageBox* box = MessageBox.Get()) box->Hide();
    NotifySessionOver();
    if (V2MultiSessionClient* session = SessionOf(*this)) {
        session->DisableReconnect();
        session->SendDisconnectToBackend(V2MultiSessionClient::DisconnectType::ReconnectExit);
        session->Leave();
    }
    Logger::Log("The player left the live match after a connection problem");
    DirectReturnToLobby();
}

void IngameUIManager::CantReconnect() { StartCoroutine(CantReconnectRoutine()); }

Routine IngameUIManager::CantReconnectRoutine() {
    mIsReconnectChoicePending = false;
    if (IngameMessageBox* box = MessageBox.Get()) {
        if (box->IsShown()) box->UpdateMessageBox("", L("ID_CantReconnectToServer"));
        else box->ShowBlockingMessageBox("", L("ID_CantReconnectToServer"));
    }
    co_await Wait::Seconds(3.0f);
    IsConnectionProblemWindowVisible = false;
    NotifySessionOver();
}

void IngameUIManager::Reconnected(bool thisPlayer, int reconnectLeft) {
    if (mReconnectedRoutine.IsRunning()) StopCoroutine(mReconnectedRoutine);
    mReconnectedRoutine = StartCoroutine(ReconnectedRoutine(thisPlayer, reconnectLeft));
}

Routine IngameUIManager::ReconnectedRoutine(bool thisPlayer, int reconnectLeft) {
    std::string description;
    if (thisPlayer) {
        SetInfoMessage(L("ID_ReconnectedToServer"), "", 3.0f);
        description = reconnectLeft == 0 ? L("ID_NoMoreReconnectionLeft")
                                         : Localization::Format(L("ID_ReconnectedToServerThisPlayer"),
                                                                {std::to_string(reconnectLeft)});
    } else {
        SetInfoMessage(L("ID_OpponentReconnectedToServer"), "", 3.0f);
        description = Localization::Format(L("ID_ReconnectedToServerOtherPlayer"), {std::to_string(reconnectLeft)});
    }
    mIsReconnectChoicePending = false;
    if (IngameMessageBox* box = MessageBox.Get()) {
        if (box->IsShown()) box->UpdateMessageBox("", description);
        else box->ShowBlockingMessageBox("", description);
    }
    IsConnectionProblemWindowVisible = false;
    co_await Wait::Seconds(1.5f);
    CloseReconnectWindow();
    ResumeTimer();
}

void IngameUIManager::CloseReconnectWindow() {
    if (IngameMessageBox* box = MessageBox.Get(); box && box->IsShown()) box->Hide();
    IsConnectionProblemWindowVisible = false;
}

void IngameUIManager::SessionOverNotice(const std::string& title, const std::string& centreText,
                                        const std::string& boxText) {
    SetInfoMessageNoWait(title, centreText, 2.0f, false);
    SetInfoMessage(L("ID_MayReturnLobby"), "", -1.0f);
    mIsReconnectChoicePending = false;
    if (Quendra::MatchResultPanel* panel = MatchResultPanel.Get(); panel && panel->IsVisible()) {
        panel->HideRematchButton();
        return;
    }
    if (IngameMessageBox* box = MessageBox.Get())
        box->SetupInfoMessageBox(
            title, boxText, [this] { DirectReturnToLobby(); }, ButtonType::Yellow, L("ID_Ok"), true, false, false);
}

void IngameUIManager::NotifySessionOver() {
    SessionOverNotice(L("ID_SessionOver"), L("ID_MayReturnLobby"), L("ID_MayReturnLobby"));
}

void IngameUIManager::NotifyReconnectionChancesLeft() {
    SessionOverNotice(L("ID_SessionOver"), L("ID_NoMoreReconnectionLeft"),
                      L("ID_NoMoreReconnectionLeft") + "\n" + L("ID_MayReturnLobby"));
}

void IngameUIManager::NotifyCantConnect() {
    SessionOverNotice(L("ID_Cant_Connect_Server"), L("ID_MayReturnLobby"), L("ID_MayReturnLobby"));
}

} // namespace Quendra
