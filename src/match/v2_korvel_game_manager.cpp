#include "match/v2_korvel_game_manager.h"

#include <cmath>
#include <string>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/settings/graphic_option_manager.h"
#include "frame/settings/settings_manager.h"
#include "inventory/ingame_recharge_manager.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_eightball_break_reposition_state.h"
#include "match/v2_eightball_break_state.h"
#include "match/v2_eightball_faul_reposition_state.h"
#include "match/v2_eightball_gameover_state.h"
#include "match/v2_eightball_gameplay_state.h"
#include "match/v2_eightball_gui_update_state.h"
#include "match/v2_eightball_start_state.h"
#include "match/v2_game_rules_factory.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/turn_indicator.h"
#include "modes/v2_practice_gui_update_state.h"
#include "modes/v2_practice_play_state.h"
#include "modes/v2_practice_reposition_state.h"
#include "modes/v2_practice_start_state.h"
#include "platform/core/random.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/game_object.h"
#include "table/cross_platform_input.h"
#include "table/input_module_manager.h"
#include "table/v2_ball_indicator.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/json/json.h"
#include "realtime/records/game_constants.h"
#include "realtime/records/start_settings_data.h"
#include "realtime/v2_multi_session_client.h"
#include "table/v2_camera_manager.h"
#include "services/quendra_custom_analytics.h"
#include "web/player_data.h"
#include "web/records/match_data.h"
#include "web/records/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraNetwork::ClientType;
using QuendraService::GameType;
using QuendraService::MatchType;
using Controller = V2KorvelPlayer::PlayerControllerType;

V2KorvelGameManager::V2KorvelGameManager() = default;
V2KorvelGameManager::~V2KorvelGameManager() = default;

void V2KorvelGameManager::SetGameType(GameType gameType) {
    TheGameType = gameType;
    PocketlessGameType = gameType == GameType::Carom || gameType == GameType::ThreeCushion;
    AmericanGameType = gameType == GameType::EightBall || gameType == GameType::NineBall;
}

void V2KorvelGameManager::SetRenderScaleMultiplier(float multiplier) {
    if (!std::isfinite(multiplier) || multiplier <= 0.0f) {
        Logger::LogError("V2KorvelGameManager.RenderScaleMultiplier: invalid scale " + std::to_string(multiplier));
        return;
    }
    mRenderScaleMultiplier = multiplier;
    RenderScaleUpdated.Invoke(multiplier);
}

void V2KorvelGameManager::InitBalls(const std::vector<GameObject*>& balls) {
    mBalls.clear();
    for (GameObject* b : balls) mBalls.emplace_back(b);
}

void V2KorvelGameManager::InitIndicator(V2BallIndicator* indicator) { mBallIndicator = Ref<V2BallIndicator>(indicator); }

V2BallIndicator* V2KorvelGameManager::BallIndicator() const { return mBallIndicator.Get(); }

bool V2KorvelGameManager::IsNewUser() const {
    return GamePlayerManager && GamePlayerManager->ThisPlayer()->XP() == 0 && !GamePlayerManager->ThisPlayer()->PlayerId().empty();
}

bool V2KorvelGameManager::IsOpponentNewUser() const {
    return GamePlayerManager && GamePlayerManager->OtherPlayer()->XP() == 0 && !GamePlayerManager->OtherPlayer()->PlayerId().empty();
}

int V2KorvelGameManager::ChallengeTokens() const {
    const WebApiConnection* web = WebConnection.Get();
    return web && web->PlayerData && web->PlayerData->UserData ? web->PlayerData->UserData->GetUserTicketCount() : 0;
}

std::shared_ptr<QuendraService::MatchData> V2KorvelGameManager::CurrentMatchData() const {
    if (const V2MultiSessionClient* session = ClientConnection.Get()) return session->MatchData;
    return nullptr;
}

void V2KorvelGameManager::Awake() {
    if (GameObject* go = GameObject::Find("WebConnection")) WebConnection = Ref<WebApiConnection>(go->GetComponent<WebApiConnection>());
    if (const WebApiConnection* web = WebConnection.Get()) GameSettingsManager = web->SettingsManager;
    if (SettingsManager* settings = GameSettingsManager.Get()) settings->SetGameManager(this);
    Initialize();
    GameStateManager = std::make_unique<V2StateManager>();
    if (GameObject* events = GameObject::Find("ClientEventSystem")) events->AddComponent<InputModuleManager>();
    else Logger::LogWarning("V2KorvelGameManager.Awake: no ClientEventSystem in the scene; no input module manager");
    IngameHUD = Ref<Quendra::IngameHUD>(FindObjectOfType<Quendra::IngameHUD>(true));
    if (!IngameHUD) Logger::LogWarning("V2KorvelGameManager.Awake: no IngameHUD in the scene");
}

void V2KorvelGameManager::Initialize() {
    if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) ui->Initialize();
}

void V2KorvelGameManager::Start() {
    if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) ui->LateInitialize();
    IsGameOver = false;
    mRestRoutineRunning = false;
    mFirstHitReported = false;
    AreSnookerBallResting = true;
    IsNineBallResting = true;
    SyncApproved = false;
    IsGameStarted = false;
    TimeExpiredCount = 0;
    PreciseAimOn = false;
    RechargeManager = std::make_shared<IngameRechargeManager>(this, ClientConnection.Get());
    const auto match = CurrentMatchData();
    InitRoom(GetAndroidRoomName(match && match->User ? match->User->RoomId : 0));
}

void V2KorvelGameManager::InitRoom(const std::string& roomName) {
    Localization::OnLocalizeChanged().Clear();
    if (Quendra::IngameUIManager* ui = IngameUIManager.Get())
        ui->SetInfoMessageNoWait(Localization::Localize("ID_LoadingWait"), "...", 0.0f, true);
    RegisterInvokable("CheckRoomIsLoaded", [this] { CheckRoomIsLoaded(); });
    // The room-load routine: ask every 0.1 s whether the room can be loaded, then load it additively.
    InvokeRepeating("EnsureLoadRoomLevelRoutine", 0.0f, 0.1f, [this, roomName] {
        if (!SceneManager::CanLoadScene(roomName)) return;
        mRoomLoad = SceneManager::LoadSceneAsync(roomName, LoadSceneMode::Additive);
        CancelInvoke("EnsureLoadRoomLevelRoutine");
    });
    CheckRoomIsLoaded();
    InvokeRepeating("CheckRoomIsLoaded", 0.1f, 0.1f);
}

void V2KorvelGameManager::CheckRoomIsLoaded() {
    if (!mRoomLoad || !mRoomLoad->IsDone()) {
        // Every poll starts its own cooldown, so the menu becomes usable 30 s after loading began.
        Invoke("MenuButtonPop", static_cast<float>(QuendraNetwork::GameConstants::MenuButtonPopTime),
               [this] { SetMenuButtonInteraction(true); });
        return;
    }
    if (WebApiConnection* web = WebConnection.Get()) {
        QuendraCustomAnalytics::SendCustomAnalyticsEvent(web, std::string(EnumName(web->CurrentLoginProvider)), "LoadingRoom",
                                                         "Room is loaded");
        web->SendRoomLoadTime(std::chrono::duration<double>(Time::UtcNow().time_since_epoch()).count());
    }
    CancelInvoke("CheckRoomIsLoaded");
    const auto match = CurrentMatchData();
    Quendra::IngameUIManager* ui = IngameUIManager.Get();
    if (ui && !(match && match->MatchType == MatchType::Tutorial)) ui->SetInfoMessageNoWait("", "", 0.0f, false);
    if (match) InitTable(match->GameType);
    InitClient();
    StartCoroutine(ApplySettings());
    if (TurnIndicator* right = ui ? ui->RightPlayerTurnIndicator.Get() : nullptr) right->ClientLoaded();
    if (!IsTutorial) SetMenuButtonInteraction(true);
}

Routine V2KorvelGameManager::ApplySettings() {
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    SettingsManager* settings = GameSettingsManager.Get();
    if (!settings) co_return;
    settings->ApplyIngameSfxMute(!settings->IsSfxActive());
    settings->ApplyIngameSpecialEffectSoundMute(!settings->IsSpecialSoundActive());
    settings->ApplyVideoSettings(settings->VideoSettings());
}

void V2KorvelGameManager::SetMenuButtonInteraction(bool interactive) {
    if (Quendra::IngameHUD* hud = IngameHUD.Get()) hud->SetMenuButtonInteraction(interactive);
}

void V2KorvelGameManager::InitClient() {
    const auto match = CurrentMatchData();
    if (!match) {
        Logger::LogError("InitClient: no match data");
        return;
    }
    SetGameType(match->GameType);
    ActiveAIColliderPrefab = GetAIColliderPrefabFromGameType(match->GameType);
    TheMatchType = match->MatchType;
    IsPractice = IsTutorial = IsChallenge = IsVersusAI = IsHotseat = false;
    bool menuButton = true;
    switch (match->MatchType) {
    case MatchType::Practice: IsPractice = true; StartLocal(MatchType::Practice, 0); break;
    case MatchType::SoloChallenge: IsChallenge = true; StartLocal(MatchType::SoloChallenge, 0); break;
    case MatchType::Tutorial: IsTutorial = true; menuButton = false; StartLocal(MatchType::Tutorial, 0); break;
    case MatchType::VersusAI:
        IsVersusAI = true;
        StartLocal(MatchType::VersusAI, 0);
        WriteUnresolvedVersusAIMatchToPrefs();
        break;
    case MatchType::Hotseat: IsHotseat = true; StartLocal(MatchType::Hotseat, Random::Shared().Range(0, 2)); break;
    default:
        menuButton = false;
        // Connected and waiting for the opponent: the cameras tour the room.
        if (V2MultiSessionClient* session = ClientConnection.Get(); session && session->ConnectGameServer(false))
            if (V2CameraManager* cameras = GameCameraManager.Get()) cameras->SwitchState(V2CamManagerState::Wander);
        break;
    }
    if (menuButton) SetMenuButtonInteraction(true);
    if (WebApiConnection* web = WebConnection.Get())
        web->LobbyInitState = IsTutorial ? NewLobbyInitState::FromTutorial : NewLobbyInitState::Normal;
}

void V2KorvelGameManager::StartLocal(MatchType matchType, int turnIndex) {
    QuendraNetwork::StartSettingsData settings(ClientType::Player1, static_cast<std::uint8_t>(turnIndex), TheGameType,
                                               matchType, "Not connected", -1);
    StartGame(settings);
}

void V2KorvelGameManager::StartGame(const QuendraNetwork::StartSettingsData& settings) {
    if (IsPractice || IsChallenge || IsTutorial) {
        InitSingleplayerPlayers(settings.PlayerClientType);
    } else {
        InitMultiplayerPlayers(settings.PlayerClientType, settings.TurnIndex);
    }
    if (!GamePlayerManager) {
        // A start without a valid seat leaves the match unplayable rather than half set up.
        Logger::LogError("StartGame: no players; the match does not start");
        return;
    }
    if (!IsPractice && !IsChallenge && !IsTutorial)
        // The player manager is shared and may outlive this component: reach it through a handle.
        GamePlayerManager->OnTurnChanged.Add([self = Ref<V2KorvelGameManager>(this)](bool mine, bool hotseat) {
            if (V2KorvelGameManager* gm = self.Get(); gm && gm->GameStateManager) gm->GameStateManager->NotifyTurnChanged(mine, hotseat);
        });
    if (Quendra::IngameUIManager* ui = IngameUIManager.Get()) ui->InitGui(IsTutorial, IsPractice, IsChallenge, IsVersusAI, IsHotseat);
    InitDynamicReferences();
    InitMatchAndGameType();
    if (IsVersusAI) InitAgent();
    if (!GameStateManager->HasState(0)) {
        Logger::LogError("StartGame: no states for game type " + std::to_string(static_cast<int>(TheGameType)));
        return;
    }
    CrossPlatformInput::EnableInput();
    GameStateManager->StartState(0);
    GameStateManager->StartGlobalStates();
    InformWebServerEnteredGame();
    IsGameStarted = true;
    MatchStartTime = Time::UtcNow();
    const auto match = CurrentMatchData();
    Logger::Log("MatchId: " + (match ? match->MatchId.ToString() : std::string()));
}

KorvelAgentBuilderHook V2KorvelGameManager::AgentBuilder;

V2IKorvelAgent* V2KorvelGameManager::Agent() const { return dynamic_cast<V2IKorvelAgent*>(mAgent.Get()); }

void V2KorvelGameManager::InitAgent() {
    if (!AgentBuilder || !GamePlayerManager) {
        Logger::LogError("InitAgent: no computer opponent available");
        return;
    }
    const WebApiConnection* web = WebConnection.Get();
    const AgentDifficultyType difficulty = web && web->IsNewUser ? AgentDifficultyType::Easy : AgentDifficultyType::Medium;
    mAgent = Ref<KorvelBehaviour>(
        AgentBuilder(TheGameType, difficulty, *gameObject(), GamePlayerManager->OtherPlayer().get(), web && web->IsAIOpponentFromDatabase));
}

void V2KorvelGameManager::BeginAgentTurnIfComputers() {
    if (!IsVersusAI || !GamePlayerManager || GamePlayerManager->IsItMyTurn()) return;
    if (V2IKorvelAgent* agent = Agent()) agent->BeginNormalTurn();
}

void V2KorvelGameManager::InitSingleplayerPlayers(ClientType clientType) {
    const WebApiConnection* web = WebConnection.Get();
    std::shared_ptr<QuendraService::UserData> profile;
    if (web && web->PlayerData) {
        if (clientType != ClientType::Player1) {
            Logger::Log("Client type not set!");
            return;
        }
        profile = web->PlayerData->UserData;
    } else {
        profile = std::make_shared<QuendraService::UserData>();
        profile->UserId = "TestUser1";
        profile->Name = "TestUser1";
        profile->Elo = 1000.0;
        profile->DivisionData = QuendraService::DivisionData(0, "Silver 2", 1000.0, 1200.0);
        QuendraService::ItemTypeData type;
        type.ShopItemType = QuendraService::ShopItemType::Permanent;
        QuendraService::ItemData cue(Guid::Empty(), QuendraService::ItemClassType::CueStick, "TestHardwood", "TestHardwood", 0, 0,
                                     0, 0, 0, "TestHardwood", type, QuendraService::ItemRarityType::Undefined);
        profile->UserItems->push_back(QuendraService::UserItemData(cue, std::nullopt, 1, true, std::nullopt));
    }
    auto player = std::make_shared<V2KorvelPlayer>(profile, ClientType::Player1, true, Controller::Player);
    GamePlayerManager = std::make_shared<V2PlayerManager>(player, nullptr, ClientType::Player1, 0, false, false);
}

void V2KorvelGameManager::InitMultiplayerPlayers(ClientType clientType, int startTurnIndex) {
    const auto match = CurrentMatchData();
    if (!match || !match->User) {
        Logger::LogError("InitMultiplayerPlayers: no match data");
        return;
    }
    const WebApiConnection* web = WebConnection.Get();
    const Controller opponentController =
        IsVersusAI ? (web && web->IsAIOpponentFromDatabase ? Controller::AIFromDatabase : Controller::AI) : Controller::Player;
    std::shared_ptr<QuendraService::UserData> opponent = match->Opponent;
    if (IsHotseat) {
        auto copy = Json::Read<QuendraService::UserData>(Json::Write(*match->User));
        opponent = copy.Ok() ? std::make_shared<QuendraService::UserData>(copy.Value()) : std::make_shared<QuendraService::UserData>(*match->User);
    }
    if (!opponent) opponent = std::make_shared<QuendraService::UserData>();
    std::shared_ptr<V2KorvelPlayer> seat1, seat2;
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
    if (startTurnIndex != 0 && startTurnIndex != 1) {
        Logger::LogError("Start turn index out of range: " + std::to_string(startTurnIndex));
        return;
    }
    GamePlayerManager = std::make_shared<V2PlayerManager>(seat1, seat2, clientType, startTurnIndex, true, IsHotseat);
}

void V2KorvelGameManager::InitMatchAndGameType() {
    if (IsPractice || IsChallenge || IsTutorial) {
        // Their own states come with the practice, challenge and tutorial modes.
        SyncApproved = true;
        if (IsPractice) {
            GameStateManager->AddState(std::make_shared<V2PracticeStartState>(this));
            GameStateManager->AddState(std::make_shared<V2PracticePlayState>(this));
            GameStateManager->AddState(std::make_shared<V2PracticeRepositionState>(this));
            GameStateManager->AddGlobalState(std::make_shared<V2PracticeGuiUpdateState>(this));
        }
        return;
    }
    if (TheGameType != GameType::EightBall) {
        if (!V2GameRulesFactory::Build(*this)) Logger::LogError("No rules for game type " + std::to_string(static_cast<int>(TheGameType)));
        return;
    }
    GameRules = std::make_shared<V2EightBallRules>(this);
    V2StateManager& states = *GameStateManager;
    states.AddState(std::make_shared<V2EightballStartState>(this));
    states.AddState(std::make_shared<V2EightballBreakRepositionState>(this));
    states.AddState(std::make_shared<V2EightballBreakState>(this));
    states.AddState(std::make_shared<V2EightballGameplayState>(this));
    states.AddState(std::make_shared<V2EightballFaulRepositionState>(this));
    states.AddState(std::make_shared<V2EightballGameoverState>(this));
    states.AddGlobalState(std::make_shared<V2EightballGuiUpdateState>(this));
}

void V2KorvelGameManager::InformWebServerEnteredGame() {
    if (IsPractice || IsChallenge || IsTutorial) return;
    if (WebApiConnection* web = WebConnection.Get()) {
        if (web->PlayerData) web->PlayerData->PlayerOnlineState = QuendraService::PlayerOnlineState::Busy;
        web->PingServer();
    }
}

void V2KorvelGameManager::Update() {
    if (IsGameStarted) GameStateManager->Update();
}

void V2KorvelGameManager::SendPlayerState(QuendraService::PlayerState state) {
    WebApiConnection* web = WebConnection.Get();
    if (web && web->PlayerData) web->SendPlayerState(state);
}

bool V2KorvelGameManager::IsThisUser(const std::string& userId) const {
    return GamePlayerManager && GamePlayerManager->ThisPlayer()->PlayerId() == userId;
}

ClientType V2KorvelGameManager::GetClientType(const std::string& userId) const {
    if (!GamePlayerManager) return ClientType::Undefined;
    if (GamePlayerManager->ThisPlayer()->PlayerId() == userId) return GamePlayerManager->ThisPlayer()->PlayerType;
    if (GamePlayerManager->OtherPlayer()->PlayerId() == userId) return GamePlayerManager->OtherPlayer()->PlayerType;
    return ClientType::Undefined;
}

namespace {
struct RoomNames {
    int level;
    const char* android;
    const char* console;
    const char* web;
};
constexpr RoomNames kRooms[] = {
    {3, "NewMansionDroid", "Ps4Mansion", "NewMansion"},
    {4, "NewSkyLoungeDroid", "Ps4SkyLounge", "NewSkyLounge"},
    {5, "PubMobile", "Ps4Pub", "PubMobile"},
};
template <class Pick>
std::string RoomName(int level, Pick pick) {
    for (const auto& r : kRooms)
        if (r.level == level) return pick(r);
    return {};
}
} // namespace

std::string V2KorvelGameManager::GetAndroidRoomName(int level) { return RoomName(level, [](const RoomNames& r) { return r.android; }); }
std::string V2KorvelGameManager::GetConsoleRoomName(int level) { return RoomName(level, [](const RoomNames& r) { return r.console; }); }
std::string V2KorvelGameManager::GetWebRoomName(int level) { return RoomName(level, [](const RoomNames& r) { return r.web; }); }

const ObjectTemplate* V2KorvelGameManager::GetAIColliderPrefabFromGameType(GameType gameType) const {
    switch (gameType) {
    case GameType::ThreeCushion: return &ThreeCushionAIColliderPrefab;
    case GameType::Carom: return &CaromAIColliderPrefab;
    case GameType::Snooker: return &SnookerAIColliderPrefab;
    default: return &EightballAIColliderPrefab;
    }
}

} // namespace Quendra
