#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"
#include "records/web/duel_request_from_user.h"
#include "records/web/game_type.h"
#include "records/web/match_response.h"
#include "web/response_result.h"

namespace Quendra {

class LobbyManager;
class WebApiConnection;

// Duels with friends, a component of the lobby object: the one outgoing request with its countdown, the
// last received request, the two duel routes, and the events the lobby turns into boxes or a match
// start. The first outcome of an outgoing request (expiry, rejection, acceptance) wins. Lives and ends
// with the lobby scene. Main thread only.
class DuelController : public KorvelBehaviour {
public:
    DuelController() = default;
    DuelController(const DuelController& other) : KorvelBehaviour(other) {}

    // Seconds an outgoing request waits for an answer.
    static constexpr float DUEL_TIMEOUT = 180.0f;
    // Seconds left of the outgoing request.
    int TimeOutCounter = 0;

    // The friend the pending outgoing request goes to; empty when none is pending.
    const std::string& LastDuelTargetId() const { return mLastDuelTargetId; }
    void SetLastDuelTargetId(std::string id) { mLastDuelTargetId = std::move(id); }
    const std::string& LastReceivedDuelId() const { return mLastReceivedDuelId; }

    Event<const QuendraService::MatchResponse&> SentDuelRequestAccepted;
    Event<> SentDuelRequestRejected;
    Event<> SentDuelRequestExpired;
    Event<> SentDuelRequestCanceled;
    Event<const QuendraService::DuelRequestFromUser&> DuelRequestReceived;
    Event<> DuelRequestSent;
    // Every reply to a sent request and to an answer (the lobby shows the boxes of their statuses).
    Event<const ResponseResult&> DuelRequestReplied;
    Event<const ResponseResult&> DuelAnswerReplied;

    // Subscribes to the web connection's duel pushes; `webConnection` defaults to the lobby's. With a
    // lobby, the lobby's boxes and match start follow the events.
    void Initialize(LobbyManager* lobby, WebApiConnection* webConnection = nullptr);
    // A confirmed choice: the request goes to LastDuelTargetId with this game type.
    void OnGameTypeSelected(int gameType);
    void SendDuelRequest(QuendraService::GameType gameType);
    // Drops the pending request without telling the server.
    void SendDuelCanceledRequest();
    void ReplyToReceivedDuelRequest(bool accepted);
    void SetLastReceivedDuelId(std::string duelId) { mLastReceivedDuelId = std::move(duelId); }
    bool IsResolved() const { return mResolved; }

    // Push handlers (the web connection's events).
    void OnDuelRequestReceived(const std::string& json);
    void OnSentDuelRequestAccepted(const std::string& json);
    void OnSentDuelRequestRejected();

protected:
    // On the lobby object: takes the lobby once it has started.
    void Start() override;
    void OnDestroy() override;

private:
    Routine Countdown();
    void Unsubscribe();
    void BindLobbyReactions();
    void OnAnswerReply(const ResponseResult& reply);

    LobbyManager* mLobby = nullptr;
    WebApiConnection* mWebConnection = nullptr;
    std::string mLastDuelTargetId;
    std::string mLastReceivedDuelId;
    bool mResolved = true;
    Coroutine mCountdown;
    EventToken mReceivedToken = 0;
    EventToken mAcceptedToken = 0;
    EventToken mRejectedToken = 0;
    EventToken mChoiceToken = 0;
};

} // namespace Quendra
