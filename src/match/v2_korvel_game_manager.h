#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "match/v2_i_korvel_agent.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_parts.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "platform/core/event.h"
#include "platform/core/vector3.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "records/realtime/client_type.h"
#include "records/realtime/sync_turn_data.h"
#include "records/realtime/v2_game_over_data.h"
#include "records/web/game_result_type.h"
#include "records/web/game_type.h"
#include "records/web/match_type.h"
#include "records/web/player_state.h"
#include "records/web/tutorial_state.h"

namespace QuendraService {
struct MatchResultRequest;
struct MatchData;
} // namespace QuendraService

namespace QuendraNetwork {
struct StartSettingsData;
struct EightBallRuleData;
struct ResetSyncData;
struct HitBallData;
struct CueSyncData;
} // namespace QuendraNetwork

namespace Quendra {

class IItemChargeCounter;
class Texture;
class GameObject;
class GraphicOptionManager;
class IngameAudioManager;
class KorvelBehaviour;
class IngameUIBase;
class IngameUIManager;
class SettingsManager;
class SynchronizedOrbiter;
class V2CameraManager;
class V2BallIndicator;
class Transform;
class V2Cue;
class V2CueBall;
class V2EightballReposition;
class V2IGameRules;
class V2Instantiator;
class V2KorvelPlayer;
class V2MatchMode;
class V2MatchNetwork;
class V2SessionEvents;
class V2SnookerReposition;
class V2MatchResults;
class V2MatchSetup;
class V2MultiSessionClient;
class V2PlayerManager;
class V2PracticeMode;
class V2ShotFlow;
class V2StateManager;
class WebApiConnection;
struct ResponseResult;

// The match orchestrator: exactly one lives in the match scene, and every in-match part (table, balls,
// rules, states, interface) reaches the match through it. It is the front door only: the set-up of the
// room, table, players, rules and states, the shot flow and rest detection, the network side and the
// results each live in a collaborator of their own; the turn synchronisation is the state machine's
// V2TurnSync. Main thread only; scene references are handles, so a missing one is skipped.
class V2KorvelGameManager : public V2MatchView, public V2MatchCommands, public V2MatchTurns {
public:
    // The scene builder's one handover of the scene references, before the match wakes.
    void SetParts(V2MatchParts parts) { mParts = std::move(parts); }
    // The room's graphics switches (handed over with the room scene), or null.
    Quendra::GraphicOptionManager* GraphicOptions() const;
    Transform* CueHelp() const override;
    const ObjectTemplate& PracticeBallColliderTemplate() const override { return mParts.Colliders.Practice; }

    IngameUIBase* UI() const override;

    // The computer opponent of a versus-computer match, none otherwise.
    V2IKorvelAgent* Agent() const override;
    // Builds the computer opponent for the other player (versus computer only).
    void InitAgent();
    // The states' call on entering a shot turn: the agent plays it when it is the computer's turn.
    void BeginAgentTurnIfComputers() override;

    // The match's own state: its service match type (set by the set-up), started (the set-up) and over (the
    // results); a new start of the component clears the last two.
    void SetMatchType(QuendraService::MatchType type) { mMatchType = type; }
    void SetStarted(bool started) { mStarted = started; }
    void SetOver(bool over) { mOver = over; }
    // The match kind's own controls on the table (practice, challenge), or null.
    V2MatchMode* MatchMode() const override;
    GameObject* Table() const override;
    V2Instantiator* TableBuilder() const override;
    // When the match began (none before its start).
    std::optional<std::chrono::system_clock::time_point> MatchStartTime() const { return mMatchStartTime; }
    void SetMatchStartTime(std::chrono::system_clock::time_point at) { mMatchStartTime = at; }

    // The view of the match for the parts above it.
    V2MatchKind Kind() const override { return mKind; }
    // The kind is set once per match by the set-up (and again by a restart into another kind).
    void SetKind(V2MatchKind kind) { mKind = kind; }
    QuendraService::MatchType TypeOfMatch() const override { return mMatchType; }
    V2PlayerManager* Players() const override { return mParts.GamePlayerManager.get(); }
    bool IsStarted() const override { return mStarted; }
    bool IsOver() const override { return mOver; }
    V2CueBall* CueBall() const override;
    V2EightballReposition* PoolReposition() const override;
    V2SnookerReposition* SnookerReposition() const override;
    V2IGameRules* Rules() const override { return mParts.GameRules.get(); }
    V2StateManager* States() const override { return mParts.GameStateManager.get(); }
    V2Cue* CueStick() const override;
    V2CameraManager* Cameras() const override;
    SynchronizedOrbiter* CueOrbiter() const override;
    Ref<Quendra::IngameUIManager> Interface() const override { return mParts.IngameUIManager; }
    WebApiConnection* Web() const override;
    SettingsManager* Settings() const override;
    V2MultiSessionClient* Session() const override;
    IItemChargeCounter* ItemCharges() const override { return mParts.RechargeManager.get(); }
    KorvelBehaviour* DeveloperHarness() const override;
    bool IsPreciseAimOn() const override { return mPreciseAimOn; }
    bool IsTurnTimerExpired() const override;
    bool IsSyncApproved() const override;
    V2MatchCommands& Commands() override { return *this; }
    V2MatchTurns& Turns() override { return *this; }
    void SetPreciseAim(bool on) override { mPreciseAimOn = on; }
    void SetTurnTimerExpired(bool expired) override;
    void ApproveLocalSync() override;
    void SetIgnoreItemTextureUpdate(bool ignore) override;
    void SetDeveloperHarness(KorvelBehaviour* harness) override;
    void SetGraphicOptions(Quendra::GraphicOptionManager* options) override;

    V2KorvelGameManager();
    ~V2KorvelGameManager() override;

    // Sets the game type and the two flags derived from it.
    void SetGameType(QuendraService::GameType gameType);
    // The ball objects of the table, cue ball(s) included (handed over by the table).
    void InitBalls(const std::vector<GameObject*>& balls) override;
    const std::vector<Ref<GameObject>>& Balls() const override { return mBalls; }
    void InitIndicator(V2BallIndicator* indicator) override;
    // Wires the table's practice controls and top camera to this match.
    void OnTableCreated(V2TableRoot& table) override;
    V2BallIndicator* BallIndicator() const override;

    bool IsNewUser() const override;
    bool IsOpponentNewUser() const override;
    int ChallengeTokens() const override;
    // The session's match data, through the realtime session; none when the scene runs without one.
    std::shared_ptr<QuendraService::MatchData> CurrentMatchData() const override;

    // Scene entry and set-up.
    void Initialize();
    void InitRoom(const std::string& roomName);
    void CheckRoomIsLoaded();
    void InitClient();
    void StartGame(const QuendraNetwork::StartSettingsData& settings);
    void ResetTable() override;
    // Has the instantiator build (resp. destroy) the table of the game type.
    void InitTable(QuendraService::GameType gameType);
    void DestroyCurrentTable();
    // Looks the cue balls and table components up and switches them for the match kind.
    void InitDynamicReferences();
    void SendPlayerState(QuendraService::PlayerState state) override;
    bool IsThisUser(const std::string& userId) const;
    QuendraNetwork::ClientType GetClientType(const std::string& userId) const;
    static std::string GetAndroidRoomName(int sceneLevel);
    static std::string GetConsoleRoomName(int sceneLevel);
    static std::string GetWebRoomName(int sceneLevel);
    const ObjectTemplate* GetAIColliderPrefabFromGameType(QuendraService::GameType gameType) const;
    // The game type's target colliders become this match's (made on first use).
    void SelectAIColliders(QuendraService::GameType gameType);
    // The target colliders of this match's table, made once from the selected template and shared by the
    // auto aim and the computer opponent; null when the table has none.
    GameObject* ActiveAIColliders() override;

    // Ball reports from the ball bodies: routed to the rules of the match, then raised as events.
    void InformBallPocketed(GameObject* ball) override;
    void InformBallJumpOffTable(GameObject* ball) override;
    void InformCueBallPocketed() override;
    void InformCueBallJumpOffTable() override;
    void InformCueBallShot(V2CueBall& cueBall, Vector3 direction) override;
    void InformCueBallHit(GameObject* other, GameObject* cueBall) override;
    void InformCueBallHitRails() override;
    void InformBallHitRails(GameObject* ball) override;
    // This client's shot: applied locally, then sent to the game server.
    void HitCueBall(const QuendraNetwork::HitBallData& shot) override;
    // Strikes the cue ball with a shot of this client, the opponent or the computer.
    void ApplyHitCueBall(const QuendraNetwork::HitBallData& shot) override;
    // This client's cue pose, mirrored to the game server (not against the computer or in hot-seat).
    void SendCueSync(const QuendraNetwork::CueSyncData& pose) override;
    // The opponent's (or the computer's) cue pose; ignored on this client's or the hot-seat partner's turn.
    void ApplyCueSync(const QuendraNetwork::CueSyncData& pose) override;
    // True when the body of every ball sleeps.
    bool CheckBallsResting() const;
    // Marks a shot as applied: balls moving, snapshot due once they rest, timers stopped, cue off.
    void OnShotApplied();
    void InformWebServerPlayerHitBall();
    bool IsAvailableToPlay() const override;
    // Whether pool ball in hand is active on this device.
    bool IsPoolRepositionActive() const override;
    // The cue takes aiming and shot input only while enabled; the states switch it per turn. A scene
    // without a cue object (table-less tests) keeps the flag here.
    void EnableCue() override;
    void DisableCue() override;
    bool IsCueEnabled() const override;

    // Turn synchronisation.
    QuendraNetwork::SyncTurnData GetSyncTurnData() const override;
    void ClientSendSyncTurn() override;
    // Moves the balls to a snapshot once the local balls rest; setApproved confirms it to the server.
    void ApplySyncTurn(const QuendraNetwork::SyncTurnData& data, bool setApproved);
    void SendGameRuleData(bool fullSync);
    void ApproveSync() override;
    void OutOfSync();
    void SendTurnStart() override;
    // Ball in hand: behind the head string before a break, anywhere after a foul.
    void StartEightballBreakReposition() override;
    void StartEightballFreeReposition() override;
    void StartSnookerReposition() override;
    // Drops the cue ball at the position: a snapshot follows once it rests.
    void ApplyEndReposition(Vector3 position, std::function<void()> callback = {}) override;
    void EndReposition(Vector3 position, std::function<void()> callback = {}) override;
    void SendRepositionSync(Vector3 position) override;
    void ApplyStartReposition();
    void ApplyRepositionSync(Vector3 position);
    // The opponent's placement and shot in one message: the shot follows 3000 physics steps later.
    void ApplyRepositionHitBall(Vector3 position, const QuendraNetwork::HitBallData& shot);
    void ApplyResetSyncTurn(const QuendraNetwork::ResetSyncData& reset, bool fullSync);
    void UpdateEightBallRuleData(const QuendraNetwork::EightBallRuleData& record);
    void UpdateEightBallTurnData();
    // The match as the live session's listener (what the session hands the match arrives here).
    V2SessionEvents& SessionEvents();
    // The collaborators, for the parts that drive one of them directly (the states, the modes, tests).
    V2MatchNetwork& Network() const { return *mNetwork; }
    V2ShotFlow& Shots() const { return *mShots; }
    V2MatchResults& Results() const { return *mResults; }

    // Run-out, skip, inactivity and concede.
    void SendTimeExpired() override;
    void CheckTimeExpire();
    void TurnTimerRunout(int turnNumber);
    void SendSkipTurn() override;
    void TurnSkipped(int turnNumber);
    void GetTurnSkipConfirm();
    void SendConcede() override;
    void GetEnableConcede() override;
    void ShowSessionTimeOut();

    // What this player says to the opponent through the game server: a chat line (cut to 150
    // characters, nothing from a silenced account), an end-score offer and its answer, a rematch request.
    void SendChatMessage(const std::string& text, bool isQuickChat) override;
    void SendMatchScoreOffer(int score) override;
    void SendMatchScoreOfferResponse(bool accepted) override;
    void SendRematchRequest() override;

    // Game over, result routing and restarts.
    void ReportGameResult() override;
    void SendGetMatchResultRequest(bool quitting, bool timerExpired);
    void GetMatchResultResponse(const ResponseResult& reply);
    QuendraNetwork::V2GameOverData GetOfflineVersusAIGameOverData() const;
    std::string HashRequestId(const V2KorvelPlayer& seat1Player) const;
    void GameOver(const QuendraNetwork::V2GameOverData& record);
    void SendRankedVersusAIQuit() override;
    void WriteUnresolvedVersusAIMatchToPrefs();
    void DeleteUnresolvedVersusAIMatchFromPrefs();
    QuendraService::MatchResultRequest GetDefeatVersusAIMatchResultRequest() const;
    // Asks the advert service for the match's one interstitial advert; not while playing offline.
    void LoadInterstitialOnce() override;
    void RestartGameAsHotseat() override;
    void RestartGameAsVersusAI(bool fromDatabase, bool botMatch) override;
    void StartTutorialAiMatch() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // Routines stop with the object; a rest check cut short starts again once it is back.
    void OnDisable() override;

private:
    // Test scenes fill the parts and state as the scene builder and the set-up would.
    friend class V2MatchRig;

    V2MatchParts mParts;
    QuendraService::MatchType mMatchType = QuendraService::MatchType::Normal;
    bool mStarted = false;
    bool mOver = false;
    // Made in this order: each gets the ones it works with in its constructor.
    std::unique_ptr<V2MatchNetwork> mNetwork;
    std::unique_ptr<V2MatchSetup> mSetup;
    std::unique_ptr<V2ShotFlow> mShots;
    std::unique_ptr<V2MatchResults> mResults;
    V2MatchKind mKind = V2MatchKind::Online;
    std::vector<Ref<GameObject>> mBalls;
    Ref<V2BallIndicator> mBallIndicator;
    bool mCueEnabled = false;
    Ref<KorvelBehaviour> mAgent;
    // The developer harness of the match, when a developer set-up made one.
    Ref<KorvelBehaviour> mDeveloperHarness;
    const ObjectTemplate* mActiveAIColliderPrefab = nullptr;
    Ref<GameObject> mActiveAIColliderRoot;
    bool mPreciseAimOn = false;
    std::optional<std::chrono::system_clock::time_point> mMatchStartTime;
};

} // namespace Quendra
