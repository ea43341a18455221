#include "content/match/local_match_launcher.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include "content/match/match_scene_builder.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "platform/json/guid.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/json/json_enum_entry.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "realtime/records/hit_ball_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "web/player_data.h"
#include "web/records/bet.h"
#include "web/records/match_data.h"
#include "web/records/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::GameType;
using QuendraService::MatchType;

namespace {

// A member given by name or by number; none when it is neither.
template <class E>
std::optional<E> ReadEnum(std::string_view text) {
    if (auto named = EnumFromName<E>(text)) return named;
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size() || !EnumIsDefined(static_cast<E>(number))) return std::nullopt;
    return static_cast<E>(number);
}

std::shared_ptr<QuendraService::UserData> LocalPlayer() {
    auto user = std::make_shared<QuendraService::UserData>();
    user->UserId = "LocalPlayer";
    user->Name = user->DisplayName = "Player";
    user->XP = 1000;
    user->Elo = 1000.0;
    // The mansion (scene level 3).
    user->RoomId = 3;
    return user;
}

// Steps the engine until the condition holds; false after `limit` steps.
template <class Done>
bool StepUntil(Engine& engine, Done done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) engine.Step(PhysicsSettings::kFixedStep);
    return done();
}

// Practice has no end of its own: a few shots, each at the object ball nearest the cue ball, then a summary.
int PlayPractice(Engine& engine, const LocalMatchLauncher::Options& options) {
    constexpr int kShots = 3;
    const GameObject* gmObject = GameObject::Find("V2KorvelGameManager");
    V2KorvelGameManager* gm = gmObject ? gmObject->GetComponent<V2KorvelGameManager>() : nullptr;
    if (!gm || !StepUntil(engine, [gm] { return gm->IsGameStarted && gm->WhiteBall; }, 2000)) {
        std::fprintf(stderr, "quendra: the practice match did not start\n");
        return 1;
    }
    int pocketed = 0, cueLost = 0, shots = 0;
    gm->BallPocketed.Add([&pocketed](GameObject*) { ++pocketed; });
    gm->CueBallPocketed.Add([&cueLost] { ++cueLost; });
    for (; shots < kShots; ++shots) {
        if (!StepUntil(engine, [gm] { return gm->IsAvailableToPlay() && gm->IsCueEnabled(); }, 30000)) break;
        const Vector3 from = gm->WhiteBall->rigidbody()->Position();
        Vector3 target;
        float best = -1.0f;
        for (const auto& b : gm->Balls()) {
            const V2Ball* ball = b ? b->GetComponent<V2Ball>() : nullptr;
            if (!ball || ball->IsCueBall() || ball->State() != BallState::OnTable) continue;
            const Vector3 at = b->GetComponent<Rigidbody>()->Position();
            if (best < 0.0f || Vector3::Distance(at, from) < best) best = Vector3::Distance(at, from), target = at;
        }
        if (best < 0.0f) break;
        const Vector3 aim{target.x - from.x, 0.0f, target.z - from.z};
        gm->HitCueBall(QuendraNetwork::HitBallData(aim.Normalized(), {}, gm->WhiteBall->MaxPower() * 0.7f));
    }
    StepUntil(engine, [gm] { return gm->IsAvailableToPlay() && gm->IsCueEnabled(); }, 30000);
    int onTable = 0;
    for (const auto& b : gm->Balls())
        if (const V2Ball* ball = b ? b->GetComponent<V2Ball>() : nullptr; ball && !ball->IsCueBall() && ball->State() == BallState::OnTable) ++onTable;
    std::printf("Quendra practice: %s, seed %llu, %d shots, %d balls pocketed, %d cue-ball replays, %d object balls on the table\n",
                std::string(EnumName(options.TheGameType)).c_str(), static_cast<unsigned long long>(options.Seed), shots, pocketed,
                cueLost, onTable);
    return shots == kShots ? 0 : 1;
}

} // namespace

std::optional<LocalMatchLauncher::Options> LocalMatchLauncher::Parse(int argc, char** argv, std::string& error) {
    Options options;
    bool any = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag != "--match-type" && flag != "--game-type" && flag != "--seed") continue;
        any = true;
        if (i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (flag == "--match-type") {
            const auto type = ReadEnum<MatchType>(value);
            if (!type) {
                error = "unknown match type '" + std::string(value) + "'";
                return std::nullopt;
            }
            options.TheMatchType = *type;
        } else if (flag == "--game-type") {
            const auto type = ReadEnum<GameType>(value);
            if (!type) {
                error = "unknown game type '" + std::string(value) + "'";
                return std::nullopt;
            }
            options.TheGameType = *type;
        } else {
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.Seed);
            if (ec != std::errc() || end != value.data() + value.size()) {
                error = "--seed needs a whole number, not '" + std::string(value) + "'";
                return std::nullopt;
            }
        }
    }
    if (!any) return std::nullopt;
    return options;
}

std::shared_ptr<QuendraService::MatchData> LocalMatchLauncher::BuildMatchData(const Options& options, WebApiConnection* web) {
    auto user = LocalPlayer();
    std::shared_ptr<QuendraService::UserData> opponent;
    if (options.TheMatchType == MatchType::VersusAI && web) opponent = web->GetRandomAIOpponent(true);
    return std::make_shared<QuendraService::MatchData>(user, opponent, "", 0, "", "", options.TheGameType, options.TheMatchType,
                                                       QuendraService::Bet::Casual, Guid::NewGuid(), 0, false);
}

void LocalMatchLauncher::Launch(const Options& options) {
    Random::Shared().InitState(options.Seed);
    WebApiConnection::IsOfflineModeEnabled = true;
    GameObject* webObject = GameObject::Find("WebConnection");
    if (!webObject) {
        webObject = GameObject::Create("WebConnection");
        Object::DontDestroyOnLoad(webObject);
    }
    auto* web = webObject->GetComponent<WebApiConnection>();
    if (!web) web = webObject->AddComponent<WebApiConnection>();
    // The loading scene's stored settings, kept across loads like the web connection.
    if (!web->SettingsManager) {
        GameObject* settingsObject = GameObject::Find("SettingsManager");
        if (!settingsObject) settingsObject = GameObject::Create("SettingsManager");
        auto* settings = settingsObject->GetComponent<SettingsManager>();
        web->SettingsManager = Ref<SettingsManager>(settings ? settings : settingsObject->AddComponent<SettingsManager>());
    }
    web->PlayerData = std::make_shared<PlayerData>();
    web->PlayerData->MatchData = BuildMatchData(options, web);
    web->PlayerData->UserData = web->PlayerData->MatchData->User;
    MatchSceneBuilder::RegisterScenes();
    SceneManager::LoadScene(MatchSceneBuilder::BuildIndex);
}

int LocalMatchLauncher::RunHeadless(const Options& options, int frames) {
    Engine engine{EngineSettings{PhysicsSettings::kFixedStep, 8, 1.0f}};
    PhysicsScene physics{engine};
    Launch(options);
    if (options.TheMatchType == MatchType::Practice) return PlayPractice(engine, options);
    for (int i = 0; i < frames; ++i) engine.Step(PhysicsSettings::kFixedStep);
    const GameObject* gmObject = GameObject::Find("V2KorvelGameManager");
    const V2KorvelGameManager* gm = gmObject ? gmObject->GetComponent<V2KorvelGameManager>() : nullptr;
    if (!gm) {
        std::fprintf(stderr, "quendra: the match scene did not load\n");
        return 1;
    }
    const int state = gm->GameStateManager ? gm->GameStateManager->CurrentState() : -1;
    const std::string current =
        gm->GamePlayerManager ? std::string(EnumName(gm->GamePlayerManager->CurrentPlayer()->PlayerType)) : std::string("none");
    std::printf("Quendra match: %s %s, seed %llu, %zu balls, started %s, state %d, turn %d (%s), game over %s\n",
                std::string(EnumName(options.TheMatchType)).c_str(), std::string(EnumName(options.TheGameType)).c_str(),
                static_cast<unsigned long long>(options.Seed), gm->Balls().size(), gm->IsGameStarted ? "yes" : "no", state,
                gm->GameStateManager ? gm->GameStateManager->TurnNumber : 0, current.c_str(), gm->IsGameOver ? "yes" : "no");
    return gm->IsGameStarted || options.TheMatchType == MatchType::Normal ? 0 : 1;
}

} // namespace Quendra
