/*
 * Holds the parts of a match and ties together four helpers for network, results, set-up and
 * shots, which all work on the same mParts. Awake looks up the web connection and makes the state
 * manager, Start resets the helpers and names the room, and Update drives the state machine once
 * the match has started. The remaining methods give access to the parts, most of which may be
 * missing, or pass commands on to the cue, the web connection and the set-up.
 */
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

using QuendraService::GameType;

// The helpers refer to one another in a circle, so some receive a reference to a helper that is
// not built yet. Their constructors may store these references but must not call through them.
V2KorvelGameManager::V2KorvelGameManager()
    : mNetwork(*this, mParts, *this, mShots, mSetup, mResults),
      mResults(*this, mParts, *this, mNetwork, mSetup),
      mSetup(*this, mParts, *this, mNetwork, mResults),
      mShots(*this, mParts, *this, mNetwork, mSetup) {}
V2KorvelGameManager::~V2KorvelGameManager() = default;

void V2KorvelGameManager::InitBalls(const std::vector<GameObject*>& balls) {
    // Replaces the earlier list, so that a repeated call leaves no balls of a former table behind.
    mBalls.clear();
    for (GameObject* b : balls) mBalls.emplace_back(b);
}

void V2KorvelGameManager::InitIndicator(V2BallIndicator* indicator) {
    mBallIndicator = Ref<V2BallIndicator>(indicator);
}

V2BallIndicator* V2KorvelGameManager::BallIndicator() const { return mBallIndicator.Get(); }

// Zero XP alone is not enough, as a player without an id does not count as new. The eight-ball
// break uses this to skip the placement of the cue ball. The player manager may be missing, but if
// it exists it must already have its players.
bool V2KorvelGameManager::IsNewUser() const {
    return mParts.GamePlayerManager && mParts.GamePlayerManager->ThisPlayer()->XP() == 0 &&
           !mParts.GamePlayerManager->ThisPlayer()->PlayerId().empty();
}

bool V2KorvelGameManager::IsOpponentNewUser() const {
    return mParts.GamePlayerManager && mParts.GamePlayerManager->OtherPlayer()->XP() == 0 &&
           !mParts.GamePlayerManager->OtherPlayer()->PlayerId().empty();
}

// Zero can mean no tickets as well as user data that has not arrived.
int V2KorvelGameManager::ChallengeTokens() const {
    const WebApiConnection* web = mParts.WebConnection.Get();
    return web && web->PlayerData && web->PlayerData->UserData ? web->PlayerData->UserData->GetUserTicketCount() : 0;
}

// --- Lifecycle ---

void V2KorvelGameManager::Awake() {
    if (GameObject* go = GameObject::Find("WebConnection"))
        mParts.WebConnection = Ref<WebApiConnection>(go->GetComponent<WebApiConnection>());
    // The settings are reached through the web connection, so this has to follow the lookup above;
    // without a connection they keep their earlier value.
    if (const WebApiConnection* web = mParts.WebConnection.Get()) mParts.Settings = web->SettingsManager;
    if (SettingsManager* settings = mParts.Settings.Get()) settings->SetGameManager(this);
    if (IngameUIBase* ui = UI()) ui->Initialize();
    // Made here because Update and the rules set-up dereference it without a check.
    mParts.GameStateManager = std::make_unique<V2StateManager>();
    if (GameObject* events = GameObject::Find("ClientEventSystem")) events->AddComponent<InputModuleManager>();
    else Logger::LogWarning("V2KorvelGameManager.Awake: no ClientEventSystem in the scene; no input module manager");
}

void V2KorvelGameManager::Start() {
    if (IngameUIBase* ui = UI()) ui->LateInitialize();
    // From here on the state of a previous match is cleared, before the room is set up at the end.
    mResults.SetOver(false);
    mShots.Restart();
    ClearRespotWaits();
    mNetwork.RestartTurnState();
    mSetup.Restart();
    mPreciseAimOn = false;
    // The counter comes from a hook that may be unset; the match then runs with a null recharge
    // manager.
    mParts.RechargeManager =
        mParts.MakeItemChargeCounter ? mParts.MakeItemChargeCounter(this, mNetwork.Session()) : nullptr;
    // The room name is built from id 0 when there is no match data or it has no user.
    const auto match = CurrentMatchData();
    mSetup.InitRoom(V2MatchSetup::GetAndroidRoomName(match && match->User ? match->User->RoomId : 0));
}

void V2KorvelGameManager::Update() {
    // The guard keeps the states from being updated while the match is still being prepared.
    if (IsStarted()) mParts.GameStateManager->Update();
}

// --- The view's parts ---

GameObject* V2KorvelGameManager::Table() const {
    // Null until an instantiator is set and has made a table.
    const V2Instantiator* instantiator = mParts.TableInstantiator.Get();
    return instantiator ? instantiator->SelectedTable() : nullptr;
}
V2CueBall* V2KorvelGameManager::CueBall() const { return mParts.WhiteBall.Get(); }
V2EightballReposition* V2KorvelGameManager::PoolReposition() const { return mParts.EightballRep.Get(); }
V2SnookerReposition* V2KorvelGameManager::SnookerReposition() const { return V2SnookerReposition::Of(*this); }
V2Cue* V2KorvelGameManager::CueStick() const { return mParts.Cue.Get(); }
V2CameraManager* V2KorvelGameManager::Cameras() const { return mParts.GameCameraManager.Get(); }
SynchronizedOrbiter* V2KorvelGameManager::CueOrbiter() const { return mParts.CueOrbiter.Get(); }
Transform* V2KorvelGameManager::CueHelp() const { return mParts.CueHelp.Get(); }
V2Instantiator* V2KorvelGameManager::TableBuilder() const { return mParts.TableInstantiator.Get(); }
WebApiConnection* V2KorvelGameManager::Web() const { return mParts.WebConnection.Get(); }
SettingsManager* V2KorvelGameManager::Settings() const { return mParts.Settings.Get(); }
V2MultiSessionClient* V2KorvelGameManager::Session() const { return mParts.Session.Get(); }
KorvelBehaviour* V2KorvelGameManager::DeveloperHarness() const { return mDeveloperHarness.Get(); }
GraphicOptionManager* V2KorvelGameManager::GraphicOptions() const { return mParts.GraphicOptions.Get(); }
IngameAudioManager* V2KorvelGameManager::GameAudioManager() const { return mParts.GameAudioManager.Get(); }

// Resolved by id at each call, so no pointer to the interface is kept here. The cast is not
// checked at run time, which means the reference must never name an object of another type.
IngameUIBase* V2KorvelGameManager::UI() const {
    // The reference names an IngameUIManager, which is an IngameUIBase.
    return static_cast<IngameUIBase*>(ObjectRegistry::Resolve(mParts.IngameUIManager.Id()));
}

void V2KorvelGameManager::SetGraphicOptions(GraphicOptionManager* options) {
    mParts.GraphicOptions = Ref<GraphicOptionManager>(options);
}

void V2KorvelGameManager::SetDeveloperHarness(KorvelBehaviour* harness) {
    mDeveloperHarness = Ref<KorvelBehaviour>(harness);
}

// One hook shared by all matches. It starts out empty, and calling an empty std::function throws,
// so it has to be tested before use.
KorvelAgentBuilderHook V2MatchView::AgentBuilder;

// --- Commands and turns ---

void V2KorvelGameManager::SendPlayerState(QuendraService::PlayerState state) {
    WebApiConnection* web = mParts.WebConnection.Get();
    // Player data has to be loaded first; until then the state is dropped, not queued.
    if (web && web->PlayerData) web->SendPlayerState(state);
}

void V2KorvelGameManager::InformCueBallShot(V2CueBall& cueBall, Vector3 direction) {
    // Armed while the cue still holds the aim line's prediction, which putting the cue away clears.
    if (auto* ensure = cueBall.GetComponent<CueBallEnsureCollision>()) {
        // The collision helper needs the cue before it is enabled for the shot direction.
        ensure->InitReferences(mParts.Cue.Get());
        ensure->Enable(direction);
    }
    // Goes straight to the cue and leaves mCueEnabled as it was, so after a shot that field can
    // still be true while the cue is off.
    if (V2Cue* cue = mParts.Cue.Get()) cue->DisableCue();
}

void V2KorvelGameManager::EnableCue() {
    // Remembered here as well, so that IsCueEnabled has an answer when there is no cue object.
    mCueEnabled = true;
    if (V2Cue* cue = mParts.Cue.Get()) cue->EnableCue();
}

void V2KorvelGameManager::DisableCue() {
    mCueEnabled = false;
    if (V2Cue* cue = mParts.Cue.Get()) cue->DisableCue();
}

bool V2KorvelGameManager::IsCueEnabled() const {
    const V2Cue* cue = mParts.Cue.Get();
    // The cue's own state wins over the remembered one, which a shot does not update.
    return cue ? cue->IsCueEnabled() : mCueEnabled;
}

void V2KorvelGameManager::StartTutorialAiMatch() {
    // The kind is set before the restart, so that the restart already runs as a match against the
    // computer.
    mSetup.SetKind(V2MatchKind::VersusAI);
    RestartGameAsVersusAI(false, true);
}

} // namespace Quendra
