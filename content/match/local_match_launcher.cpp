#include "content/match/local_match_launcher.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include "content/match/match_scene_builder.h"
#include "content/tables/table_layouts.h"
#include "frame/core/transform_extensions.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_eightball_reposition.h"
#include "opponents/korvel_agent.h"
#include "opponents/korvel_agent_builder.h"
#include "match/v2_i_game_rules.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "platform/json/guid.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/json/json_enum_entry.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/event_system.h"
#include "platform/ui/standalone_input_module.h"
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

Vector3 BodyPosition(const GameObject& ball) { return ball.GetComponent<Rigidbody>()->Position(); }

// The headless player's shot: of every ball it may play and every pocket, the straightest ghost-ball pot
// (the cue ball sent to the spot where it pushes the object ball towards the pocket).
std::optional<QuendraNetwork::HitBallData> ChooseShot(const V2KorvelGameManager& gm, const TableLayout& layout, bool judged) {
    const Vector3 cue = gm.WhiteBall->rigidbody()->Position();
    float bestCos = -2.0f;
    Vector3 bestAim;
    for (const auto& b : gm.Balls()) {
        const V2Ball* ball = b ? b->GetComponent<V2Ball>() : nullptr;
        if (!ball || ball->IsCueBall() || ball->State() != BallState::OnTable) continue;
        if (judged && gm.GameRules && !gm.GameRules->CanHitBall(b.Get())) continue;
        const Vector3 at = BodyPosition(*b);
        for (const TablePocket& pocket : layout.Pockets) {
            const Vector3 toPocket = Vector3{pocket.Position.x - at.x, 0.0f, pocket.Position.z - at.z}.Normalized();
            const Vector3 ghost{at.x - toPocket.x * 2.0f * layout.BallRadius, at.y, at.z - toPocket.z * 2.0f * layout.BallRadius};
            const Vector3 aim = Vector3{ghost.x - cue.x, 0.0f, ghost.z - cue.z}.Normalized();
            const float cut = Vector3::Dot(aim, toPocket);
            if (cut > bestCos) bestCos = cut, bestAim = aim;
        }
    }
    if (bestCos < -1.5f) return std::nullopt;
    // A little of a person's unsteadiness, drawn from the seeded generator, so seeds play apart.
    Random& random = Random::Shared();
    const Vector3 aim = TransformExtensions::RotateYDegree(bestAim, random.Range(-0.6f, 0.6f));
    return QuendraNetwork::HitBallData(aim, {}, gm.WhiteBall->MaxPower() * random.Range(0.45f, 0.75f));
}

// Ball in hand: the first free spot of a grid over the allowed area.
bool PlaceCueBall(V2EightballReposition& rep, const TableLayout& layout) {
    const Vector3 lo = rep.RepositionBounds.Min(), hi = rep.RepositionBounds.Max();
    constexpr int kGrid = 9;
    for (int i = 0; i < kGrid * kGrid; ++i) {
        const float fx = (static_cast<float>(i % kGrid) + 0.5f) / kGrid, fz = (static_cast<float>(i / kGrid) + 0.5f) / kGrid;
        const Vector3 at{lo.x + (hi.x - lo.x) * fx, layout.BallRadius, lo.z + (hi.z - lo.z) * fz};
        if (rep.TrackFinger(at, true)) return true;
    }
    return false;
}

struct AutoPlayTally {
    int Shots = 0, Pocketed = 0, CueLost = 0;
};

// Plays the match on its own, one shot per turn, until it ends or `maxShots` were played. A judged
// match also places the cue ball in hand. False when play got stuck.
bool AutoPlay(Engine& engine, V2KorvelGameManager& gm, const LocalMatchLauncher::Options& options, int maxShots,
              bool judged, AutoPlayTally& tally, KorvelAgent* localAgent = nullptr) {
    const TableLayout layout = TableLayouts::ForGame(options.TheGameType);
    gm.BallPocketed.Add([&tally](GameObject*) { ++tally.Pocketed; });
    gm.CueBallPocketed.Add([&tally] { ++tally.CueLost; });
    constexpr int kTurnLimit = 30000;
    while (tally.Shots < maxShots && !gm.IsGameOver) {
        const bool ready = StepUntil(engine, [&] {
            if (gm.IsGameOver) return true;
            V2EightballReposition* rep = gm.EightballRep.Get();
            if (judged && rep && rep->IsActive() && gm.AreBallsResting) return true;
            return gm.IsAvailableToPlay() && gm.IsCueEnabled();
        }, kTurnLimit);
        if (!ready) return false;
        if (gm.IsGameOver) break;
        if (V2EightballReposition* rep = gm.EightballRep.Get(); judged && rep && rep->IsActive()) {
            StepUntil(engine, [] { return false; }, 4);  // the cue ball's trip to its parking place
            if (!PlaceCueBall(*rep, layout)) return false;
            continue;
        }
        ++tally.Shots;
        if (localAgent) {
            localAgent->BeginNormalTurn();
            if (!StepUntil(engine, [&] { return gm.IsGameOver || !gm.AreBallsResting; }, kTurnLimit)) return false;
            continue;
        }
        const auto shot = ChooseShot(gm, layout, judged);
        if (!shot) return false;
        gm.HitCueBall(*shot);
    }
    if (!gm.IsGameOver) StepUntil(engine, [&] { return gm.IsGameOver || (gm.IsAvailableToPlay() && gm.IsCueEnabled()); }, kTurnLimit);
    return true;
}

V2KorvelGameManager* StartedMatch(Engine& engine) {
    const GameObject* gmObject = GameObject::Find("V2KorvelGameManager");
    V2KorvelGameManager* gm = gmObject ? gmObject->GetComponent<V2KorvelGameManager>() : nullptr;
    if (!gm || !StepUntil(engine, [gm] { return gm->IsGameStarted && gm->WhiteBall; }, 2000)) return nullptr;
    return gm;
}

int CountObjectBallsOnTable(const V2KorvelGameManager& gm) {
    int onTable = 0;
    for (const auto& b : gm.Balls())
        if (const V2Ball* ball = b ? b->GetComponent<V2Ball>() : nullptr; ball && !ball->IsCueBall() && ball->State() == BallState::OnTable) ++onTable;
    return onTable;
}

// Practice has no end of its own: a few shots, then a summary.
int PlayPractice(Engine& engine, const LocalMatchLauncher::Options& options) {
    constexpr int kShots = 3;
    V2KorvelGameManager* gm = StartedMatch(engine);
    if (!gm) {
        std::fprintf(stderr, "quendra: the practice match did not start\n");
        return 1;
    }
    AutoPlayTally tally;
    AutoPlay(engine, *gm, options, kShots, false, tally);
    std::printf("Quendra practice: %s, seed %llu, %d shots, %d balls pocketed, %d cue-ball replays, %d object balls on the table\n",
                std::string(EnumName(options.TheGameType)).c_str(), static_cast<unsigned long long>(options.Seed), tally.Shots,
                tally.Pocketed, tally.CueLost, CountObjectBallsOnTable(*gm));
    return tally.Shots == kShots ? 0 : 1;
}

// A hot-seat match played by both seats from the break to game over.
int PlayHotseat(Engine& engine, const LocalMatchLauncher::Options& options) {
    constexpr int kMaxShots = 300;
    V2KorvelGameManager* gm = StartedMatch(engine);
    if (!gm || !gm->GamePlayerManager) {
        std::fprintf(stderr, "quendra: the hot-seat match did not start\n");
        return 1;
    }
    AutoPlayTally tally;
    const bool played = AutoPlay(engine, *gm, options, kMaxShots, true, tally);
    const auto result = gm->GamePlayerManager->GameResult();
    std::printf("Quendra hot-seat: %s, seed %llu, %d shots, %d balls pocketed, game over %s, result %s\n",
                std::string(EnumName(options.TheGameType)).c_str(), static_cast<unsigned long long>(options.Seed), tally.Shots,
                tally.Pocketed, gm->IsGameOver ? "yes" : "no", std::string(EnumName(result)).c_str());
    if (!played) std::fprintf(stderr, "quendra: play got stuck\n");
    return gm->IsGameOver ? 0 : 1;
}

// A match against the computer from the break to game over; with AiVsAi a second agent plays this seat.
int PlayVersusAI(Engine& engine, const LocalMatchLauncher::Options& options) {
    constexpr int kMaxShots = 400;
    V2KorvelGameManager* gm = StartedMatch(engine);
    if (!gm || !gm->GamePlayerManager) {
        std::fprintf(stderr, "quendra: the versus-computer match did not start\n");
        return 1;
    }
    if (!gm->Agent()) {
        std::fprintf(stderr, "quendra: no computer opponent for %s\n", std::string(EnumName(options.TheGameType)).c_str());
        return 1;
    }
    KorvelAgent* localAgent = nullptr;
    if (options.AiVsAi) {
        const KorvelAgentBuilder builder;
        localAgent = builder.BuildKorvelAgent(options.TheGameType, AgentDifficultyType::Medium, *gm->gameObject(),
                                              gm->GamePlayerManager->ThisPlayer().get(), false);
    }
    AutoPlayTally tally;
    const bool played = AutoPlay(engine, *gm, options, kMaxShots, true, tally, localAgent);
    // The computer's shots happen between the local ones; count the balls it pocketed too.
    const auto result = gm->GamePlayerManager->GameResult();
    std::printf("Quendra versus computer%s: %s, seed %llu, %d local shots, %d balls pocketed, game over %s, result %s\n",
                options.AiVsAi ? " (computer against computer)" : "", std::string(EnumName(options.TheGameType)).c_str(),
                static_cast<unsigned long long>(options.Seed), tally.Shots, tally.Pocketed, gm->IsGameOver ? "yes" : "no",
                std::string(EnumName(result)).c_str());
    if (!played)
        std::fprintf(stderr, "quendra: play got stuck in state %d on the %s turn\n",
                     gm->GameStateManager ? gm->GameStateManager->CurrentState() : -1,
                     gm->GamePlayerManager->IsItMyTurn() ? "local" : "computer's");
    return gm->IsGameOver ? 0 : 1;
}

} // namespace

std::optional<LocalMatchLauncher::Options> LocalMatchLauncher::Parse(int argc, char** argv, std::string& error) {
    Options options;
    bool any = false, typeGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--ai-vs-ai") {
            any = options.AiVsAi = true;
            if (!typeGiven) options.TheMatchType = MatchType::VersusAI;
            continue;
        }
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
            typeGiven = true;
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
    // The client's kept event system, as its first scene makes it; the match renews its input module.
    if (!GameObject::Find("ClientEventSystem")) {
        GameObject* events = GameObject::Create("ClientEventSystem");
        events->AddComponent<UI::EventSystem>();
        events->AddComponent<UI::StandaloneInputModule>();
        Object::DontDestroyOnLoad(events);
    }
    web->PlayerData = std::make_shared<PlayerData>();
    web->PlayerData->MatchData = BuildMatchData(options, web);
    web->PlayerData->UserData = web->PlayerData->MatchData->User;
    MatchSceneBuilder::RegisterScenes();
    SceneManager::LoadScene(MatchSceneBuilder::BuildIndex);
}

int LocalMatchLauncher::RunHeadless(const Options& options, int frames) {
    Engine engine{EngineSettings{PhysicsSettings::kFixedStep, 8, 1.0f}};
    EngineScope engineCurrent{engine};
    PhysicsScene physics{engine};
    Launch(options);
    if (options.TheMatchType == MatchType::Practice) return PlayPractice(engine, options);
    // Eight-ball has its rules; the hot-seat match then plays itself to the end.
    if (options.TheMatchType == MatchType::Hotseat && options.TheGameType == GameType::EightBall) return PlayHotseat(engine, options);
    if (options.TheMatchType == MatchType::VersusAI && options.TheGameType == GameType::EightBall) return PlayVersusAI(engine, options);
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
