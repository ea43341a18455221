/*
 * Runs one outgoing duel request and the answer to one received request, and turns their results
 * into lobby boxes or a match start. Initialize must come first: it ties the web pushes, the game
 * mode choice and the lobby's reactions to this object. A choice leads through OnGameTypeSelected
 * to SendDuelRequest, which posts the request and starts the countdown. The countdown and the
 * accept and reject handlers share mResolved, and whichever sets it silences the others. A
 * received request raises an event, and its answer goes through ReplyToReceivedDuelRequest to
 * OnAnswerReply.
 */
#include "social/duel_controller.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_match_starter.h"
#include "platform/engine/wait.h"
#include "platform/json/json.h"
#include "services/one_signal_connection.h"
#include "social/choose_game_mode_panel.h"
#include "social/friend_detail_panel.h"
#include "social/social_texts.h"
#include "web/player_data.h"
#include "records/web/duel_request_to_user.h"
#include "records/web/duel_response_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

namespace {

// The lobby's own maintenance box, as its match replies show it.
void ShowMaintenanceBox(LobbyManager& lobby) {
    if (LobbyMatchStarter* starter = lobby.GetComponent<LobbyMatchStarter>()) starter->ShowBackendMaintenanceBox();
}

} // namespace

void DuelController::Initialize(LobbyManager* lobby, WebApiConnection* webConnection) {
    // Removes the tokens from the old lobby and connection, so it must run before the two pointers
    // are replaced.
    Unsubscribe();
    mLobby = lobby;
    mWebConnection = webConnection ? webConnection : (lobby ? lobby->GetWebConnection() : nullptr);
    mLastDuelTargetId.clear();
    if (mWebConnection) {
        mReceivedToken = mWebConnection->DuelRequestReceived.Add(
            this, [this](const std::string& json) { OnDuelRequestReceived(json); });
        mAcceptedToken = mWebConnection->SentDuelRequestAccepted.Add(
            this, [this](const std::string& json) { OnSentDuelRequestAccepted(json); });
        mRejectedToken = mWebConnection->SentDuelRequestRejected.Add(this, [this] { OnSentDuelRequestRejected(); });
    }
    if (!mLobby) return;
    // The lobby keeps this callback, so it holds a Ref and reports an empty id, meaning no pending
    // request, once the controller is gone.
    mLobby->PendingDuelTargetId = [self = Ref<DuelController>(this)] {
        const DuelController* duel = self.Get();
        return duel ? duel->LastDuelTargetId() : std::string();
    };
    if (auto* choice = dynamic_cast<ChooseGameModePanel*>(mLobby->GetPanel(PanelType::DuelChooseGameMode)))
        mChoiceToken = choice->GameTypeSelected.Add(this, [this](int gameType) { OnGameTypeSelected(gameType); });
    BindLobbyReactions();
}

void DuelController::Start() {
    // Initialize takes the connection and the choice panel from the lobby, so the lobby's own Init
    // runs first. A lobby that is already set skips both.
    if (auto* lobby = GetComponent<LobbyManager>(); lobby && !mLobby) {
        lobby->Init();
        Initialize(lobby);
    }
    // A tapped duel notification accepts its duel once per run, without the detail panel.
    static std::string taken;
    const std::string& tapped = OneSignalConnection::DuelId();
    // The static outlives this object, so a lobby scene that is loaded again does not accept the
    // same duel twice; a different id still passes.
    if (mLobby && !tapped.empty() && tapped != taken && !WebApiConnection::IsOfflineModeEnabled) {
        taken = tapped;
        // The id goes in first, because ReplyToReceivedDuelRequest answers the stored id and shows
        // the expired box when it is empty.
        SetLastReceivedDuelId(tapped);
        ReplyToReceivedDuelRequest(true);
    }
}

void DuelController::Unsubscribe() {
    if (auto* choice =
            mLobby ? dynamic_cast<ChooseGameModePanel*>(mLobby->GetPanel(PanelType::DuelChooseGameMode)) : nullptr)
        choice->GameTypeSelected.Remove(mChoiceToken);
    mChoiceToken = 0;
    if (!mWebConnection) return;
    mWebConnection->DuelRequestReceived.Remove(mReceivedToken);
    mWebConnection->SentDuelRequestAccepted.Remove(mAcceptedToken);
    mWebConnection->SentDuelRequestRejected.Remove(mRejectedToken);
    mReceivedToken = mAcceptedToken = mRejectedToken = 0;
}

void DuelController::OnDestroy() { Unsubscribe(); }

void DuelController::OnGameTypeSelected(int gameType) {
    // SendDuelRequest copies ClientDuelType into the request, so it is set before that call.
    if (mWebConnection) mWebConnection->ClientDuelType = QuendraService::DuelType::Casual;
    const auto type = static_cast<QuendraService::GameType>(gameType);
    if (mLobby) {
        mLobby->CurrentGameMode = GameMode::Duel;
        mLobby->SelectedGameType = type;
    }
    SendDuelRequest(type);
}

void DuelController::SendDuelRequest(QuendraService::GameType gameType) {
    TimeOutCounter = static_cast<int>(DUEL_TIMEOUT);
    // Opens the request to an outcome; while mResolved is true, accept and reject pushes are
    // ignored.
    mResolved = false;
    // A countdown left from an earlier request would lower the same TimeOutCounter, taking off two
    // per second and ending the new request after about 90 seconds instead of 180.
    if (mCountdown.IsRunning()) StopCoroutine(mCountdown);
    mCountdown = StartCoroutine(Countdown());
    QuendraService::DuelRequestToUser request;
    request.OpponentId = mLastDuelTargetId;
    request.GameType = gameType;
    request.MainVersion = 1;
    request.SubVersion = 34;
    request.Type = mWebConnection ? mWebConnection->ClientDuelType : QuendraService::DuelType::Casual;
    if (mWebConnection)
        mWebConnection->PostData(std::string(Routes::DuelRequest), Json::Write(request),
                                 [this](const ResponseResult& reply) { DuelRequestReplied.Invoke(reply); });
    // Raised without waiting for the server's reply; a refusal is reported separately through
    // DuelRequestReplied.
    DuelRequestSent.Invoke();
}

Routine DuelController::Countdown() {
    // The counter drops before each wait: 180 becomes 179 at once, and the 180th wait starts with
    // it at 0, so the full 180 seconds pass before the loop ends.
    while (TimeOutCounter > 0) {
        --TimeOutCounter;
        co_await Wait::Seconds(1.0f);
    }
    // An acceptance sets mResolved but leaves the countdown running, so this check is what keeps
    // an expiry from following it.
    if (mResolved) co_return;
    mResolved = true;
    // Cleared before the event, so listeners and the lobby's PendingDuelTargetId already see no
    // pending request.
    mLastDuelTargetId.clear();
    SentDuelRequestExpired.Invoke();
}

void DuelController::SendDuelCanceledRequest() {
    mLastDuelTargetId.clear();
    // Stopping the countdown keeps SentDuelRequestExpired from following the cancellation.
    if (mCountdown.IsRunning()) StopCoroutine(mCountdown);
    mCountdown = {};
    SentDuelRequestCanceled.Invoke();
}

void DuelController::OnSentDuelRequestRejected() {
    // mResolved starts out true, so a rejection that arrives before any request was sent is
    // ignored as well.
    if (WebApiConnection::IsOfflineModeEnabled || mResolved) return;
    mResolved = true;
    if (mCountdown.IsRunning()) StopCoroutine(mCountdown);
    mLastDuelTargetId.clear();
    SentDuelRequestRejected.Invoke();
}

void DuelController::OnSentDuelRequestAccepted(const std::string& json) {
    if (WebApiConnection::IsOfflineModeEnabled || mResolved) return;
    const auto read = Json::Read<QuendraService::MatchResponse>(json);
    // An unreadable acceptance returns before mResolved is set, so the request stays open and can
    // still be accepted, rejected or expire.
    if (!read.Ok()) {
        Logger::LogWarning("DuelController: unreadable duel acceptance: " + read.Error());
        return;
    }
    mResolved = true;
    mLastDuelTargetId.clear();
    SentDuelRequestAccepted.Invoke(read.Value());
}

void DuelController::OnDuelRequestReceived(const std::string& json) {
    if (WebApiConnection::IsOfflineModeEnabled) return;
    const auto read = Json::Read<QuendraService::DuelRequestFromUser>(json);
    if (!read.Ok() || read.Value().DuelId.empty()) {
        Logger::LogWarning("DuelController: unreadable duel request");
        return;
    }
    // Stored before the game type check, because the automatic decline below answers the stored
    // id. A newer request replaces one that is still unanswered.
    mLastReceivedDuelId = read.Value().DuelId;
    // Only EightBall requests reach the player; the others are declined without raising
    // DuelRequestReceived.
    if (read.Value().GameType != QuendraService::GameType::EightBall) {
        ReplyToReceivedDuelRequest(false);
        return;
    }
    DuelRequestReceived.Invoke(read.Value());
}

void DuelController::ReplyToReceivedDuelRequest(bool accepted) {
    if (mLastReceivedDuelId.empty()) {
        if (mLobby) {
            mLobby->PlaySound(SoundType::Info, true);
            SocialTexts::ShowOkBox(*mLobby, SocialTexts::Upper(mLobby->Localize("ID_Duel")),
                                   mLobby->Localize("ID_DuelYouAcceptedHasExpired"),
                                   [lobby = mLobby] { lobby->Back(); });
        }
        return;
    }
    QuendraService::DuelResponseRequest request;
    request.DuelId = mLastReceivedDuelId;
    request.Accepted = accepted;
    request.MainVersion = 1;
    request.SubVersion = 34;
    if (mWebConnection)
        mWebConnection->PostData(std::string(Routes::DuelResponseFromUser), Json::Write(request),
                                 [this](const ResponseResult& reply) { OnAnswerReply(reply); });
    mLastDuelTargetId.clear();
    // With the id gone, a second answer to the same duel takes the expired branch above and posts
    // nothing.
    mLastReceivedDuelId.clear();
}

void DuelController::OnAnswerReply(const ResponseResult& reply) {
    // Listeners get each reply first, even when there is no lobby to react to it or its status has
    // no case below.
    DuelAnswerReplied.Invoke(reply);
    if (!mLobby) return;
    LobbyManager& lobby = *mLobby;
    const auto quit = [this] {
        if (mWebConnection) mWebConnection->RealApplicationQuit();
    };
    switch (reply.Status) {
    case ResponseCode::Success: {
        const auto match = Json::Read<QuendraService::MatchResponse>(reply.Data);
        // A decline is answered without match data.
        if (!match.Ok()) return;
        QuendraService::MatchResponse start = match.Value();
        start.PlayingWithFriend = true;
        if (mWebConnection && mWebConnection->PlayerData && mWebConnection->PlayerData->UserData)
            mWebConnection->PlayerData->UserData->RoomId = LobbyManager::ROOM_ID;
        lobby.SendNamedEvent("PLAY_AGAINST_AI");
        lobby.MatchAction(start);
        return;
    }
    case ResponseCode::ClientOutDated:
        lobby.PlaySound(SoundType::Info, true);
        // This box's callback quits the application, unlike the expired duel box, which goes back.
        SocialTexts::ShowOkBox(lobby, SocialTexts::Upper(lobby.Localize("ID_Duel")),
                               lobby.Localize("ID_AcceptFailedIncorrectVersion"), quit);
        return;
    case ResponseCode::BackendMaintenance: ShowMaintenanceBox(lobby); return;
    case ResponseCode::MatchNotFound:
        lobby.PlaySound(SoundType::Info, true);
        SocialTexts::ShowOkBox(lobby, SocialTexts::Upper(lobby.Localize("ID_Duel")),
                               lobby.Localize("ID_DuelYouAcceptedHasExpired"), [&lobby] { lobby.Back(); });
        return;
    default: return;
    }
}

// Needs mLobby to be set; Initialize returns before this call when there is none.
void DuelController::BindLobbyReactions() {
    LobbyManager& lobby = *mLobby;
    const auto closeAll = [&lobby] { lobby.CloseAllPopups(); };
    // The listeners below outlive this call, so they hold box by value. The captured lobby
    // reference refers to the LobbyManager itself and not to a local, so it stays usable after the
    // return.
    const auto box = [&lobby, closeAll](const char* title, const char* text) {
        lobby.PlaySound(SoundType::Info, true);
        SocialTexts::ShowOkBox(lobby, SocialTexts::Upper(lobby.Localize(title)), lobby.Localize(text), closeAll);
    };
    DuelRequestSent.Add(this, [box] { box("ID_Success", "ID_DuelSent"); });
    SentDuelRequestExpired.Add(this, [box] { box("ID_Duel", "ID_DuelRequestExpired"); });
    SentDuelRequestRejected.Add(this, [box] { box("ID_Duel", "ID_DuelRequestRejected"); });
    SentDuelRequestAccepted.Add(this, [this, &lobby](const QuendraService::MatchResponse& reply) {
        if (mWebConnection && mWebConnection->PlayerData && mWebConnection->PlayerData->UserData)
            mWebConnection->PlayerData->UserData->RoomId = LobbyManager::ROOM_ID;
        // The reply is const and shared with other listeners, so the friend flag is set on a copy.
        QuendraService::MatchResponse start = reply;
        start.PlayingWithFriend = true;
        lobby.MatchAction(start);
    });
    DuelRequestReceived.Add(this, [&lobby](const QuendraService::DuelRequestFromUser& request) {
        lobby.GoToPanel(PanelType::FriendDetail);
        if (auto* detail = dynamic_cast<FriendDetailPanel*>(lobby.GetPanel(PanelType::FriendDetail)))
            detail->InitData(request.FromUserId, request.FromUserName, request.GameType);
    });
    DuelRequestReplied.Add(this, [this, &lobby, box](const ResponseResult& reply) {
        const auto quit = [this] {
            if (mWebConnection) mWebConnection->RealApplicationQuit();
        };
        switch (reply.Status) {
        // Nothing to show here, since DuelRequestSent has its own success box.
        case ResponseCode::Success: return;
        // Fail is shown as a busy friend; a status without its own case gets the general sending
        // error.
        case ResponseCode::Fail: SocialTexts::ShowBusyBox(lobby, [&lobby] { lobby.Back(); }); return;
        case ResponseCode::ClientOutDated:
            lobby.PlaySound(SoundType::Info, true);
            SocialTexts::ShowOkBox(lobby, SocialTexts::Upper(lobby.Localize("ID_Duel")),
                                   lobby.Localize("ID_SendDuelFailedIncorrectVersion"), quit);
            return;
        case ResponseCode::BackendMaintenance: ShowMaintenanceBox(lobby); return;
        default: box("ID_Duel", "ID_ErrorSendingDuel"); return;
        }
    });
}

} // namespace Quendra
