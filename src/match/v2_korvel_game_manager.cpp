#include "match/v2_instantiator.h"
#include "match/synchronized_orbiter.h"
#include "realtime/v2_multi_session_client.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_camera_manager.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_match_mode.h"

#include <string>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "platform/engine/object_registry.h"
#include "frame/settings/graphic_option_manager.h"
#include "frame/settings/settings_manager.h"
#include "match/i_item_charge_counter.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_korvel_player.h"
#include "match/v2_match_network.h"
#include "match/v2_match_results.h"
#include "match/v2_match_setup.h"
#include "match/v2_player_manager.h"
#include "match/v2_shot_flow.h"
#include "match/v2_snooker_reposition.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"
#include "platform/engine/game_object.h"
#include "platform/render/texture.h"
#include "records/realtime/cue_sync_data.h"
#include "records/realtime/eight_ball_rule_data.h"
#include "records/realtime/hit_ball_data.h"
#include "records/realtime/reset_sync_data.h"
#include "records/realtime/start_settings_data.h"
#include "table/input_module_manager.h"
#include "table/v2_ball_indicator.h"
#include "table/v2_cue_ball.h"
#include "match/cue_ball_ensure_collision.h"
#include "match/v2_cue.h"
#include "web/player_data.h"
#include "records/web/match_data.h"
#include "records/web/match_result_request.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraNetwork::ClientType;
using QuendraService::GameType;

V2KorvelGameManager::V2KorvelGameManager()
    : mNetwork(std::make_unique<V2MatchNetwork>(
          *this, mParts, [this] { return mShots->IsApplyingSyncTurn(); },
          [this] { return mShots->IsAnyBallBeingMoved(); })),
      mSetup(std::make_unique<V2MatchSetup>(*this, mParts, *mNetwork)),
      mShots(std::make_unique<V2ShotFlow>(*this, mParts, *mNetwork, *mSetup)),
      mResults(std::make_unique<V2MatchResults>(*this, mParts, *mNetwork)) {}
V2KorvelGameManager::~V2KorvelGameManager() = default;

void V2KorvelGameManager::SetGameType(GameType gameType) {
    TheGameType = gameType;
    PocketlessGameType = gameType == GameType::Carom || gameType == GameType::ThreeCushion;
}

void V2KorvelGameManager::InitBalls(const std::vector<GameObject*>& balls) {
    mBalls.clear();
    for (GameObject* b : balls) mBalls.emplace_back(b);
}

void V2KorvelGameManager::InitIndicator(V2BallIndicator* indicator) {
    mBallIndicator = Ref<V2BallIndicator>(indicator);
}

void V2KorvelGameManager::OnTableCreated(V2TableRoot& table) { mSetup->WireTable(table); }

V2BallIndicator* V2KorvelGameManager::BallIndicator() const { return mBallIndicator.Get(); }

bool V2KorvelGameManager::IsNewUser() const {
    return mParts.GamePlayerManager && mParts.GamePlayerManager->ThisPlayer()->XP() == 0 &&
           !mParts.GamePlayerManager->ThisPlayer()->PlayerId().empty();
}

bool V2KorvelGameManager::IsOpponentNewUser() const {
    return mParts.GamePlayerManager && mParts.GamePlayerManager->OtherPlayer()->XP() == 0 &&
           !mParts.GamePlayerManager->OtherPlayer()->PlayerId().empty();
}

int V2KorvelGameManager::ChallengeTokens() const {
    const WebApiConnection* web = mParts.WebConnection.Get();
    return web && web->PlayerData && web->PlayerData->UserData ? web->PlayerData->UserData->GetUserTicketCount() : 0;
}

std::shared_ptr<QuendraService::MatchData> V2KorvelGameManager::CurrentMatchData() const {
    return mNetwork->MatchData();
}

// --- Scene entry and set-up ---

void V2KorvelGameManager::Awake() {
    if (GameObject* go = GameObject::Find("WebConnection"))
        mParts.WebConnection = Ref<WebApiConnection>(go->GetComponent<WebApiConnection>());
    if (const WebApiConnection* web = mParts.WebConnection.Get()) mParts.Settings = web->SettingsManager;
    if (SettingsManager* settings = mParts.Settings.Get()) settings->SetGameManager(this);
    Initialize();
    mParts.GameStateManager = std::make_unique<V2StateManager>();
    if (GameObject* events = GameObject::Find("ClientEventSystem")) events->AddComponent<InputModuleManager>();
    else Logger::LogWarning("V2KorvelGameManager.Awake: no ClientEventSystem in the scene; no input module manager");
}

V2MatchMode* V2KorvelGameManager::MatchMode() const { return mSetup->MatchMode(); }

GameObject* V2KorvelGameManager::Table() const {
    const V2Instantiator* instantiator = mParts.TableInstantiator.Get();
    return instantiator ? instantiator->SelectedTable() : nullptr;
}
V2CueBall* V2KorvelGameManager::CueBall() const { return mParts.WhiteBall.Get(); }
V2EightballReposition* V2KorvelGameManager::PoolReposition() const { return mParts.EightballRep.Get(); }
V2Cue* V2KorvelGameManager::CueStick() const { return mParts.Cue.Get(); }
V2CameraManager* V2KorvelGameManager::Cameras() const { return mParts.GameCameraManager.Get(); }
SynchronizedOrbiter* V2KorvelGameManager::CueOrbiter() const { return mParts.CueOrbiter.Get(); }
V2Instantiator* V2KorvelGameManager::TableBuilder() const { return mParts.TableInstantiator.Get(); }
WebApiConnection* V2KorvelGameManager::Web() const { return mParts.WebConnection.Get(); }
SettingsManager* V2KorvelGameManager::Settings() const { return mParts.Settings.Get(); }
V2MultiSessionClient* V2KorvelGameManager::Session() const { return mParts.Session.Get(); }
KorvelBehaviour* V2KorvelGameManager::DeveloperHarness() const { return mDeveloperHarness.Get(); }

bool V2KorvelGameManager::IsTurnTimerExpired() const { return mNetwork->IsTurnTimerExpired(); }
bool V2KorvelGameManager::IsSyncApproved() const { return mNetwork->IsSyncApproved(); }
void V2KorvelGameManager::SetTurnTimerExpired(bool expired) { mNetwork->SetTurnTimerExpired(expired); }
void V2KorvelGameManager::ApproveLocalSync() { mNetwork->SetSyncApproved(true); }
void V2KorvelGameManager::SetIgnoreItemTextureUpdate(bool ignore) { mNetwork->SetIgnoreItemTextureUpdate(ignore); }

V2SnookerReposition* V2KorvelGameManager::SnookerReposition() const { return V2SnookerReposition::Of(*this); }

Quendra::GraphicOptionManager* V2KorvelGameManager::GraphicOptions() const { return mParts.GraphicOptions.Get(); }

void V2KorvelGameManager::SetGraphicOptions(Quendra::GraphicOptionManager* options) {
    mParts.GraphicOptions = Ref<Quendra::GraphicOptionManager>(options);
}

void V2KorvelGameManager::SetDeveloperHarness(KorvelBehaviour* harness) {
    mDeveloperHarness = Ref<KorvelBehaviour>(harness);
}

IngameUIBase* V2KorvelGameManager::UI() const {
    // The reference names an IngameUIManager, which is an IngameUIBase.
    return static_cast<IngameUIBase*>(ObjectRegistry::Resolve(mParts.IngameUIManager.Id()));
}

void V2KorvelGameManager::Initialize() {
    if (IngameUIBase* ui = UI()) ui->Initialize();
}

void V2KorvelGameManager::Start() {
    if (IngameUIBase* ui = UI()) ui->LateInitialize();
    mOver = false;
    mShots->Restart();
    AreSnookerBallResting = true;
    IsNineBallResting = true;
    mNetwork->RestartTurnState();
    mStarted = false;
    mPreciseAimOn = false;
    mParts.RechargeManager =
        mParts.MakeItemChargeCounter ? mParts.MakeItemChargeCounter(this, mNetwork->Session()) : nullptr;
    const auto match = CurrentMatchData();
    InitRoom(GetAndroidRoomName(match && match->User ? match->User->RoomId : 0));
}

void V2KorvelGameManager::Update() {
    if (mStarted) mParts.GameStateManager->Update();
}

void V2KorvelGameManager::FixedUpdate() { mShots->FixedUpdate(); }

void V2KorvelGameManager::OnDisable() { mShots->OnDisable(); }

KorvelAgentBuilderHook V2MatchView::AgentBuilder;

V2IKorvelAgent* V2KorvelGameManager::Agent() const { return dynamic_cast<V2IKorvelAgent*>(mAgent.Get()); }

void V2KorvelGameManager::InitAgent() {
    if (!AgentBuilder || !mParts.GamePlayerManager) {
        Logger::LogError("InitAgent: no computer opponent available");
        return;
    }
    const WebApiConnection* web = mParts.WebConnection.Get();
    const AgentDifficultyType difficulty =
        web && web->IsNewUser ? AgentDifficultyType::Easy : AgentDifficultyType::Medium;
    mAgent = Ref<KorvelBehaviour>(AgentBuilder(TheGameType, difficulty, *gameObject(),
                                               mParts.GamePlayerManager->OtherPlayer().get(),
                                               web && web->IsAIOpponentFromDatabase));
}

void V2KorvelGameManager::BeginAgentTurnIfComputers() {
    if (!Is(V2MatchKind::VersusAI) || !mParts.GamePlayerManager || mParts.GamePlayerManager->IsItMyTurn()) return;
    if (V2IKorvelAgent* agent = Agent()) agent->BeginNormalTurn();
}

void V2KorvelGameManager::InitRoom(const std::string& roomName) { mSetup->InitRoom(roomName); }
void V2KorvelGameManager::CheckRoomIsLoaded() { mSetup->CheckRoomIsLoaded(); }
void V2KorvelGameManager::InitClient() { mSetup->InitClient(); }
void V2KorvelGameManager::StartGame(const QuendraNetwork::StartSettingsData& settings) { mSetup->StartGame(settings); }
void V2KorvelGameManager::ResetTable() { mSetup->ResetTable(); }
void V2KorvelGameManager::InitTable(GameType gameType) { mSetup->InitTable(gameType); }
void V2KorvelGameManager::DestroyCurrentTable() { mSetup->DestroyCurrentTable(); }
void V2KorvelGameManager::InitDynamicReferences() { mSetup->InitDynamicReferences(); }
std::string V2KorvelGameManager::GetAndroidRoomName(int level) { return V2MatchSetup::GetAndroidRoomName(level); }
std::string V2KorvelGameManager::GetConsoleRoomName(int level) { return V2MatchSetup::GetConsoleRoomName(level); }
std::string V2KorvelGameManager::GetWebRoomName(int level) { return V2MatchSetup::GetWebRoomName(level); }

void V2KorvelGameManager::SendPlayerState(QuendraService::PlayerState state) {
    WebApiConnection* web = mParts.WebConnection.Get();
    if (web && web->PlayerData) web->SendPlayerState(state);
}

bool V2KorvelGameManager::IsThisUser(const std::string& userId) const {
    return mParts.GamePlayerManager && mParts.GamePlayerManager->ThisPlayer()->PlayerId() == userId;
}

ClientType V2KorvelGameManager::GetClientType(const std::string& userId) const {
    if (!mParts.GamePlayerManager) return ClientType::Undefined;
    if (mParts.GamePlayerManager->ThisPlayer()->PlayerId() == userId)
        return mParts.GamePlayerManager->ThisPlayer()->PlayerType;
    if (mParts.GamePlayerManager->OtherPlayer()->PlayerId() == userId)
        return mParts.GamePlayerManager->OtherPlayer()->PlayerType;
    return ClientType::Undefined;
}

GameObject* V2KorvelGameManager::ActiveAIColliders() {
    if (GameObject* made = mActiveAIColliderRoot.Get()) return made;
    GameObject* table = mParts.TableInstantiator ? mParts.TableInstantiator->SelectedTable() : nullptr;
    if (!mActiveAIColliderPrefab || !mActiveAIColliderPrefab->Build || !table) return nullptr;
    GameObject* root = GameObject::Instantiate(*mActiveAIColliderPrefab);
    if (!root) return nullptr;
    root->GetTransform()->SetParent(table->GetTransform(), true);
    mActiveAIColliderRoot = Ref<GameObject>(root);
    return root;
}

const ObjectTemplate* V2KorvelGameManager::GetAIColliderPrefabFromGameType(GameType gameType) const {
    switch (gameType) {
    case GameType::ThreeCushion: return &mParts.Colliders.ThreeCushion;
    case GameType::Carom: return &mParts.Colliders.Carom;
    case GameType::Snooker: return &mParts.Colliders.Snooker;
    default: return &mParts.Colliders.EightBall;
    }
}

void V2KorvelGameManager::SelectAIColliders(GameType gameType) {
    mActiveAIColliderPrefab = GetAIColliderPrefabFromGameType(gameType);
}

Transform* V2KorvelGameManager::CueHelp() const { return mParts.CueHelp.Get(); }

// --- Ball reports, shots and rest ---

void V2KorvelGameManager::InformBallPocketed(GameObject* ball) { mShots->InformBallPocketed(ball); }
void V2KorvelGameManager::InformBallJumpOffTable(GameObject* ball) { mShots->InformBallJumpOffTable(ball); }
void V2KorvelGameManager::InformCueBallPocketed() { mShots->InformCueBallPocketed(); }
void V2KorvelGameManager::InformCueBallJumpOffTable() { mShots->InformCueBallJumpOffTable(); }
void V2KorvelGameManager::InformCueBallShot(V2CueBall& cueBall, Vector3 direction) {
    // Armed while the cue still holds the aim line's prediction, which putting the cue away clears.
    if (auto* ensure = cueBall.GetComponent<CueBallEnsureCollision>()) {
        ensure->InitReferences(mParts.Cue.Get());
        ensure->Enable(direction);
    }
    if (V2Cue* cue = mParts.Cue.Get()) cue->DisableCue();
}
void V2KorvelGameManager::InformCueBallHit(GameObject* other, GameObject* cueBall) {
    mShots->InformCueBallHit(other, cueBall);
}
void V2KorvelGameManager::InformCueBallHitRails() { mShots->InformCueBallHitRails(); }
void V2KorvelGameManager::InformBallHitRails(GameObject* ball) { mShots->InformBallHitRails(ball); }
void V2KorvelGameManager::HitCueBall(const QuendraNetwork::HitBallData& shot) { mShots->HitCueBall(shot); }
void V2KorvelGameManager::ApplyHitCueBall(const QuendraNetwork::HitBallData& shot) { mShots->ApplyHitCueBall(shot); }
void V2KorvelGameManager::SendCueSync(const QuendraNetwork::CueSyncData& pose) { mNetwork->SendCueSync(pose); }
void V2KorvelGameManager::ApplyCueSync(const QuendraNetwork::CueSyncData& pose) { mShots->ApplyCueSync(pose); }
bool V2KorvelGameManager::CheckBallsResting() const { return mShots->CheckBallsResting(); }
void V2KorvelGameManager::OnShotApplied() { mShots->OnShotApplied(); }
void V2KorvelGameManager::InformWebServerPlayerHitBall() { mShots->InformWebServerPlayerHitBall(); }
bool V2KorvelGameManager::IsAvailableToPlay() const { return mShots->IsAvailableToPlay(); }
bool V2KorvelGameManager::IsPoolRepositionActive() const { return mShots->IsPoolRepositionActive(); }

void V2KorvelGameManager::EnableCue() {
    mCueEnabled = true;
    if (V2Cue* cue = mParts.Cue.Get()) cue->EnableCue();
}

void V2KorvelGameManager::DisableCue() {
    mCueEnabled = false;
    if (V2Cue* cue = mParts.Cue.Get()) cue->DisableCue();
}

bool V2KorvelGameManager::IsCueEnabled() const {
    const V2Cue* cue = mParts.Cue.Get();
    return cue ? cue->IsCueEnabled() : mCueEnabled;
}

// --- Turn synchronisation and ball in hand ---

QuendraNetwork::SyncTurnData V2KorvelGameManager::GetSyncTurnData() const { return mShots->GetSyncTurnData(); }
void V2KorvelGameManager::ClientSendSyncTurn() { mNetwork->ClientSendSyncTurn(); }
void V2KorvelGameManager::ApplySyncTurn(const QuendraNetwork::SyncTurnData& data, bool setApproved) {
    mShots->ApplySyncTurn(data, setApproved);
}
void V2KorvelGameManager::SendGameRuleData(bool fullSync) { mNetwork->SendGameRuleData(fullSync); }
void V2KorvelGameManager::ApproveSync() { mNetwork->ApproveSync(); }

void V2KorvelGameManager::OutOfSync() {
    if (IngameUIBase* ui = UI())
        ui->SetInfoMessageNoWait(Localization::Localize("ID_OutOfSync"), Localization::Localize("ID_MayReturnLobby"),
                                 2.0f, false);
}

void V2KorvelGameManager::SendTurnStart() { mNetwork->SendTurnStart(); }
void V2KorvelGameManager::StartEightballBreakReposition() { mShots->StartPoolReposition(true); }
void V2KorvelGameManager::StartEightballFreeReposition() { mShots->StartPoolReposition(false); }
void V2KorvelGameManager::StartSnookerReposition() { V2SnookerReposition::StartForTurn(*this); }
void V2KorvelGameManager::ApplyEndReposition(Vector3 position, std::function<void()> callback) {
    mShots->ApplyEndReposition(position, std::move(callback));
}
void V2KorvelGameManager::EndReposition(Vector3 position, std::function<void()> callback) {
    mShots->EndReposition(position, std::move(callback));
}
void V2KorvelGameManager::SendRepositionSync(Vector3 position) { mNetwork->SendRepositionSync(position); }
void V2KorvelGameManager::ApplyStartReposition() { mShots->ApplyStartReposition(); }
void V2KorvelGameManager::ApplyRepositionSync(Vector3 position) { mShots->ApplyRepositionSync(position); }
void V2KorvelGameManager::ApplyRepositionHitBall(Vector3 position, const QuendraNetwork::HitBallData& shot) {
    mShots->ApplyRepositionHitBall(position, shot);
}
void V2KorvelGameManager::ApplyResetSyncTurn(const QuendraNetwork::ResetSyncData& reset, bool fullSync) {
    mNetwork->ApplyResetSyncTurn(reset, fullSync);
}
void V2KorvelGameManager::UpdateEightBallRuleData(const QuendraNetwork::EightBallRuleData& record) {
    mNetwork->UpdateEightBallRuleData(record);
}
V2SessionEvents& V2KorvelGameManager::SessionEvents() { return *mNetwork; }
void V2KorvelGameManager::UpdateEightBallTurnData() {
    if (auto* rules = dynamic_cast<V2EightBallRules*>(mParts.GameRules.get())) rules->UpdateTurnData();
}

// --- Run-out, skip, inactivity and concede ---

void V2KorvelGameManager::SendTimeExpired() { mNetwork->SendTimeExpired(); }
void V2KorvelGameManager::CheckTimeExpire() { mNetwork->CheckTimeExpire(); }
void V2KorvelGameManager::TurnTimerRunout(int turnNumber) { mNetwork->TurnTimerRunout(turnNumber); }
void V2KorvelGameManager::SendSkipTurn() { mNetwork->SendSkipTurn(); }
void V2KorvelGameManager::TurnSkipped(int turnNumber) { mNetwork->TurnSkipped(turnNumber); }
void V2KorvelGameManager::GetTurnSkipConfirm() { mNetwork->GetTurnSkipConfirm(); }
void V2KorvelGameManager::SendConcede() { mNetwork->SendConcede(); }

void V2KorvelGameManager::SendChatMessage(const std::string& text, bool isQuickChat) {
    mNetwork->SendChatMessage(text, isQuickChat);
}
void V2KorvelGameManager::SendMatchScoreOffer(int score) { mNetwork->SendMatchScoreOffer(score); }
void V2KorvelGameManager::SendMatchScoreOfferResponse(bool accepted) {
    mNetwork->SendMatchScoreOfferResponse(accepted);
}
void V2KorvelGameManager::SendRematchRequest() { mNetwork->SendRematchRequest(); }

void V2KorvelGameManager::GetEnableConcede() {
    if (TheGameType != GameType::Snooker) return;
    if (IngameUIBase* ui = UI()) ui->EnableConcede();
}

void V2KorvelGameManager::ShowSessionTimeOut() { mResults->ShowSessionTimeOut(); }

// --- Game over, results and restarts ---

void V2KorvelGameManager::ReportGameResult() { mResults->ReportGameResult(); }
void V2KorvelGameManager::SendGetMatchResultRequest(bool quitting, bool timerExpired) {
    mResults->SendGetMatchResultRequest(quitting, timerExpired);
}
void V2KorvelGameManager::GetMatchResultResponse(const ResponseResult& reply) {
    mResults->GetMatchResultResponse(reply);
}
QuendraNetwork::V2GameOverData V2KorvelGameManager::GetOfflineVersusAIGameOverData() const {
    return mResults->GetOfflineVersusAIGameOverData();
}
std::string V2KorvelGameManager::HashRequestId(const V2KorvelPlayer& seat1Player) const {
    return mResults->HashRequestId(seat1Player);
}
void V2KorvelGameManager::GameOver(const QuendraNetwork::V2GameOverData& record) { mResults->GameOver(record); }
void V2KorvelGameManager::SendRankedVersusAIQuit() { SendGetMatchResultRequest(true, false); }
void V2KorvelGameManager::WriteUnresolvedVersusAIMatchToPrefs() { mResults->WriteUnresolvedVersusAIMatchToPrefs(); }
void V2KorvelGameManager::DeleteUnresolvedVersusAIMatchFromPrefs() {
    mResults->DeleteUnresolvedVersusAIMatchFromPrefs();
}
QuendraService::MatchResultRequest V2KorvelGameManager::GetDefeatVersusAIMatchResultRequest() const {
    return mResults->BuildResultRequest(QuendraService::GameResultType::Player2Win, false);
}
void V2KorvelGameManager::LoadInterstitialOnce() { mResults->LoadInterstitialOnce(); }
void V2KorvelGameManager::RestartGameAsHotseat() { mResults->RestartGameAsHotseat(); }
void V2KorvelGameManager::RestartGameAsVersusAI(bool fromDatabase, bool botMatch) {
    mResults->RestartGameAsVersusAI(fromDatabase, botMatch);
}

void V2KorvelGameManager::StartTutorialAiMatch() {
    SetKind(V2MatchKind::VersusAI);
    RestartGameAsVersusAI(false, true);
}

} // namespace Quendra
