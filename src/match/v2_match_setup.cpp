/*
 * Takes a match from room loading to the first state of play. Two repeating timers load the room
 * scene and wait for it; the finished load puts up the table and fixes the game type, match type
 * and kind. Local kinds then make their own start settings, while an online match connects to the
 * game server and needs its settings handed to StartGame. StartGame makes players, then table
 * references, then rules and states, since later steps read what earlier ones put into the shared
 * match parts. A failed step leaves the match unstarted.
 */
#include "match/v2_match_setup.h"

#include <cmath>
#include <string>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_eight_ball_state.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_instantiator.h"
#include "match/v2_game_rules_factory.h"
#include "match/agent_difficulty_type.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_parts.h"
#include "match/v2_match_results.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_match_mode.h"
#include "match/v2_match_network.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match/target_ball_focus_cam.h"
#include "match/v2_table_cam_controller.h"
#include "match/v2_table_lod_controller.h"
#include "match/ingame_ui_base.h"
#include "match/v2_practice_gui_update_state.h"
#include "match/v2_practice_play_state.h"
#include "match/v2_practice_reposition_state.h"
#include "match/v2_practice_start_state.h"
#include "platform/core/random.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/json/json.h"
#include "platform/render/material.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "records/realtime/game_constants.h"
#include "records/realtime/start_settings_data.h"
#include "services/quendra_custom_analytics.h"
#include "table/cross_platform_input.h"
#include "table/v2_ball.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"
#include "table/v2_table_root.h"
#include "web/player_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraNetwork::CaromBallType;
using QuendraNetwork::ClientType;
using QuendraService::GameType;
using QuendraService::MatchType;
using Controller = V2KorvelPlayer::PlayerControllerType;

namespace {

// The computer's profile as the match shows it. A damaged match record may name none, an empty name or a
// rating that is not a number: those become the plain computer profile's, and the log says so.
std::shared_ptr<QuendraService::UserData> CheckedComputerProfile(std::shared_ptr<QuendraService::UserData> profile,
                                                                 WebApiConnection* web) {
    // With a web connection the replacement is returned at once and skips the checks below.
    // Without one, a blank profile goes on through them, so it still gets a name and a finite
    // rating.
    if (!profile) {
        Logger::LogWarning("InitMultiplayerPlayers: the match names no computer opponent; the plain computer plays");
        if (web) return web->GetRandomAIOpponent(true);
        profile = std::make_shared<QuendraService::UserData>();
    }
    // One of the two names is enough to pass. The repair writes through the shared pointer, so the
    // profile held by the match record changes too.
    if (profile->Name.empty() && profile->DisplayName.empty()) {
        Logger::LogWarning("InitMultiplayerPlayers: the computer opponent has no name; it plays as the plain computer");
        profile->Name = profile->DisplayName = Localization::Localize("ID_AI_Player_Name");
    }
    // Catches NaN and both infinities, which would spoil arithmetic done with the rating. A finite
    // value passes whatever its size or sign.
    if (!std::isfinite(profile->Elo)) {
        Logger::LogWarning("InitMultiplayerPlayers: the computer opponent's Elo is not a number; it plays at 1000");
        profile->Elo = 1000.0;
    }
    return profile;
}

} // namespace

// A match type without a case of its own counts as online, so InitClient connects to the server
// for it instead of starting a local game. A new local type needs a case here.
V2MatchKind V2MatchSetup::KindOf(MatchType type) {
    switch (type) {
    case MatchType::Practice: return V2MatchKind::Practice;
    case MatchType::SoloChallenge: return V2MatchKind::SoloChallenge;
    case MatchType::Tutorial: return V2MatchKind::Tutorial;
    case MatchType::VersusAI: return V2MatchKind::VersusAI;
    case MatchType::Hotseat: return V2MatchKind::Hotseat;
    default: return V2MatchKind::Online;
    }
}

// Clears just the flag that StartGame sets as one of its last steps. Players, states and table are
// left as they are.
void V2MatchSetup::Restart() { mStarted = false; }

// The agent is held as a plain behaviour, so the interface is reached by a run-time cast. The
// result is null before InitAgent has built one, and callers must check for that.
V2IKorvelAgent* V2MatchSetup::Agent() const { return dynamic_cast<V2IKorvelAgent*>(mAgent.Get()); }

// Needs the players and the game type, so StartGame calls it after both are set and before the
// first state runs. On failure it logs and leaves the agent handle as it was.
void V2MatchSetup::InitAgent() {
    if (!V2MatchView::AgentBuilder || !mParts.GamePlayerManager) {
        Logger::LogError("InitAgent: no computer opponent available");
        return;
    }
    const WebApiConnection* web = mParts.WebConnection.Get();
    // Without a web connection the test is false and the computer plays at Medium; Easy needs a
    // connection that marks the user as new.
    const AgentDifficultyType difficulty =
        web && web->IsNewUser ? AgentDifficultyType::Easy : AgentDifficultyType::Medium;
    // The agent is given a raw pointer to the other player, whom the player manager hands out. The
    // last argument is false when there is no web connection.
    mAgent = Ref<KorvelBehaviour>(V2MatchView::AgentBuilder(mGameType, difficulty, *mHost.gameObject(),
                                                            mParts.GamePlayerManager->OtherPlayer().get(),
                                                            web && web->IsAIOpponentFromDatabase));
}

// Builds the colliders on first use and hands back the same object while its handle is still
// valid. Once the handle is empty, the next call builds a new set on the table selected at that
// time.
GameObject* V2MatchSetup::ActiveAIColliders() {
    if (GameObject* made = mActiveAIColliderRoot.Get()) return made;
    GameObject* table = mParts.TableInstantiator ? mParts.TableInstantiator->SelectedTable() : nullptr;
    // Null is a normal answer here: no game type chosen yet, a template without a build function,
    // or no table. Nothing is stored then, so a later call tries again.
    if (!mActiveAIColliderPrefab || !mActiveAIColliderPrefab->Build || !table) return nullptr;
    GameObject* root = GameObject::Instantiate(*mActiveAIColliderPrefab);
    if (!root) return nullptr;
    root->GetTransform()->SetParent(table->GetTransform(), true);
    mActiveAIColliderRoot = Ref<GameObject>(root);
    return root;
}

// Stores a pointer into the match parts and builds nothing; ActiveAIColliders does that on demand.
// The local name must stay a reference, because a copy would leave the pointer dangling on return.
void V2MatchSetup::SelectAIColliders(GameType gameType) {
    const V2MatchParts::ColliderTemplates& colliders = mParts.Colliders;
    switch (gameType) {
    case GameType::ThreeCushion: mActiveAIColliderPrefab = &colliders.ThreeCushion; break;
    case GameType::Carom: mActiveAIColliderPrefab = &colliders.Carom; break;
    case GameType::Snooker: mActiveAIColliderPrefab = &colliders.Snooker; break;
    // Game types not named above share the eight-ball colliders.
    default: mActiveAIColliderPrefab = &colliders.EightBall; break;
    }
}

// Runs two timers side by side: one tries to begin the load, the other waits for it to finish.
// They meet in mRoomLoad, which CheckRoomIsLoaded reads to see how far the load has come.
void V2MatchSetup::InitRoom(const std::string& roomName) {
    Localization::OnLocalizeChanged().Clear();
    if (IngameUIBase* ui = mView.UI())
        ui->SetInfoMessageNoWait(Localization::Localize("ID_LoadingWait"), "...", 0.0f, true);
    // Registered by name first, because the repeating call further down passes just the name and
    // no function.
    mHost.RegisterInvokable("CheckRoomIsLoaded", [this] { CheckRoomIsLoaded(); });
    // The room-load routine: ask every 0.1 s whether the room can be loaded, then load it additively.
    mHost.InvokeRepeating("EnsureLoadRoomLevelRoutine", 0.0f, 0.1f, [this, roomName] {
        // A room that cannot be loaded yet is no error; the next tick asks again, with no limit on
        // the number of tries.
        if (!SceneManager::CanLoadScene(roomName)) return;
        mRoomLoad = SceneManager::LoadSceneAsync(roomName, LoadSceneMode::Additive);
        // Stops this timer once a load has begun. Without it the next tick would load the same
        // room a second time on top of the first.
        mHost.CancelInvoke("EnsureLoadRoomLevelRoutine");
    });
    // Checked once at once, so that the menu button's cooldown begins now and not with the first
    // tick 0.1 s later.
    CheckRoomIsLoaded();
    mHost.InvokeRepeating("CheckRoomIsLoaded", 0.1f, 0.1f);
    // The first module reports a different loading state from the second; in other modules nothing
    // is sent.
    if (mParts.TutorialStepModule == QuendraService::TutorialState::Module1)
        mView.Commands().SendPlayerState(QuendraService::PlayerState::LoadingRoomAI);
    else if (mParts.TutorialStepModule == QuendraService::TutorialState::Module2)
        mView.Commands().SendPlayerState(QuendraService::PlayerState::LoadingRoom);
}

// Polled until the load is done; the part after the early return is the one-time hand-over from
// loading to play.
void V2MatchSetup::CheckRoomIsLoaded() {
    if (!mRoomLoad || !mRoomLoad->IsDone()) {
        // Every poll starts its own cooldown, so the menu becomes usable 30 s after loading began.
        mHost.Invoke("MenuButtonPop", static_cast<float>(QuendraNetwork::GameConstants::MenuButtonPopTime),
                     [this] { SetMenuButtonInteraction(true); });
        return;
    }
    if (WebApiConnection* web = mParts.WebConnection.Get()) {
        QuendraCustomAnalytics::SendCustomAnalyticsEvent(web, std::string(EnumName(web->CurrentLoginProvider)),
                                                         "LoadingRoom", "Room is loaded");
        // Sends the present moment as seconds since the clock's epoch, with the fraction kept, and
        // not a length of time.
        web->SendRoomLoadTime(std::chrono::duration<double>(Time::UtcNow().time_since_epoch()).count());
    }
    // Ends the polling before the set-up below. If it kept running, the table and the client would
    // be set up again every 0.1 s.
    mHost.CancelInvoke("CheckRoomIsLoaded");
    const auto match = mView.CurrentMatchData();
    IngameUIBase* ui = mView.UI();
    // Takes down the loading message. In a tutorial match it is left in place.
    if (ui && !(match && match->MatchType == MatchType::Tutorial)) ui->SetInfoMessageNoWait("", "", 0.0f, false);
    // The table has to come before InitClient, because a local match starts inside that call and
    // looks up the selected table and its balls.
    if (match) InitTable(match->GameType);
    InitClient();
    mHost.StartCoroutine(ApplySettings());
    if (ui) ui->OpponentClientLoaded();
    if (!mView.Is(V2MatchKind::Tutorial)) SetMenuButtonInteraction(true);
}

// Runs as a coroutine beside the start of the match and lets two frames end before it applies
// anything. Without a settings manager it ends quietly.
Routine V2MatchSetup::ApplySettings() {
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    SettingsManager* settings = mView.Settings();
    if (!settings) co_return;
    // The setting says whether sound is on while the call expects whether to mute, hence the
    // negation: active true gives mute false. The next line does the same.
    settings->ApplyIngameSfxMute(!settings->IsSfxActive());
    settings->ApplyIngameSpecialEffectSoundMute(!settings->IsSpecialSoundActive());
    settings->ApplyVideoSettings(settings->VideoSettings());
}

void V2MatchSetup::SetMenuButtonInteraction(bool interactive) {
    if (IngameUIBase* ui = mView.UI()) ui->SetMenuButtonInteraction(interactive);
}

// Fixes game type, match type and kind, then starts the match or connects for it. Without match
// data it logs and changes nothing.
void V2MatchSetup::InitClient() {
    const auto match = mView.CurrentMatchData();
    if (!match) {
        Logger::LogError("InitClient: no match data");
        return;
    }
    // Must be set before the switch, since StartLocal copies this field into the start settings
    // and StartGame picks the rules by it.
    mGameType = match->GameType;
    SelectAIColliders(match->GameType);
    mMatchType = match->MatchType;
    const V2MatchKind kind = KindOf(match->MatchType);
    mKind = kind;
    bool menuButton = true;
    switch (kind) {
    case V2MatchKind::Practice:
    case V2MatchKind::SoloChallenge: StartLocal(match->MatchType, 0); break;
    case V2MatchKind::Tutorial:
        menuButton = false;
        StartLocal(match->MatchType, 0);
        break;
    case V2MatchKind::VersusAI:
        // The first module's match lets the computer break.
        StartLocal(match->MatchType, mParts.IsFirstTutorialModuleMatch() ? 1 : 0);
        // Written right after the start and not at the end of play; the other kinds store nothing
        // here.
        mResults.WriteUnresolvedVersusAIMatchToPrefs();
        break;
    // Draws who begins. InitMultiplayerPlayers accepts just 0 and 1, so this relies on the upper
    // bound 2 being left out of the draw.
    case V2MatchKind::Hotseat: StartLocal(match->MatchType, Random::Shared().Range(0, 2)); break;
    // This branch connects but makes no start settings of its own, unlike the local kinds.
    case V2MatchKind::Online:
        menuButton = false;
        // Connected and waiting for the opponent: the cameras tour the room.
        if (mNetwork.ConnectGameServer())
            if (V2CameraManager* cameras = mParts.GameCameraManager.Get())
                cameras->SwitchState(V2CamManagerState::Wander);
        break;
    }
    if (menuButton) SetMenuButtonInteraction(true);
    if (WebApiConnection* web = mParts.WebConnection.Get())
        web->LobbyInitState =
            mView.Is(V2MatchKind::Tutorial) ? NewLobbyInitState::FromTutorial : NewLobbyInitState::Normal;
}

// Gives a local match the same kind of settings record that StartGame takes for an online one.
// This device takes the Player1 seat, and the turn index must be 0 or 1 to survive the narrowing
// and the later range check.
void V2MatchSetup::StartLocal(MatchType matchType, int turnIndex) {
    QuendraNetwork::StartSettingsData settings(ClientType::Player1, static_cast<std::uint8_t>(turnIndex), mGameType,
                                               matchType, "Not connected", -1);
    StartGame(settings);
}

// The order is fixed: players, turn listener, interface, table references, rules and states,
// agent, first state. An early return leaves mStarted false and the start time untouched.
void V2MatchSetup::StartGame(const QuendraNetwork::StartSettingsData& settings) {
    if (mView.IsSinglePlayer()) {
        InitSingleplayerPlayers(settings.PlayerClientType);
    } else {
        InitMultiplayerPlayers(settings.PlayerClientType, settings.TurnIndex);
    }
    // The two init methods return nothing, so a missing player manager is how their failure shows
    // here.
    if (!mParts.GamePlayerManager) {
        // A start without a valid seat leaves the match unplayable rather than half set up.
        Logger::LogError("StartGame: no players; the match does not start");
        return;
    }
    if (!mView.IsSinglePlayer())
        // The player manager is shared and may outlive this component: reach it through a handle.
        mParts.GamePlayerManager->OnTurnChanged.Add(&mView, [self = Ref<V2MatchView>(&mView)](bool mine, bool hotseat) {
            if (V2MatchView* gm = self.Get(); gm && gm->States()) gm->States()->NotifyTurnChanged(mine, hotseat);
        });
    if (IngameUIBase* ui = mView.UI())
        ui->InitGui(mView.Is(V2MatchKind::Tutorial), mView.Is(V2MatchKind::Practice),
                    mView.Is(V2MatchKind::SoloChallenge), mView.Is(V2MatchKind::VersusAI),
                    mView.Is(V2MatchKind::Hotseat));
    // Comes after the players, because cue balls are dealt out by who is on turn, and before the
    // states, which may look up the balls and the match mode.
    InitDynamicReferences();
    // Solo challenge and tutorial report success without adding a state here, so the second test
    // catches a table whose mode brought none. Starting state 0 must not be tried without it.
    if (!InitMatchAndGameType() || !mParts.GameStateManager->HasState(0)) {
        Logger::LogError("StartGame: no states for game type " + std::to_string(static_cast<int>(mGameType)));
        return;
    }
    if (mView.Is(V2MatchKind::VersusAI)) InitAgent();
    CrossPlatformInput::EnableInput();
    mParts.GameStateManager->StartState(0);
    mParts.GameStateManager->StartGlobalStates();
    InformWebServerEnteredGame();
    mStarted = true;
    // Taken after the first state has started, so loading and set-up do not count as match time.
    mMatchStartTime = Time::UtcNow();
    const auto match = mView.CurrentMatchData();
    Logger::Log("MatchId: " + (match ? match->MatchId.ToString() : std::string()));
}

// Makes a player manager with one seat filled. Code that asks it for the other player must be
// ready for null, as InitDynamicReferences is.
void V2MatchSetup::InitSingleplayerPlayers(ClientType clientType) {
    const WebApiConnection* web = mParts.WebConnection.Get();
    std::shared_ptr<QuendraService::UserData> profile;
    if (web && web->PlayerData) {
        // A signed-in user can hold just the first seat here. Any other seat returns without a
        // manager, and StartGame then stops.
        if (clientType != ClientType::Player1) {
            Logger::Log("Client type not set!");
            return;
        }
        profile = web->PlayerData->UserData;
    } else {
        // Without web player data the match still gets a complete local profile, with rating,
        // division and one permanent cue, so practice can run without a connection.
        profile = std::make_shared<QuendraService::UserData>();
        profile->UserId = "TestUser1";
        profile->Name = "TestUser1";
        profile->Elo = 1000.0;
        profile->DivisionData = QuendraService::DivisionData(0, "Silver 2", 1000.0, 1200.0);
        QuendraService::ItemTypeData type;
        type.ShopItemType = QuendraService::ShopItemType::Permanent;
        QuendraService::ItemData cue(Guid::Empty(), QuendraService::ItemClassType::CueStick, "TestHardwood",
                                     "TestHardwood", 0, 0, 0, 0, 0, "TestHardwood", type,
                                     QuendraService::ItemRarityType::Undefined);
        // Relies on a fresh profile already holding an item list to add to.
        profile->UserItems->push_back(QuendraService::UserItemData(cue, std::nullopt, 1, true, std::nullopt));
    }
    auto player = std::make_shared<V2KorvelPlayer>(profile, ClientType::Player1, true, Controller::Player);
    mParts.GamePlayerManager = std::make_shared<V2PlayerManager>(player, nullptr, ClientType::Player1, 0, false, false);
}

// Seats the local user and an opponent and makes the manager as the last step. Bad input returns
// before that, so no half-filled manager is stored.
void V2MatchSetup::InitMultiplayerPlayers(ClientType clientType, int startTurnIndex) {
    const auto match = mView.CurrentMatchData();
    if (!match || !match->User) {
        Logger::LogError("InitMultiplayerPlayers: no match data");
        return;
    }
    WebApiConnection* web = mParts.WebConnection.Get();
    // Controls who moves the second player: a person in hot-seat and online matches, the computer
    // otherwise, with its own type when the opponent came from the database.
    const Controller opponentController =
        mView.Is(V2MatchKind::VersusAI)
            ? (web && web->IsAIOpponentFromDatabase ? Controller::AIFromDatabase : Controller::AI)
            : Controller::Player;
    std::shared_ptr<QuendraService::UserData> opponent =
        mView.Is(V2MatchKind::VersusAI) ? CheckedComputerProfile(match->Opponent, web) : match->Opponent;
    if (mView.Is(V2MatchKind::Hotseat)) {
        // Writing the profile to JSON and reading it back gives the second seat a copy that shares
        // no objects with the first. If the reading fails, a plain member copy is used.
        auto copy = Json::Read<QuendraService::UserData>(Json::Write(*match->User));
        opponent = copy.Ok() ? std::make_shared<QuendraService::UserData>(copy.Value())
                             : std::make_shared<QuendraService::UserData>(*match->User);
    }
    // Covers a record without an opponent in the kinds that skip the computer check, so that
    // neither seat is built from a null profile.
    if (!opponent) opponent = std::make_shared<QuendraService::UserData>();
    std::shared_ptr<V2KorvelPlayer> seat1, seat2;
    // Seat order follows the client type and not who is local. As Player2, for example, the
    // opponent fills seat 1 and the match's user seat 2.
    if (clientType == ClientType::Player1) {
        seat1 = std::make_shared<V2KorvelPlayer>(match->User, ClientType::Player1, false, Controller::Player);
        seat2 = std::make_shared<V2KorvelPlayer>(opponent, ClientType::Player2, false, opponentController);
    } else if (clientType == ClientType::Player2) {
        seat1 = std::make_shared<V2KorvelPlayer>(opponent, ClientType::Player1, false, opponentController);
        seat2 = std::make_shared<V2KorvelPlayer>(match->User, ClientType::Player2, false, Controller::Player);
    } else {
        Logger::Log("Client type not set from server.");
        return;
    }
    // There are two seats, so a turn index of 2 is refused here and the match does not start.
    if (startTurnIndex != 0 && startTurnIndex != 1) {
        Logger::LogError("Start turn index out of range: " + std::to_string(startTurnIndex));
        return;
    }
    mParts.GamePlayerManager = std::make_shared<V2PlayerManager>(seat1, seat2, clientType, startTurnIndex, true,
                                                                 mView.Is(V2MatchKind::Hotseat));
}

// Fills the state manager and, for two-player matches, the rules. False means that no rules exist
// for the game type, and StartGame gives up.
bool V2MatchSetup::InitMatchAndGameType() {
    V2StateManager& states = *mParts.GameStateManager;
    if (mView.IsSinglePlayer()) {
        // Their own states come with the practice, challenge and tutorial modes.
        mNetwork.SetSyncApproved(true);
        if (mView.Is(V2MatchKind::Practice)) {
            states.AddState(std::make_shared<V2PracticeStartState>(&mView));
            states.AddState(std::make_shared<V2PracticePlayState>(&mView));
            states.AddState(std::make_shared<V2PracticeRepositionState>(&mView));
            states.AddGlobalState(std::make_shared<V2PracticeGuiUpdateState>(&mView));
        }
        return true;
    }
    // The rules first: the states look them up when made.
    switch (mGameType) {
    case GameType::EightBall:
        mParts.GameRules = std::make_shared<V2EightBallRules>(&mView);
        states.AddState(std::make_shared<V2EightballStartState>(&mView));
        states.AddState(std::make_shared<V2EightballBreakRepositionState>(&mView));
        states.AddState(std::make_shared<V2EightballBreakState>(&mView));
        states.AddState(std::make_shared<V2EightballGameplayState>(&mView));
        states.AddState(std::make_shared<V2EightballFaulRepositionState>(&mView));
        states.AddState(std::make_shared<V2EightballGameoverState>(&mView));
        states.AddGlobalState(std::make_shared<V2EightballGuiUpdateState>(&mView));
        return true;
    default:
        // Other game types are left to the factory, which gets the view and the match parts to
        // work on.
        if (V2GameRulesFactory::Build(mView, mParts)) return true;
        Logger::LogError("No rules for game type " + std::to_string(static_cast<int>(mGameType)));
        return false;
    }
}

// Tells the web side that play has begun; matches of a single player are not reported. The second
// tutorial module also sends its own player state.
void V2MatchSetup::InformWebServerEnteredGame() {
    if (mView.IsSinglePlayer()) return;
    if (mParts.TutorialStepModule == QuendraService::TutorialState::Module2)
        mView.Commands().SendPlayerState(QuendraService::PlayerState::Ingame);
    if (WebApiConnection* web = mParts.WebConnection.Get()) {
        if (web->PlayerData) web->PlayerData->PlayerOnlineState = QuendraService::PlayerOnlineState::Busy;
        web->PingServer();
    }
}

namespace {
// One row for each room: its level and the scene name for each platform family.
struct RoomNames {
    int level;
    const char* android;
    const char* console;
    const char* web;
};
// Levels should stay unique, because the search takes the first row that matches.
constexpr RoomNames kRooms[] = {
    {3, "NewMansionDroid", "Ps4Mansion", "NewMansion"},
    {4, "NewSkyLoungeDroid", "Ps4SkyLounge", "NewSkyLounge"},
    {5, "PubMobile", "Ps4Pub", "PubMobile"},
};
// The search is shared and the caller's function picks the column. Level 4 with the console column
// gives "Ps4SkyLounge"; a level without a row, such as 2, gives an empty name.
template <class Pick>
std::string RoomName(int level, Pick pick) {
    for (const auto& r : kRooms)
        if (r.level == level) return pick(r);
    return {};
}
} // namespace

std::string V2MatchSetup::GetAndroidRoomName(int level) {
    return RoomName(level, [](const RoomNames& r) { return r.android; });
}
std::string V2MatchSetup::GetConsoleRoomName(int level) {
    return RoomName(level, [](const RoomNames& r) { return r.console; });
}
std::string V2MatchSetup::GetWebRoomName(int level) {
    return RoomName(level, [](const RoomNames& r) { return r.web; });
}

namespace {
// Returns null both when no ball has the name and when the named ball carries no cue-ball
// component. Empty handles in the list are skipped.
V2CueBall* CueBallNamed(const std::vector<Ref<GameObject>>& balls, const char* name) {
    for (const auto& b : balls)
        if (b && b->Name() == name) return b->GetComponent<V2CueBall>();
    return nullptr;
}
} // namespace

// A missing instantiator is logged but does not stop the set-up, so the steps after it must cope
// with having no table.
void V2MatchSetup::InitTable(GameType gameType) {
    if (V2Instantiator* instantiator = mParts.TableInstantiator.Get()) instantiator->InstantiateTable(gameType);
    else Logger::LogError("InitTable: the scene has no table instantiator");
}

void V2MatchSetup::DestroyCurrentTable() {
    if (V2Instantiator* instantiator = mParts.TableInstantiator.Get()) instantiator->DestroyCurrentTable();
}

// Restarts the balls in place; the table and its objects are kept. Entries that are gone or have
// no ball component are passed over.
void V2MatchSetup::ResetTable() {
    for (const auto& b : mView.Balls())
        if (b)
            if (V2Ball* ball = b->GetComponent<V2Ball>()) ball->Restart();
}

// Null until InitDynamicReferences has run, and also when no mode on the table claims this kind of
// match.
V2MatchMode* V2MatchSetup::MatchMode() const { return mMatchMode.Get(); }

// Wires the table's modes first, so they are served even when there is no camera manager and the
// method stops early.
void V2MatchSetup::WireTable(V2TableRoot& table) {
    for (V2MatchMode* mode : table.GetComponents<V2MatchMode>()) mode->WireTable(mView, table);
    V2CameraManager* cameras = mParts.GameCameraManager.Get();
    if (auto* lod = table.GetComponent<V2TableLODController>()) lod->InitReferences(mView.Settings(), cameras);
    if (!cameras) return;
    // A table with its own camera rig registers all its cameras; a bare one only its top camera.
    if (auto* controller = table.GetComponent<V2TableCamController>()) {
        controller->InitReferences(cameras);
        controller->SetTopCameraSize();
    } else cameras->RegisterCamera(V2CameraType::TopCam, table.TopCamera.Get());
}

// Looks everything up anew at each start, so no reference to an earlier table's parts is carried
// over. Missing table, cue or cameras are tolerated step by step.
void V2MatchSetup::InitDynamicReferences() {
    mParts.WhiteBall = Ref<V2CueBall>(CueBallNamed(mView.Balls(), "BallWhite"));
    const V2Instantiator* instantiator = mParts.TableInstantiator.Get();
    GameObject* table = instantiator ? instantiator->SelectedTable() : nullptr;
    mParts.EightballRep =
        Ref<V2EightballReposition>(table ? table->GetComponentInChildren<V2EightballReposition>(true) : nullptr);
    if (V2EightballReposition* rep = mParts.EightballRep.Get()) {
        rep->InitReferences(&mView);
        // The single-player kinds place the cue ball with their own controls.
        rep->SetEnabled(!mView.IsSinglePlayer());
    }
    // Cleared before the search; otherwise a table without a fitting mode would leave the previous
    // one in force.
    mMatchMode = nullptr;
    // Every mode of the table hears the kind; the one of this kind becomes the match's mode.
    for (V2MatchMode* mode : table ? table->GetComponentsInChildren<V2MatchMode>(true) : std::vector<V2MatchMode*>{}) {
        const bool active = mode->IsModeOf(mView);
        // If several modes claim the match, the last one found wins, though each of them is told
        // that it is active.
        if (active) mMatchMode = Ref<V2MatchMode>(mode);
        mode->JoinMatch(mView, active);
    }
    V2CameraManager* cameras = mParts.GameCameraManager.Get();
    V2Cue* cue = mParts.Cue.Get();
    // The cue is initialised before it gets a cue ball as its target further down.
    if (cue) cue->Init();
    if (TargetBallFocusCam* focus = cameras ? cameras->FocusCam() : nullptr) focus->Initialize();
    auto ballTransform = [](const Ref<V2CueBall>& ball) { return ball ? ball->transform() : nullptr; };
    // Games with pockets have one cue ball for both players, so cue and camera take the white one
    // and the dealing of balls below is skipped.
    if (!mView.PocketlessGameType()) {
        if (cue) cue->SetCueBallTarget(mParts.WhiteBall.Get());
        if (cameras) cameras->SetCueCameraTarget(ballTransform(mParts.WhiteBall));
        return;
    }
    if (!mParts.GamePlayerManager) return;
    mParts.YellowBall = Ref<V2CueBall>(CueBallNamed(mView.Balls(), "BallYellow"));
    const auto me = mParts.GamePlayerManager->ThisPlayer();
    const auto other = mParts.GamePlayerManager->OtherPlayer();
    // Whoever is on turn at the start plays white (in hot-seat both seats are this device's).
    const bool mine = mParts.GamePlayerManager->CurrentPlayer() == me;
    // If the opponent begins, the current player is not this one: this player gets yellow and the
    // opponent white. The ball handle and the colour name must be set alike.
    me->PlayerCueBall = mine ? mParts.WhiteBall : mParts.YellowBall;
    me->CaromBall = mine ? CaromBallType::White : CaromBallType::Yellow;
    if (other) {
        other->PlayerCueBall = mine ? mParts.YellowBall : mParts.WhiteBall;
        other->CaromBall = mine ? CaromBallType::Yellow : CaromBallType::White;
    }
    // On this player's turn the ball is white by the dealing above, so the cue can be aimed at it
    // directly.
    if (cue && mParts.GamePlayerManager->IsItMyTurn()) cue->SetCueBallTarget(mParts.WhiteBall.Get());
    if (!cameras) return;
    // The cue camera circles the ball of whoever plays now; the side camera watches the other one.
    const bool ownTurn = mParts.GamePlayerManager->IsItMyTurn();
    const bool hotseatTurn = mParts.GamePlayerManager->IsItHotseatsTurn();
    cameras->SetCueCameraTarget(ballTransform(ownTurn ? mParts.WhiteBall : mParts.YellowBall));
    if (ownTurn) {
        if (other) cameras->SetSideCameraTarget(ballTransform(mParts.YellowBall));
    } else {
        cameras->SetSideCameraTarget(ballTransform(hotseatTurn ? mParts.YellowBall : mParts.WhiteBall));
    }
}

// Finds the billboards by object name and path, so renaming either in the scene breaks the link.
// Inactive renderers are included.
void V2MatchSetup::SetBillboardTextures(const std::shared_ptr<Texture>& texture) {
    const GameObject* tournament = GameObject::Find("Tournament");
    const Transform* billboards = tournament ? tournament->GetTransform()->Find("Tournament_Room/Billboards") : nullptr;
    const auto renderers =
        billboards ? billboards->GetGameObject()->GetComponentsInChildren<Renderer>(true) : std::vector<Renderer*>{};
    // One test covers three cases: no tournament object, no billboard container, or no renderers
    // in it. The log text tells the first from the other two.
    if (renderers.empty()) {
        Logger::Log(
            "KorvelGameManager.SetBillboardTextures: Tournament scene hierarchy was changed. billboards container was "
            "not "
            "found or it no longer has children with renderers. EXCEPTION MESSAGE = " +
            std::string(tournament ? "no renderers below Tournament_Room/Billboards" : "no object named Tournament") +
            ", INNER EXCEPTION = , STACK = ");
        return;
    }
    for (Renderer* r : renderers)
        if (const auto material = r->GetMaterial()) material->SetMainTexture(texture);
}

// A null texture is logged and the billboards keep what they show.
void V2MatchSetup::OnBillboardTextureDownloaded(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        Logger::Log(
            "KorvelGameManager.OnBillboardTextureDownloaded: texture is null. texture should NOT be null even if path "
            "was "
            "invalid. Something went horribly wrong in webapiconnection.");
        return;
    }
    // Clamping stops the picture from repeating past its edges. It belongs to the texture, so
    // setting it once serves all the renderers.
    texture->WrapMode = TextureWrapMode::Clamp;
    SetBillboardTextures(texture);
}

} // namespace Quendra
