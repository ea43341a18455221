#pragma once
#include <memory>
#include <optional>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "realtime/records/hit_ball_data.h"

namespace QuendraService {
struct MatchData;
}

namespace QuendraNetwork {
struct CueSyncData;
struct EightBallRuleData;
struct GameResultData;
struct ItemIdData;
struct StartSettingsData;
struct TurnStartData;
} // namespace QuendraNetwork

namespace Quendra {

class WebApiConnection;

// The match scene's connection to the realtime game server. Sends go out only while a connection is
// up; local matches never open one. Messages from the server reach V2KorvelGameManager on the main
// thread. Main thread only.
class V2MultiSessionClient : public KorvelBehaviour {
public:
    // The match being played (the session's match data).
    std::shared_ptr<QuendraService::MatchData> MatchData;
    // The application's web connection, as found when the match scene started.
    Ref<WebApiConnection> WebConnection;
    // This client's own end of ball in hand, so that the server's echo of it is ignored.
    bool RepositionExists = false;
    Vector3 LastRepositionPos;

    // Starts connecting; false (logged) when the server address or either user id is missing.
    bool ConnectGameServer(bool prefetch);
    bool IsConnected() const { return mConnected; }
    void SendHitBall(const QuendraNetwork::HitBallData& shot);
    void SendCueSync(const QuendraNetwork::CueSyncData& pose);
    void SendEightBallSyncTurn(const QuendraNetwork::EightBallRuleData& record);
    void SendEightBallRuleData(const QuendraNetwork::EightBallRuleData& record, bool fullSync);
    void SendConfirmSyncApprove();
    void SendTurnStart(const QuendraNetwork::TurnStartData& turn);
    void SendTimerExpired(int turnNumber);
    void SendLostByTimerExpire();
    void SendSkipTurn();
    void SendConfirmTurnSkip();
    void SendConcede();
    void SendGameResult(const QuendraNetwork::GameResultData& result);
    void SendStartReposition();
    void SendRepositionSync(Vector3 position);
    void SendEndReposition(Vector3 position);
    // Asks the server for this player's items; the listed ones had their charges changed.
    void SendUpdateUserItems(const QuendraNetwork::ItemIdData& rechargedItems);
    const std::optional<QuendraNetwork::HitBallData>& LastShot() const { return mLastShot; }

private:
    // True when the operation may go out; logs the dropped operation otherwise.
    bool CanSend(const char* operation) const;

    bool mConnected = false;
    std::optional<QuendraNetwork::HitBallData> mLastShot;
};

} // namespace Quendra
