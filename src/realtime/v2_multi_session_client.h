#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "records/realtime/client_data.h"
#include "records/realtime/cue_data.h"
#include "records/realtime/hit_ball_data.h"
#include "records/realtime/hit_ball_info_data.h"
#include "realtime/v2_rpc_codes.h"

namespace QuendraService {
class RechargedItemInformation;
struct MatchData;
enum class PlayerState : std::int32_t;
} // namespace QuendraService

namespace QuendraNetwork {
struct CueSyncData;
struct CaromRuleData;
struct EightBallRuleData;
struct NineBallRuleData;
struct SnookerRuleData;
struct EightBallSyncData;
struct NineBallSyncData;
struct CaromSyncData;
struct SnookerSyncData;
struct GameResultData;
struct SessionItemData;
struct ItemIdData;
struct StartSettingsData;
struct SyncTurnData;
struct TurnStartData;
struct V2GameOverData;
} // namespace QuendraNetwork

namespace Quendra {

class V2QdPhotonClient;
class V2SessionEvents;
class WebApiConnection;

// The match scene's live session with the realtime game server: connects when the match asks, joins or
// rejoins after authentication, pings and watches the answers, runs the reconnection window, keeps what
// a rejoin needs, keeps acknowledging while the application is paused, and hands every server message
// to the match (Events). Local matches never connect. Main thread only, but for the pause thread.
class V2MultiSessionClient : public KorvelBehaviour {
public:
    enum class DisconnectType {
        None = 0,
        User = 1,
        Dropped = 2,
        ReconnectExit = 3,
        ReconnectFailed = 4,
        ReconnectChancesFinished = 5
    };
    static constexpr float PingGameServerInterval = 2.0f;
    static constexpr float ReconnectMaxTimer = 55.0f;
    static constexpr float RetryTimer = 3.0f;
    static constexpr float ConnectionCheckTimeInterval = 1.0f;
    static constexpr float MaxConnectionCheckTime = 10.0f;
    // Seconds the first dial may take up to the authentication; then the player is told it failed.
    static constexpr float ConnectTimeout = 15.0f;
    // The analytics category of the room's loading states.
    static constexpr const char* AnalyticCategoryKey = "LoadingRoom";

    // The realtime authentication value from the deployment's configuration (hashed before sending).
    std::string AuthToken;
    // The match being played (the session's match data).
    std::shared_ptr<QuendraService::MatchData> MatchData;
    // The application's web connection, as found when the match scene started.
    Ref<WebApiConnection> WebConnection;
    // The match; none until the match connects.
    V2SessionEvents* Events = nullptr;
    QuendraNetwork::CueData ClientCueData;
    bool IsChallenger = false;
    bool IsMatchIdValid = true;
    // This client's own end of ball in hand, so that the server's echo of it is ignored.
    bool RepositionExists = false;
    Vector3 LastRepositionPos;
    // While set, pings and shots are not sent.
    bool IsConnectionFrozen = false;

    V2MultiSessionClient();
    ~V2MultiSessionClient() override;

    // Starts connecting; false (logged) when the server address or either user id is missing.
    bool ConnectGameServer(bool prefetch);
    bool IsConnected() const;
    V2QdPhotonClient* Connection() const { return mPhotonInstance.get(); }
    // The reconnection window: opened by the player's choice to reconnect, closed by the other choice.
    void EnableReconnect();
    void DisableReconnect();
    bool IsReconnecting() const { return mReconnect; }
    // The session ended normally (game over, quit, rejoin refused) or for good (no reconnection left).
    bool IsSessionOver() const { return mGracefulDisconnect || mGivenUp; }
    // The first dial was not answered in time.
    bool ConnectTimedOut() const { return mConnectTimedOut; }
    int ReconnectChanceLeft() const { return mReconnectChanceLeft; }
    // Leaves the session for good (the player quit or the match ended).
    void Leave();
    // The in-match way back to the lobby: tells the game server of the quit, leaves the session and reports
    // the player's leaving (User) when it was a live session.
    void ReturnToLobby();
    // Tells the web service why the live session ended ("user/reportDisconnect"), once per session and only
    // under a valid match id; the reply is not read.
    void SendDisconnectToBackend(DisconnectType type);
    // At the match scene's start: after the tutorial, in its second module, the room's loading is reported as
    // the player states Entered3DRoomAwake and Entered3DRoomAwakeDone, each with its analytics record.
    void ReportRoomAwake(bool inTutorialModule2);

    void SendHitBall(const QuendraNetwork::HitBallData& shot);
    void SendCueSync(const QuendraNetwork::CueSyncData& pose);
    void SendEightBallSyncTurn(const QuendraNetwork::EightBallRuleData& record);
    // This client's rule state, in answer to the server's request for it (after the opponent rejoined).
    void SendEightBallRuleData(const QuendraNetwork::EightBallRuleData& record, bool fullSync);
    void SendNineBallRuleData(const QuendraNetwork::NineBallRuleData& record, bool fullSync);
    void SendCaromRuleData(const QuendraNetwork::CaromRuleData& record, bool fullSync);
    void SendSnookerRuleData(const QuendraNetwork::SnookerRuleData& record, bool fullSync);
    // The turn records of the other games: the rules' record with the snapshot of every ball.
    void SendNineBallSyncTurn(const QuendraNetwork::NineBallRuleData& record);
    void SendCaromSyncTurn(const QuendraNetwork::CaromRuleData& record);
    void SendSnookerSyncTurn(const QuendraNetwork::SnookerRuleData& record);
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
    void SendQuitRequest();
    // The players' exchange: a chat line, the once-per-session note that chat was used, an end-score
    // offer and its answer, and a rematch request.
    void SendChatMessage(const std::string& text, bool isQuickChat);
    void SendChatUsed();
    // The local player's score of a snooker or carom game, after each change.
    void SendScore(int score);
    void SendMatchScoreOffer(int score);
    void SendMatchScoreOfferResponse(bool accepted);
    void SendRematchRequest();
    void PingGameServer();
    // Asks the server for this player's items; the listed ones had their charges changed.
    void SendUpdateUserItems(const QuendraNetwork::ItemIdData& rechargedItems);
    const QuendraNetwork::HitBallInfoData& LastHitBallInfoData() const { return mLastHitBallInfoData; }
    const std::optional<QuendraNetwork::ClientData>& JoinRecord() const { return mClientData; }

    // Handlers of the server's responses (called by the connection's dispatch).
    void AuthResponse(V2AuthCode code);
    void OnDisconnectedFromGameServer(int cause);
    void RequestSyncTurnData();
    void CantReconnect();
    void OpponentReconnected(const std::string& playerId, int chancesLeft);
    void OpponentConnectionProblem();
    void PongClient();
    void StartGameSession(const QuendraNetwork::StartSettingsData& settings);
    void ExecuteHitBall(const QuendraNetwork::HitBallData& shot);
    void GetRepositionHitBallClient(const QuendraNetwork::HitBallData& shot, Vector3 position);
    void GetApproveSync();
    void GetOutOfSync();
    void GetStartRepositionClient();
    void GetEndRepositionClient(Vector3 position);
    void GetGameOver(const QuendraNetwork::V2GameOverData& record);
    void GetCueSyncClient(const QuendraNetwork::CueSyncData& pose);
    void GetRepositionSyncClient(Vector3 position);
    void GetTurnTimerRunout(int turnNumber);
    void GetTurnSkipped(int turnNumber);
    void GetSyncTurn(const QuendraNetwork::SyncTurnData& data);
    void GetWaitingOpponentTimeout();
    void GetOpponentQuit();
    void GetNewMatchId(const std::string& text);
    void GetEnableConcede();
    void RequestResetSyncDataClient(bool fullSync);
    void ResetEightBallSyncData(const QuendraNetwork::EightBallSyncData& record, bool fullSync);
    void ResetNineBallSyncData(const QuendraNetwork::NineBallSyncData& record, bool fullSync);
    void ResetCaromSyncData(const QuendraNetwork::CaromSyncData& record, bool fullSync);
    void ResetSnookerSyncData(const QuendraNetwork::SnookerSyncData& record, bool fullSync);
    void GetTurnSkipConfirm();
    void GetChatMessage(const std::string& text, bool isQuickChat);
    void GetMatchScoreOffer(int score);
    void GetMatchScoreOfferResponse(bool accepted);
    void GetSessionItems(const QuendraNetwork::SessionItemData& player1Items,
                         const QuendraNetwork::SessionItemData& player2Items, bool chargeUpdate);
    void GetRematchRequest();
    void GetOutOfChargeItems(const QuendraNetwork::ItemIdData& items);
    void GetAutoRechargedItems(const std::vector<QuendraService::RechargedItemInformation>& items);
    // Both players asked for a rematch: this session ends and the match scene loads again for the new
    // game in the same room.
    void StartRematch();

    // Pause and resume of the application: acknowledgements go on from a thread of their own.
    void OnApplicationPause(bool paused) override;
    // Acknowledgement-only services the pause thread made (for tests and logs); readable while it runs.
    int PauseAcksSent() const { return mPauseAcks.load(std::memory_order_relaxed); }
    // Seconds since start-up on the engine's real clock.
    static float Now();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool IsReady() const;
    void OnConnectedToServer();
    // The seat ticket that goes with a join and a rejoin (empty when the match has none).
    std::string SeatTicket() const;
    // The player state, and its analytics record under "LoadingRoom", once the tutorial is finished.
    void ReportLoadingState(QuendraService::PlayerState state);
    void CheckConnection();
    void CheckConnectTimeout();
    void ReconnectStep();
    void StopPauseThread();

    std::unique_ptr<V2QdPhotonClient> mPhotonInstance;
    std::optional<QuendraNetwork::ClientData> mClientData;
    QuendraNetwork::HitBallInfoData mLastHitBallInfoData;
    bool mHasShot = false;
    float mCurrentReconnectTime = 0, mPreviousReconnectTime = 0, mFirstReconnectTime = 0;
    bool mReconnect = false;
    bool mGracefulDisconnect = false;
    // Set when the deployment asks for TLS: the authorities' file (empty: the system's).
    std::optional<std::string> mTlsAuthorities;
    bool mGivenUp = false;
    // A disconnect report went to the web service: the session sends one at most.
    bool mDisconnectReported = false;
    bool mDisconnectCheck = true;
    float mCurrentConnectionCheckTime = 0, mPreviousConnectionCheckTime = 0;
    float mNextPing = -1;
    int mReconnectChanceLeft = 3;
    int mSessionId = 0;
    std::thread mThread;
    V2QdPhotonClient* mThreadClient = nullptr;
    std::mutex mThreadClientLock;
    std::atomic<int> mPauseAcks{0};
    bool mChatUsedSend = false;
    float mConnectDeadline = -1;
    bool mConnectTimedOut = false;
};

} // namespace Quendra
