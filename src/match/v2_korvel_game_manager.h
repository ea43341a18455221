#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "match/v2_match_commands.h"
#include "match/v2_match_network.h"
#include "match/v2_match_parts.h"
#include "match/v2_match_results.h"
#include "match/v2_match_setup.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "match/v2_shot_flow.h"
#include "platform/core/vector3.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "records/realtime/sync_turn_data.h"
#include "records/web/match_type.h"
#include "records/web/player_state.h"

namespace QuendraService {
struct MatchData;
} // namespace QuendraService

namespace QuendraNetwork {
struct HitBallData;
struct CueSyncData;
} // namespace QuendraNetwork

namespace Quendra {

// The match orchestrator: exactly one lives in the match scene, and every in-match part (table, balls,
// rules, states, interface) reaches the match through it. It is the front door only (the view and the
// commands; the turns are the shot flow's) and the component's lifecycle: the set-up of the room, table,
// players, rules and states, the shot flow and rest detection, the network side and the results each live
// in a collaborator of their own that holds the state it owns; the turn synchronisation is the state
// machine's V2TurnSync. Main thread only; scene references are handles, so a missing one is skipped.
class V2KorvelGameManager : public V2MatchView, public V2MatchCommands {
public:
    V2KorvelGameManager();
    ~V2KorvelGameManager() override;

    // The scene builder's one handover of the scene references, before the match wakes.
    void SetParts(V2MatchParts parts) { mParts = std::move(parts); }
    // The room's graphics switches (handed over with the room scene), or null.
    GraphicOptionManager* GraphicOptions() const;

    // The set-up, for the scene builder's choice of target colliders.
    V2MatchSetup& Setup() { return mSetup; }

    // V2MatchView.
    V2MatchKind Kind() const override { return mSetup.Kind(); }
    QuendraService::MatchType TypeOfMatch() const override { return mSetup.TypeOfMatch(); }
    V2PlayerManager* Players() const override { return mParts.GamePlayerManager.get(); }
    bool IsStarted() const override { return mSetup.IsStarted(); }
    bool IsOver() const override { return mResults.IsOver(); }
    const std::vector<Ref<GameObject>>& Balls() const override { return mBalls; }
    V2CueBall* CueBall() const override;
    V2EightballReposition* PoolReposition() const override;
    V2SnookerReposition* SnookerReposition() const override;
    V2MatchMode* MatchMode() const override { return mSetup.MatchMode(); }
    GameObject* Table() const override;
    V2Instantiator* TableBuilder() const override;
    GameObject* ActiveAIColliders() override { return mSetup.ActiveAIColliders(); }
    V2BallIndicator* BallIndicator() const override;
    QuendraNetwork::SyncTurnData GetSyncTurnData() const override { return mShots.GetSyncTurnData(); }
    const ObjectTemplate& PracticeBallColliderTemplate() const override { return mParts.Colliders.Practice; }
    V2IGameRules* Rules() const override { return mParts.GameRules.get(); }
    V2StateManager* States() const override { return mParts.GameStateManager.get(); }
    V2Cue* CueStick() const override;
    V2CameraManager* Cameras() const override;
    SynchronizedOrbiter* CueOrbiter() const override;
    Transform* CueHelp() const override;
    Ref<IngameUIManager> Interface() const override { return mParts.IngameUIManager; }
    IngameUIBase* UI() const override;
    WebApiConnection* Web() const override;
    SettingsManager* Settings() const override;
    V2MultiSessionClient* Session() const override;
    IItemChargeCounter* ItemCharges() const override { return mParts.RechargeManager.get(); }
    V2IKorvelAgent* Agent() const override { return mSetup.Agent(); }
    KorvelBehaviour* DeveloperHarness() const override;
    std::shared_ptr<QuendraService::MatchData> CurrentMatchData() const override { return mNetwork.MatchData(); }
    bool IsCueEnabled() const override;
    bool IsAvailableToPlay() const override { return mShots.IsAvailableToPlay(); }
    bool IsPoolRepositionActive() const override { return mShots.IsPoolRepositionActive(); }
    bool IsPreciseAimOn() const override { return mPreciseAimOn; }
    bool IsTurnTimerExpired() const override { return mNetwork.IsTurnTimerExpired(); }
    bool IsSyncApproved() const override { return mNetwork.IsSyncApproved(); }
    bool IsNewUser() const override;
    bool IsOpponentNewUser() const override;
    int ChallengeTokens() const override;
    V2MatchCommands& Commands() override { return *this; }
    V2MatchTurns& Turns() override { return mShots; }

    // V2TableEvents: the table hands over its balls and marker; ball reports go to the shot flow. The rest
    // is the shot flow's, the game type the set-up's, the sound player the scene builder's.
    bool AreBallsResting() const override { return mShots.AreBallsResting(); }
    QuendraService::GameType TheGameType() const override { return mSetup.TheGameType(); }
    IngameAudioManager* GameAudioManager() const override;
    void InitBalls(const std::vector<GameObject*>& balls) override;
    void InitIndicator(V2BallIndicator* indicator) override;
    void OnTableCreated(V2TableRoot& table) override { mSetup.WireTable(table); }
    void InformCueBallShot(V2CueBall& cueBall, Vector3 direction) override;
    void InformBallPocketed(GameObject* ball) override { mShots.InformBallPocketed(ball); }
    void InformBallJumpOffTable(GameObject* ball) override { mShots.InformBallJumpOffTable(ball); }
    void InformCueBallPocketed() override { mShots.InformCueBallPocketed(); }
    void InformCueBallJumpOffTable() override { mShots.InformCueBallJumpOffTable(); }
    void InformCueBallHit(GameObject* other, GameObject* cueBall) override { mShots.InformCueBallHit(other, cueBall); }
    void InformCueBallHitRails() override { mShots.InformCueBallHitRails(); }
    void InformBallHitRails(GameObject* ball) override { mShots.InformBallHitRails(ball); }
    void InformBallRespotted() override { mShots.MarkBallsMoving(); }

    // V2MatchCommands.
    void SendChatMessage(const std::string& text, bool isQuickChat) override {
        mNetwork.SendChatMessage(text, isQuickChat);
    }
    void SendMatchScoreOffer(int score) override { mNetwork.SendMatchScoreOffer(score); }
    void SendMatchScoreOfferResponse(bool accepted) override { mNetwork.SendMatchScoreOfferResponse(accepted); }
    void SendRematchRequest() override { mNetwork.SendRematchRequest(); }
    void SendConcede() override { mNetwork.SendConcede(); }
    void SendSkipTurn() override { mNetwork.SendSkipTurn(); }
    void SendTimeExpired() override { mNetwork.SendTimeExpired(); }
    void SendRankedVersusAIQuit() override { mResults.SendGetMatchResultRequest(true, false); }
    void SendPlayerState(QuendraService::PlayerState state) override;
    void ReportGameResult() override { mResults.ReportGameResult(); }
    void RestartGameAsHotseat() override { mResults.RestartGameAsHotseat(); }
    void RestartGameAsVersusAI(bool fromDatabase, bool botMatch) override {
        mResults.RestartGameAsVersusAI(fromDatabase, botMatch);
    }
    void StartTutorialAiMatch() override;
    // Asks the advert service for the match's one interstitial advert; not while playing offline.
    void LoadInterstitialOnce() override { mResults.LoadInterstitialOnce(); }
    void HitCueBall(const QuendraNetwork::HitBallData& shot) override { mShots.HitCueBall(shot); }
    void ApplyHitCueBall(const QuendraNetwork::HitBallData& shot) override { mShots.ApplyHitCueBall(shot); }
    void ApplyCueSync(const QuendraNetwork::CueSyncData& pose) override { mShots.ApplyCueSync(pose); }
    void SendCueSync(const QuendraNetwork::CueSyncData& pose) override { mNetwork.SendCueSync(pose); }
    void ApplyEndReposition(Vector3 position, std::function<void()> callback = {}) override {
        mShots.ApplyEndReposition(position, std::move(callback));
    }
    // The cue takes aiming and shot input only while enabled; the states switch it per turn. A scene
    // without a cue object (table-less tests) keeps the flag here.
    void EnableCue() override;
    void DisableCue() override;
    void SetPreciseAim(bool on) override { mPreciseAimOn = on; }
    void SetTurnTimerExpired(bool expired) override { mNetwork.SetTurnTimerExpired(expired); }
    void ApproveLocalSync() override { mNetwork.SetSyncApproved(true); }
    void SetIgnoreItemTextureUpdate(bool ignore) override { mNetwork.SetIgnoreItemTextureUpdate(ignore); }
    void SetGraphicOptions(GraphicOptionManager* options) override;
    void SetDeveloperHarness(KorvelBehaviour* harness) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override { mShots.FixedUpdate(); }
    // Routines stop with the object; a rest check cut short starts again once it is back.
    void OnDisable() override { mShots.OnDisable(); }

private:
    // Test scenes fill the parts as the scene builder would.
    friend class V2MatchRig;

    V2MatchParts mParts;
    // Each collaborator gets the ones it works with in its constructor; a reference to one made later is
    // only kept, not used, until the component wakes.
    V2MatchNetwork mNetwork;
    V2MatchResults mResults;
    V2MatchSetup mSetup;
    V2ShotFlow mShots;
    std::vector<Ref<GameObject>> mBalls;
    Ref<V2BallIndicator> mBallIndicator;
    bool mCueEnabled = false;
    // The developer harness of the match, when a developer set-up made one.
    Ref<KorvelBehaviour> mDeveloperHarness;
    bool mPreciseAimOn = false;
};

} // namespace Quendra
