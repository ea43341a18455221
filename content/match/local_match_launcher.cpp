#include "content/match/local_match_launcher.h"

#include "content/challenges/built_in_challenges.h"

#include "content/languages/built_in_languages.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <chrono>
#include <functional>
#include <thread>
#include <cstdio>
#include <cstring>
#include "content/match/match_scene_builder.h"
#include "content/tables/table_layouts.h"
#include "frame/core/transform_extensions.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_carom_rules.h"
#include "match/v2_eightball_reposition.h"
#include "opponents/korvel_agent.h"
#include "opponents/korvel_agent_builder.h"
#include "opponents/carom_trial_table.h"
#include "match/v2_i_game_rules.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_match_setup.h"
#include "realtime/v2_multi_session_client.h"
#include "match/v2_player_manager.h"
#include "match/v2_snooker_reposition.h"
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
#include "records/realtime/hit_ball_data.h"
#include "table/v2_ball.h"
#include "table/v2_carom_ball.h"
#include "table/v2_cue_ball.h"
#include "match/v2_cue.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "platform/core/mathf.h"
#include "match_interface/panels/carom_match_panel.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/match_result_panel_data.h"
#include "content/match/challenge_editor_form.h"
#include "web/player_data.h"
#include "records/web/bet.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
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
    if (ec != std::errc() || end != text.data() + text.size() || !EnumIsDefined(static_cast<E>(number)))
        return std::nullopt;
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

// A live match waits on the other process: its steps take real time, a millisecond each.
bool gLivePacing = false;
// The engine time of one frame: a physics step, or a live seat's --frame-rate.
double gFrameSeconds = PhysicsSettings::kFixedStep;

// A live session that ended without a game over (the rejoin was refused, the link given up).
bool LiveSessionEnded(const V2MatchView& gm) {
    const V2MultiSessionClient* session = gm.Session();
    return gLivePacing && !gm.IsOver() && session && session->IsSessionOver();
}

// Nobody sits at a headless seat to answer the connection-problem box: the seat reconnects, as a
// player who wants to finish the match would.
void AnswerConnectionProblem() {
    const GameObject* gmObject = GameObject::Find("V2KorvelGameManager");
    const V2MatchView* gm = gmObject ? gmObject->GetComponent<V2MatchView>() : nullptr;
    IngameUIManager* hub = gm ? gm->Interface().Get() : nullptr;
    if (hub && hub->ConnectionDialogs.IsReconnectChoicePending()) {
        std::printf("Quendra live: the link dropped; reconnecting\n");
        hub->ConnectionDialogs.OnReconnectButtonPressed();
    }
}

// Nor to answer the opponent's offer of an end score (carom games): the seat takes it.
void AnswerScoreOffer() {
    const GameObject* gmObject = GameObject::Find("V2KorvelGameManager");
    const V2MatchView* gm = gmObject ? gmObject->GetComponent<V2MatchView>() : nullptr;
    IngameUIManager* hub = gm ? gm->Interface().Get() : nullptr;
    CaromMatchPanel* carom = hub ? hub->CaromPanel.Get() : nullptr;
    if (carom && carom->ActiveOffer()) {
        std::printf("Quendra live: the end score %d offered is taken\n", carom->OfferedScore());
        carom->OnOpponentOfferedAccepted();
    }
}

// One frame of the engine; live, with the answers nobody sits there to give and a moment for the other process.
void StepFrame(Engine& engine) {
    engine.Step(gFrameSeconds);
    if (!gLivePacing) return;
    AnswerConnectionProblem();
    AnswerScoreOffer();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Steps the engine, a frame at a time, until the condition holds; false after `limit` physics steps' time
// in which nothing `progressed` (each step it did starts the count again).
template <class Done, class Progressed>
bool StepUntilStalled(Engine& engine, Done done, Progressed progressed, int limit) {
    const double end = limit * static_cast<double>(PhysicsSettings::kFixedStep);
    for (double stalled = 0.0; stalled < end && !done(); stalled += gFrameSeconds) {
        StepFrame(engine);
        if (progressed()) stalled = 0.0;
    }
    return done();
}

template <class Done>
bool StepUntil(Engine& engine, Done done, int limit) {
    return StepUntilStalled(
        engine, done, [] { return false; }, limit);
}

Vector3 BodyPosition(const GameObject& ball) { return ball.GetComponent<Rigidbody>()->Position(); }

// The ball the player on turn strikes: the white, or in carom that player's own ball.
V2CueBall* ShooterBall(const V2MatchView& gm) {
    if (gm.PocketlessGameType() && gm.Players())
        if (V2CueBall* own = gm.Players()->CurrentPlayer()->PlayerCueBall.Get()) return own;
    return gm.CueBall();
}

// A little of a person's unsteadiness, drawn from the seeded generator, so seeds play apart.
QuendraNetwork::HitBallData Unsteady(const V2CueBall& cue, Vector3 aim, float minPower, float maxPower) {
    Random& random = Random::Shared();
    const Vector3 turned = TransformExtensions::RotateYDegree(aim, random.Range(-0.6f, 0.6f));
    return QuendraNetwork::HitBallData(turned, {}, cue.MaxPower() * random.Range(minPower, maxPower));
}

// Whether a ball of radius r rolls from `from` to `to` without touching a ball on the table other than
// `ignore` and the striker.
bool PathClear(const V2MatchView& gm, Vector3 from, Vector3 to, float r, const GameObject* ignore,
               const GameObject* striker) {
    const Vector3 d{to.x - from.x, 0.0f, to.z - from.z};
    const float length = d.Magnitude();
    if (length < 1e-4f) return true;
    const Vector3 u = d / length;
    for (const auto& b : gm.Balls()) {
        const V2Ball* ball = b ? b->GetComponent<V2Ball>() : nullptr;
        if (!ball || b.Get() == ignore || b.Get() == striker || ball->State() != BallState::OnTable) continue;
        const Vector3 p = BodyPosition(*b);
        const Vector3 w{p.x - from.x, 0.0f, p.z - from.z};
        const float along = Vector3::Dot(w, u);
        if (along < 0.0f || along > length) continue;
        if ((w - u * along).Magnitude() < 2.0f * r) return false;
    }
    return true;
}

// The headless player's pot: of every ball it may play and every pocket, the straightest clear ghost-ball
// pot (the cue ball sent to the spot where it pushes the object ball towards the pocket); without one, a
// clear straight hit on a ball it may play, else a hopeful one.
std::optional<QuendraNetwork::HitBallData> ChoosePot(const V2MatchView& gm, const TableLayout& layout, bool judged) {
    V2CueBall* cueBall = ShooterBall(gm);
    if (!cueBall) return std::nullopt;
    // Cuts thinner than this miss more often than they pot.
    constexpr float kThinnestCut = 0.3f;
    const float r = layout.BallRadius;
    const GameObject* striker = cueBall->gameObject();
    const Vector3 cue = cueBall->rigidbody()->Position();
    float bestCos = kThinnestCut;
    std::optional<Vector3> bestAim, straight;
    std::vector<Vector3> playable;
    for (const auto& b : gm.Balls()) {
        const V2Ball* ball = b ? b->GetComponent<V2Ball>() : nullptr;
        if (!ball || ball->IsCueBall() || ball->State() != BallState::OnTable) continue;
        if (judged && gm.Rules() && !gm.Rules()->CanHitBall(b.Get())) continue;
        const Vector3 at = BodyPosition(*b);
        playable.push_back(at);
        if (!PathClear(gm, cue, at, r, b.Get(), striker)) continue;
        if (!straight) straight = Vector3{at.x - cue.x, 0.0f, at.z - cue.z}.Normalized();
        for (const TablePocket& pocket : layout.Pockets) {
            const Vector3 toPocket = Vector3{pocket.Position.x - at.x, 0.0f, pocket.Position.z - at.z}.Normalized();
            const Vector3 ghost{at.x - toPocket.x * 2.0f * r, at.y, at.z - toPocket.z * 2.0f * r};
            const Vector3 aim = Vector3{ghost.x - cue.x, 0.0f, ghost.z - cue.z}.Normalized();
            const float cut = Vector3::Dot(aim, toPocket);
            if (cut <= bestCos || !PathClear(gm, cue, ghost, r, b.Get(), striker) ||
                !PathClear(gm, at, {pocket.Position.x, at.y, pocket.Position.z}, r, b.Get(), striker))
                continue;
            bestCos = cut, bestAim = aim;
        }
    }
    // The light snooker balls fly off the bed at pool strength.
    const float strength = layout.Game == GameType::Snooker ? 0.6f : 1.0f;
    if (bestAim) return Unsteady(*cueBall, *bestAim, 0.45f * strength, 0.75f * strength);
    if (straight) return Unsteady(*cueBall, *straight, 0.2f * strength, 0.5f * strength);
    if (playable.empty()) return std::nullopt;
    // Every way is blocked: somewhere near a ball it may play, off the cushions perhaps.
    Random& random = Random::Shared();
    const Vector3 at = playable[static_cast<std::size_t>(random.Range(0, static_cast<int>(playable.size())))];
    const Vector3 towards = Vector3{at.x - cue.x, 0.0f, at.z - cue.z}.Normalized();
    return Unsteady(*cueBall, TransformExtensions::RotateYDegree(towards, random.Range(-40.0f, 40.0f)), 0.4f * strength,
                    0.8f * strength);
}

// Carom and three-cushion: the seat tries shots at the object balls on a scratch copy of the table, as
// the computer does, and plays the first that scores (else the last tried). The shown table, the turn's
// rules and its clock hear nothing of the trials.
std::optional<QuendraNetwork::HitBallData> ChooseCarom(V2MatchView& gm, const TableLayout& layout) {
    V2CueBall* cueBall = ShooterBall(gm);
    auto* rules = dynamic_cast<V2CaromRules*>(gm.Rules());
    if (!cueBall || !rules) return std::nullopt;
    const Vector3 cue = cueBall->rigidbody()->Position();
    std::vector<QuendraNetwork::HitBallData> candidates;
    std::vector<const GameObject*> objectBalls;
    Random& random = Random::Shared();
    for (const auto& b : gm.Balls()) {
        if (!b || b->GetComponent<V2CueBall>() == cueBall) continue;
        objectBalls.push_back(b.Get());
        const Vector3 at = BodyPosition(*b);
        const Vector3 line = Vector3{at.x - cue.x, 0.0f, at.z - cue.z}.Normalized();
        const Vector3 side{-line.z, 0.0f, line.x};
        // From a thin cut on one side to a thin cut on the other.
        for (float cut : {-0.8f, -0.5f, -0.25f, 0.25f, 0.5f, 0.8f}) {
            const Vector3 target = at + side * (cut * 2.0f * layout.BallRadius);
            const Vector3 aim = Vector3{target.x - cue.x, 0.0f, target.z - cue.z}.Normalized();
            candidates.emplace_back(aim, Vector3{},
                                    cueBall->MaxPower() * random.Range(0.35f, rules->IsThreeCushion() ? 0.8f : 0.55f));
        }
    }
    if (objectBalls.size() != 2) return std::nullopt;
    // Banks into the cushions first, for three-cushion.
    if (rules->IsThreeCushion())
        for (int k = 0; k < 24; ++k) {
            const Vector3 aim =
                TransformExtensions::RotateYDegree(Vector3{1, 0, 0}, 15.0f * k + random.Range(0.0f, 15.0f));
            candidates.emplace_back(aim, Vector3{}, cueBall->MaxPower() * random.Range(0.5f, 0.85f));
        }
    // Most promising first, in a seeded order.
    for (std::size_t i = candidates.size(); i > 1; --i)
        std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
    // The break must take the red first.
    const V2CaromBall* red = nullptr;
    for (const GameObject* b : objectBalls)
        if (const V2CaromBall* ball = b->GetComponent<V2CaromBall>();
            ball && ball->BallType == QuendraNetwork::CaromBallType::Red)
            red = ball;
    std::optional<QuendraNetwork::HitBallData> chosen;
    for (const QuendraNetwork::HitBallData& shot : candidates) {
        const CaromTrialTable::Outcome trial = CaromTrialTable::Play(*cueBall, {objectBalls[0], objectBalls[1]}, shot);
        chosen = shot;
        const bool redFirst = trial.FirstBall >= 0 && red &&
                              objectBalls[static_cast<std::size_t>(trial.FirstBall)] == red->GetGameObject();
        if (trial.ReachedSecond && (!rules->IsThreeCushion() || trial.Cushions >= 3) &&
            (!rules->IsBreakShot() || redFirst))
            break;
    }
    return chosen;
}

std::optional<QuendraNetwork::HitBallData> ChooseShot(V2MatchView& gm, const TableLayout& layout, bool judged) {
    if (gm.PocketlessGameType() && judged) return ChooseCarom(gm, layout);
    if (gm.PocketlessGameType()) {
        // Practice: straight at the red.
        V2CueBall* cueBall = ShooterBall(gm);
        for (const auto& b : gm.Balls())
            if (b && cueBall && !b->GetComponent<V2CueBall>()) {
                const Vector3 from = cueBall->rigidbody()->Position(), to = BodyPosition(*b);
                return Unsteady(*cueBall, Vector3{to.x - from.x, 0.0f, to.z - from.z}.Normalized(), 0.4f, 0.6f);
            }
        return std::nullopt;
    }
    return ChoosePot(gm, layout, judged);
}

// Ball in hand in the D: the first free spot of a grid over the half circle.
bool PlaceInD(V2SnookerReposition& rep) {
    const Vector3 pivot = rep.StartPivotPos();
    constexpr int kGrid = 9;
    for (int i = 0; i < kGrid * kGrid; ++i) {
        const float fx = (static_cast<float>(i % kGrid) + 0.5f) / kGrid,
                    fz = (static_cast<float>(i / kGrid) + 0.5f) / kGrid;
        const Vector3 at{pivot.x - rep.PivotRadius * 0.9f * fx, pivot.y,
                         pivot.z + rep.PivotRadius * 0.9f * (2.0f * fz - 1.0f)};
        if (rep.TrackPointer(at, true)) return true;
    }
    return false;
}

// Ball in hand: straight behind a ball it may play, in line with a pocket and clear both ways; else the
// first free spot of a grid over the allowed area.
bool PlaceCueBall(const V2MatchView& gm, V2EightballReposition& rep, const TableLayout& layout) {
    const Vector3 lo = rep.RepositionBounds.Min(), hi = rep.RepositionBounds.Max();
    const float r = layout.BallRadius;
    auto inside = [&](Vector3 p) { return p.x > lo.x + r && p.x < hi.x - r && p.z > lo.z + r && p.z < hi.z - r; };
    for (const auto& b : gm.Balls()) {
        const V2Ball* ball = b ? b->GetComponent<V2Ball>() : nullptr;
        if (!ball || ball->IsCueBall() || ball->State() != BallState::OnTable ||
            (gm.Rules() && !gm.Rules()->CanHitBall(b.Get())))
            continue;
        const Vector3 at = BodyPosition(*b);
        for (const TablePocket& pocket : layout.Pockets) {
            const Vector3 toPocket = Vector3{pocket.Position.x - at.x, 0.0f, pocket.Position.z - at.z}.Normalized();
            const Vector3 ghost = at - toPocket * (2.0f * r);
            const Vector3 spot{ghost.x - toPocket.x * 6.0f * r, r, ghost.z - toPocket.z * 6.0f * r};
            if (!inside(spot) || !PathClear(gm, spot, ghost, r, b.Get(), nullptr) ||
                !PathClear(gm, at, {pocket.Position.x, at.y, pocket.Position.z}, r, b.Get(), nullptr))
                continue;
            if (rep.TrackFinger(spot, true)) return true;
        }
    }
    // The grid from a seeded starting cell, so a player stuck in a loop of fouls tries elsewhere.
    constexpr int kGrid = 9, kCells = kGrid * kGrid;
    const int first = Random::Shared().Range(0, kCells);
    for (int k = 0; k < kCells; ++k) {
        const int i = (first + k) % kCells;
        const float fx = (static_cast<float>(i % kGrid) + 0.5f) / kGrid,
                    fz = (static_cast<float>(i / kGrid) + 0.5f) / kGrid;
        const Vector3 at{lo.x + (hi.x - lo.x) * fx, r, lo.z + (hi.z - lo.z) * fz};
        if (rep.TrackFinger(at, true)) return true;
    }
    return false;
}

// The spin a posing seat sets for the n-th shot of the match: a round of points about the centre, none near
// the rim, so that a wrong or missing one shows on the other side.
Vector2 PosedSpin(int shot) {
    static constexpr Vector2 kPoints[] = {{0.3f, 0.35f}, {-0.35f, -0.3f}, {0.0f, -0.4f}, {-0.3f, 0.3f}, {0.4f, 0.0f}};
    return kPoints[static_cast<std::size_t>(shot) % std::size(kPoints)];
}

// Before a live shot, as a player would: the spin set over the first half second and the power bar pulled
// over the next one, through the hit panel, then held for two and a half. The cue's pose goes out at most
// once a second, so the last one reaches the other side with time left for its bar and dot to follow.
// The shot then carries the spin shown; its power stays the one chosen, the bar showing its share of the
// full power. False when the match ended or the turn went meanwhile.
bool PoseShot(Engine& engine, V2MatchView& gm, QuendraNetwork::HitBallData& shot, int number) {
    IngameUIManager* hub = gm.Interface().Get();
    V2PowerController* bar = hub ? hub->PowerController.Get() : nullptr;
    V2SpinController* spin = hub ? hub->SpinController.Get() : nullptr;
    const V2CueBall* cue = ShooterBall(gm);
    if (!bar || !spin || !cue || !(cue->MaxPower() > 0.0f)) return true;
    const Vector2 target = PosedSpin(number);
    const float share = Mathf::Clamp01(shot.CuePower / cue->MaxPower());
    constexpr double kSpinSeconds = 0.5, kPullSeconds = 1.0, kHoldSeconds = 2.5;
    for (double t = 0.0; t < kSpinSeconds + kPullSeconds + kHoldSeconds; t += gFrameSeconds) {
        if (gm.IsOver() || LiveSessionEnded(gm) || !gm.IsAvailableToPlay() || !gm.IsCueEnabled()) return false;
        const float spun = static_cast<float>(std::min(t / kSpinSeconds, 1.0));
        const float pulled = static_cast<float>(std::clamp((t - kSpinSeconds) / kPullSeconds, 0.0, 1.0));
        const Vector3 now = spin->GetSpinPosition();
        spin->MoveSpinBy(target * spun - Vector2{now.x, now.y});
        if (pulled > 0.0f) bar->PullFromKey(share * pulled);
        StepFrame(engine);
    }
    const Vector3 spun = spin->GetSpinPosition();
    std::printf("Quendra live: shot %d posed, power bar %.3f, spin %.3f %.3f\n", number, bar->Fill(), spun.x, spun.y);
    std::fflush(stdout);
    // Let go of the bar without its own strike (an empty bar shoots nothing): the chosen shot follows.
    bar->PullFromKey(0.0f);
    bar->ReleaseFromKey();
    shot.ForcePosition = {spun.x, spun.y, 0.0f};
    return true;
}

// On the other seat's turns: what this seat's power bar and spin dot showed just before each of its shots.
struct PoseWatch {
    float Fill = 0.0f;
    Vector2 Spin;
    // The frame's look at the hit panel while the other seat aims.
    void Sample(const V2MatchView& gm) {
        const IngameUIManager* hub = gm.Interface().Get();
        const V2PowerController* bar = hub ? hub->PowerController.Get() : nullptr;
        const V2SpinController* spin = hub ? hub->SpinController.Get() : nullptr;
        if (!bar || !spin || !gm.AreBallsResting()) return;
        Fill = bar->Fill();
        Spin = spin->ShownSpin();
    }
    void Report(int number) {
        std::printf("Quendra live: shot %d watched, power bar %.3f, spin %.3f %.3f\n", number, Fill, Spin.x, Spin.y);
        std::fflush(stdout);
        Fill = 0.0f;
        Spin = {};
    }
};

struct AutoPlayTally {
    int Shots = 0, Pocketed = 0, CueLost = 0;
    // Carom games: the turns that passed without a point.
    int InningsEnded = 0;
};

// Plays the match on its own, one shot per turn, until it ends or `maxShots` were played. A judged
// match also places the cue ball in hand. False when play got stuck.
bool AutoPlay(Engine& engine, V2MatchView& gm, const LocalMatchLauncher::Options& options, int maxShots, bool judged,
              AutoPlayTally& tally, KorvelAgent* localAgent = nullptr) {
    const TableLayout layout = TableLayouts::ForGame(options.TheGameType);
    // The tally is ours for this call only; the match goes on after it.
    EventScope counting;
    gm.BallPocketed.Add(counting, [&tally](GameObject*) { ++tally.Pocketed; });
    gm.CueBallPocketed.Add(counting, [&tally] { ++tally.CueLost; });
    if (auto* carom = dynamic_cast<V2CaromRules*>(gm.Rules()))
        carom->OnTurnPassed.Add(counting, [&tally] { ++tally.InningsEnded; });
    constexpr int kTurnLimit = 30000;
    // Live: the opponent's turns are played in the other process.
    const auto myTurn = [&] { return !gLivePacing || (gm.Players() && gm.Players()->IsItMyTurn()); };
    // Posing, the shots of the match are numbered alike on both seats, and the watching one reports each.
    const bool posing = gLivePacing && options.PoseShots;
    int struck = 0;
    PoseWatch watch;
    if (V2Cue* stick = posing ? gm.CueStick() : nullptr)
        stick->CueBallHit.Add(counting, [&] {
            if (!myTurn()) watch.Report(struck + 1);
            ++struck;
        });
    // The table stays for the whole match: its ball-in-hand area is looked up once, not every step.
    const Ref<V2SnookerReposition> snookerArea(gm.SnookerReposition());
    // Live, the opponent may play a long run of turns while this seat waits, each as slow as that process
    // is starved: the bound is on one turn's stall, and every turn begun or shot rolling restarts it.
    int turnSeen = gm.States() ? gm.States()->TurnNumber : 0;
    const auto progressed = [&] {
        const int turn = gm.States() ? gm.States()->TurnNumber : 0;
        const bool moved = turn != turnSeen || !gm.AreBallsResting();
        turnSeen = turn;
        return gLivePacing && moved;
    };
    while (tally.Shots < maxShots && !gm.IsOver()) {
        const bool ready = StepUntilStalled(
            engine,
            [&] {
                if (gm.IsOver() || LiveSessionEnded(gm)) return true;
                if (!myTurn()) {
                    if (posing) watch.Sample(gm);
                    return false;
                }
                V2EightballReposition* rep = gm.PoolReposition();
                if (judged && rep && rep->IsActive() && gm.AreBallsResting()) return true;
                V2SnookerReposition* inD = snookerArea.Get();
                if (judged && inD && inD->IsActive() && gm.AreBallsResting()) return true;
                // A ball being put back stands on the table a few steps after the rest.
                return gm.IsAvailableToPlay() && gm.IsCueEnabled() && gm.AreSnookerBallResting() &&
                       gm.IsNineBallResting();
            },
            progressed, kTurnLimit);
        if (!ready) {
            std::fprintf(stderr, "quendra: no turn of this seat came within %d steps of a stalled match\n", kTurnLimit);
            return false;
        }
        if (gm.IsOver() || LiveSessionEnded(gm)) break;
        if (!myTurn()) continue;
        if (V2EightballReposition* rep = gm.PoolReposition(); judged && rep && rep->IsActive()) {
            StepUntil(
                engine, [] { return false; }, 4); // the cue ball's trip to its parking place
            if (!PlaceCueBall(gm, *rep, layout)) return false;
            continue;
        }
        if (V2SnookerReposition* inD = snookerArea.Get(); judged && inD && inD->IsActive()) {
            StepUntil(
                engine, [] { return false; }, 4);
            if (!PlaceInD(*inD)) return false;
            continue;
        }
        ++tally.Shots;
        if (localAgent) {
            localAgent->BeginNormalTurn();
            if (!StepUntil(
                    engine, [&] { return gm.IsOver() || !gm.AreBallsResting(); }, kTurnLimit))
                return false;
            continue;
        }
        auto shot = ChooseShot(gm, layout, judged);
        if (!shot) return false;
        if (posing && !PoseShot(engine, gm, *shot, struck + 1)) {
            --tally.Shots;
            continue;
        }
        gm.Commands().HitCueBall(*shot);
    }
    // A session that ended (the rejoin refused) brings no more turns: nothing to wait for.
    if (!gm.IsOver() && !LiveSessionEnded(gm))
        StepUntil(
            engine,
            [&] { return gm.IsOver() || LiveSessionEnded(gm) || (gm.IsAvailableToPlay() && gm.IsCueEnabled()); },
            kTurnLimit);
    return true;
}

V2MatchView* StartedMatch(Engine& engine) {
    const GameObject* gmObject = GameObject::Find("V2KorvelGameManager");
    V2MatchView* gm = gmObject ? gmObject->GetComponent<V2MatchView>() : nullptr;
    if (!gm || !StepUntil(
                   engine, [gm] { return gm->IsStarted() && gm->CueBall(); }, 2000))
        return nullptr;
    return gm;
}

int CountObjectBallsOnTable(const V2MatchView& gm) {
    int onTable = 0;
    for (const auto& b : gm.Balls())
        if (const V2Ball* ball = b ? b->GetComponent<V2Ball>() : nullptr;
            ball && !ball->IsCueBall() && ball->State() == BallState::OnTable)
            ++onTable;
    return onTable;
}

// Practice has no end of its own: a few shots, then a summary.
int PlayPractice(Engine& engine, const LocalMatchLauncher::Options& options) {
    constexpr int kShots = 3;
    V2MatchView* gm = StartedMatch(engine);
    if (!gm) {
        std::fprintf(stderr, "quendra: the practice match did not start\n");
        return 1;
    }
    AutoPlayTally tally;
    AutoPlay(engine, *gm, options, kShots, false, tally);
    std::printf(
        "Quendra practice: %s, seed %llu, %d shots, %d balls pocketed, %d cue-ball replays, %d object balls on the "
        "table\n",
        std::string(EnumName(options.TheGameType)).c_str(), static_cast<unsigned long long>(options.Seed), tally.Shots,
        tally.Pocketed, tally.CueLost, CountObjectBallsOnTable(*gm));
    return tally.Shots == kShots ? 0 : 1;
}

// A hot-seat match played by both seats from the break to game over.
int PlayHotseat(Engine& engine, const LocalMatchLauncher::Options& options) {
    // A frame of snooker takes a simple player many visits.
    // Snooker frames and three-cushion games run long: their seats score a few points a hundred shots.
    const int kMaxShots =
        options.TheGameType == GameType::Snooker || options.TheGameType == GameType::ThreeCushion ? 1500 : 400;
    V2MatchView* gm = StartedMatch(engine);
    if (!gm || !gm->Players()) {
        std::fprintf(stderr, "quendra: the hot-seat match did not start\n");
        return 1;
    }
    AutoPlayTally tally;
    const bool played = AutoPlay(engine, *gm, options, kMaxShots, true, tally);
    const auto result = gm->Players()->GameResult();
    const V2PlayerManager& players = *gm->Players();
    std::printf("Quendra hot-seat: %s, seed %llu, %d shots, %d balls pocketed, points %d-%d, game over %s, result %s\n",
                std::string(EnumName(options.TheGameType)).c_str(), static_cast<unsigned long long>(options.Seed),
                tally.Shots, tally.Pocketed, players.ThisPlayer()->Points, players.OtherPlayer()->Points,
                gm->IsOver() ? "yes" : "no", std::string(EnumName(result)).c_str());
    if (!played)
        std::fprintf(stderr, "quendra: play got stuck in state %d (balls resting %s, cue %s)\n",
                     gm->States()->CurrentState(), gm->AreBallsResting() ? "yes" : "no",
                     gm->IsCueEnabled() ? "on" : "off");
    return gm->IsOver() ? 0 : 1;
}

// A match against the computer from the break to game over; with AiVsAi a second agent plays this seat.
int PlayVersusAI(Engine& engine, const LocalMatchLauncher::Options& options) {
    constexpr int kMaxShots = 400;
    V2MatchView* gm = StartedMatch(engine);
    if (!gm || !gm->Players()) {
        std::fprintf(stderr, "quendra: the versus-computer match did not start\n");
        return 1;
    }
    if (!gm->Agent()) {
        std::fprintf(stderr, "quendra: no computer opponent for %s\n",
                     std::string(EnumName(options.TheGameType)).c_str());
        return 1;
    }
    KorvelAgent* localAgent = nullptr;
    if (options.AiVsAi) {
        const KorvelAgentBuilder builder;
        localAgent = builder.BuildKorvelAgent(options.TheGameType, AgentDifficultyType::Medium, *gm->gameObject(),
                                              gm->Players()->ThisPlayer().get(), false);
    }
    AutoPlayTally tally;
    const bool played = AutoPlay(engine, *gm, options, kMaxShots, true, tally, localAgent);
    // The computer's shots happen between the local ones; count the balls it pocketed too.
    const auto result = gm->Players()->GameResult();
    const V2PlayerManager& players = *gm->Players();
    std::printf(
        "Quendra versus computer%s: %s, seed %llu, %d local shots, %d balls pocketed, points %d-%d in %d innings, game "
        "over %s, "
        "result %s\n",
        options.AiVsAi ? " (computer against computer)" : "", std::string(EnumName(options.TheGameType)).c_str(),
        static_cast<unsigned long long>(options.Seed), tally.Shots, tally.Pocketed, players.ThisPlayer()->Points,
        players.OtherPlayer()->Points, tally.InningsEnded + 1, gm->IsOver() ? "yes" : "no",
        std::string(EnumName(result)).c_str());
    if (!played)
        std::fprintf(stderr, "quendra: play got stuck in state %d on the %s turn\n",
                     gm->States() ? gm->States()->CurrentState() : -1,
                     gm->Players()->IsItMyTurn() ? "local" : "computer's");
    return gm->IsOver() ? 0 : 1;
}

// The live match's manager once its game started (or its session ended); none when it did not start.
V2MatchView* StartedLiveMatch(Engine& engine) {
    V2MatchView* gm = nullptr;
    StepUntil(
        engine,
        [&] {
            const GameObject* gmObject = GameObject::Find("V2KorvelGameManager");
            gm = gmObject ? gmObject->GetComponent<V2MatchView>() : nullptr;
            return gm && ((gm->IsStarted() && gm->CueBall()) || LiveSessionEnded(*gm));
        },
        60000);
    return gm && gm->IsStarted() && gm->Players() ? gm : nullptr;
}

// After a game: asks for a rematch on the result panel as a player would, and waits until the new game
// has loaded (true: the old match's objects are gone) or the opponent leaves instead (false).
bool AskForRematch(Engine& engine, V2MatchView& gm) {
    IngameUIManager* hub = gm.Interface().Get();
    MatchResultPanel* panel = hub ? hub->MatchResultPanel.Get() : nullptr;
    if (!panel) return false;
    panel->OnRematchButtonClicked();
    std::printf("Quendra live: rematch asked\n");
    std::fflush(stdout);
    const Ref<IngameUIManager> oldHub(hub);
    // The scene loads again when both asked: the old match's objects are then gone.
    StepUntil(
        engine, [&] { return !oldHub.Get() || oldHub.Get()->MatchEnd.OpponentQuitted(); }, 120000);
    return !oldHub.Get();
}

// A live match: this seat plays its turns, the other process the other seat's, until the server ends it;
// then as many rematches as asked for, each in the same room.
int PlayLiveGames(Engine& engine, const LocalMatchLauncher::Options& options) {
    gLivePacing = true;
    if (options.FrameRate > 0) gFrameSeconds = 1.0 / options.FrameRate;
    constexpr int kMaxShots = 400;
    for (int game = 1;; ++game) {
        // The other player may start a while later.
        V2MatchView* gm = StartedLiveMatch(engine);
        if (!gm) {
            std::fprintf(stderr, "quendra: the live match did not start (is the game server at %s?)\n",
                         options.GameServer.c_str());
            return 1;
        }
        AutoPlayTally tally;
        const bool played = AutoPlay(engine, *gm, options, kMaxShots, true, tally);
        if (!gm->IsOver())
            StepUntil(
                engine, [&] { return gm->IsOver() || LiveSessionEnded(*gm); }, 60000);
        if (LiveSessionEnded(*gm)) {
            std::fprintf(stderr, "quendra: the live session ended before game over\n");
            return 1;
        }
        const auto result = gm->Players()->GameResult();
        // The points by seat, so both processes print the same figures for the same match.
        const auto points = [&](QuendraNetwork::ClientType seat) {
            const auto player = gm->Players()->GetPlayerWithType(seat);
            return player ? player->Points : 0;
        };
        // The result panel's figures of this player.
        const IngameUIManager* hub = gm->Interface().Get();
        const MatchResultPanel* panel = hub ? hub->MatchResultPanel.Get() : nullptr;
        const MatchResultPanelData figures = panel && panel->ResultData ? *panel->ResultData : MatchResultPanelData{};
        std::printf(
            "Quendra live: %s, room %s, seat %d, game %d, %d own shots, %d balls pocketed, broke %s, elo "
            "%.1f (%+.1f), xp %d (%+d), game over %s, result %s, points %d-%d\n",
            std::string(EnumName(options.TheGameType)).c_str(), options.Room.c_str(),
            // The seat the game server gave this player.
            gm->Players()->ThisPlayer()->PlayerType == QuendraNetwork::ClientType::Player2 ? 2 : 1, game, tally.Shots,
            tally.Pocketed, gm->Web() && gm->Web()->PlayerData && gm->Web()->PlayerData->LastGameBreak ? "yes" : "no",
            figures.CurrentElo, figures.CurrentElo - figures.PreviousElo, figures.CurrentExperience,
            figures.CurrentExperience - figures.PreviousExperience, gm->IsOver() ? "yes" : "no",
            std::string(EnumName(result)).c_str(), points(QuendraNetwork::ClientType::Player1),
            points(QuendraNetwork::ClientType::Player2));
        std::fflush(stdout);
        if (!played) {
            std::fprintf(stderr, "quendra: live play got stuck in state %d\n", gm->States()->CurrentState());
            return 1;
        }
        if (!gm->IsOver()) return 1;
        if (game > options.Rematches) return 0;
        if (!AskForRematch(engine, *gm)) {
            std::printf("Quendra live: no rematch, the opponent left\n");
            return 0;
        }
    }
}

// The same match id for the same room name in every process.
Guid RoomMatchId(const std::string& room) {
    char text[37];
    const std::uint64_t a = std::hash<std::string>{}("room:" + room), b = std::hash<std::string>{}("id:" + room);
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                  static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFULL));
    return Guid::Parse(text).value_or(Guid::NewGuid());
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
        if (flag == "--pose-shots") {
            options.PoseShots = true;
            continue;
        }
        if (flag == "--challenge-editor") {
            any = options.ChallengeEditor = true;
            if (!typeGiven) options.TheMatchType = MatchType::Practice;
            continue;
        }
        if (flag != "--match-type" && flag != "--game-type" && flag != "--seed" && flag != "--challenge-step" &&
            flag != "--room" && flag != "--seat" && flag != "--game-server" && flag != "--rematches" &&
            flag != "--frame-rate")
            continue;
        any = true;
        if (i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (flag == "--match-type") {
            // "Ranked" is the player's word for the normal online match.
            const auto type =
                value == "Ranked" ? std::optional<MatchType>(MatchType::Normal) : ReadEnum<MatchType>(value);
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
        } else if (flag == "--challenge-step") {
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.ChallengeStep);
            if (ec != std::errc() || end != value.data() + value.size() || options.ChallengeStep < 0) {
                error = "--challenge-step needs a step number, not '" + std::string(value) + "'";
                return std::nullopt;
            }
            if (!typeGiven) options.TheMatchType = MatchType::SoloChallenge;
        } else if (flag == "--room") {
            options.Room = value;
        } else if (flag == "--seat") {
            if (value != "1" && value != "2") {
                error = "--seat is 1 or 2, not '" + std::string(value) + "'";
                return std::nullopt;
            }
            options.Seat = value == "1" ? 1 : 2;
        } else if (flag == "--rematches") {
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.Rematches);
            if (ec != std::errc() || end != value.data() + value.size() || options.Rematches < 0) {
                error = "--rematches needs a count, not '" + std::string(value) + "'";
                return std::nullopt;
            }
        } else if (flag == "--frame-rate") {
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.FrameRate);
            if (ec != std::errc() || end != value.data() + value.size() || options.FrameRate < 1 ||
                options.FrameRate > 1000) {
                error = "--frame-rate needs frames a second from 1 to 1000, not '" + std::string(value) + "'";
                return std::nullopt;
            }
        } else if (flag == "--game-server") {
            if (value.find(':') == std::string_view::npos) {
                error = "--game-server needs HOST:PORT, not '" + std::string(value) + "'";
                return std::nullopt;
            }
            options.GameServer = value;
        } else {
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.Seed);
            if (ec != std::errc() || end != value.data() + value.size()) {
                error = "--seed needs a whole number, not '" + std::string(value) + "'";
                return std::nullopt;
            }
        }
    }
    if (!any) return std::nullopt;
    if (!options.Room.empty() && V2MatchSetup::KindOf(options.TheMatchType) != V2MatchKind::Online) {
        error = "--room needs a live match type such as Ranked";
        return std::nullopt;
    }
    return options;
}

std::shared_ptr<QuendraService::MatchData> LocalMatchLauncher::BuildMatchData(const Options& options,
                                                                              WebApiConnection* web) {
    auto user = LocalPlayer();
    std::shared_ptr<QuendraService::UserData> opponent;
    if (options.TheMatchType == MatchType::VersusAI && web) opponent = web->GetRandomAIOpponent(true);
    if (!options.Room.empty()) {
        // Seat 1 and seat 2 of the room, each the other's opponent.
        user->UserId = "LivePlayer" + std::to_string(options.Seat);
        user->Name = user->DisplayName = "Player " + std::to_string(options.Seat);
        opponent = LocalPlayer();
        opponent->UserId = "LivePlayer" + std::to_string(3 - options.Seat);
        opponent->Name = opponent->DisplayName = "Player " + std::to_string(3 - options.Seat);
        const auto colon = options.GameServer.rfind(':');
        int port = 0;
        std::from_chars(options.GameServer.data() + colon + 1, options.GameServer.data() + options.GameServer.size(),
                        port);
        return std::make_shared<QuendraService::MatchData>(
            user, opponent, options.GameServer.substr(0, colon), port, "", "", options.TheGameType,
            options.TheMatchType, QuendraService::Bet::Casual, RoomMatchId(options.Room), 0,
            // A friendly room stands for a friend duel: the players may type to each other.
            options.TheMatchType == MatchType::Friendly);
    }
    return std::make_shared<QuendraService::MatchData>(user, opponent, "", 0, "", "", options.TheGameType,
                                                       options.TheMatchType, QuendraService::Bet::Casual,
                                                       Guid::NewGuid(), 0, false);
}

void LocalMatchLauncher::Launch(const Options& options) {
    Random::Shared().InitState(options.Seed);
    // The texts every screen shows, in the stored language.
    BuiltInLanguages::Install();
    WebApiConnection::IsOfflineModeEnabled = true;
    GameObject* webObject = GameObject::Find("WebConnection");
    if (!webObject) {
        webObject = GameObject::Create("WebConnection");
        Object::DontDestroyOnLoad(webObject);
    }
    auto* web = webObject->GetComponent<WebApiConnection>();
    if (!web) web = webObject->AddComponent<WebApiConnection>();
    // Started without the loading scene the connection has no hosts yet: the room's screens fetch their
    // pictures from the configured content host.
    if (web->ContentHost.empty()) web->ReadConfigResource();
    // The loading scene's stored settings, kept across loads like the web connection.
    if (!web->SettingsManager) {
        GameObject* settingsObject = GameObject::Find("SettingsManager");
        if (!settingsObject) settingsObject = GameObject::Create("SettingsManager");
        auto* settings = settingsObject->GetComponent<SettingsManager>();
        web->SettingsManager =
            Ref<SettingsManager>(settings ? settings : settingsObject->AddComponent<SettingsManager>());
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
    if (options.TheMatchType == MatchType::SoloChallenge)
        web->PlayerData->SoloChallenge = BuiltInChallenges::GameFor(options.TheGameType, options.ChallengeStep);
    MatchSceneBuilder::RegisterScenes();
    SceneManager::LoadScene(MatchSceneBuilder::BuildIndex);
    if (options.ChallengeEditor) {
        const auto set = BuiltInChallenges::GameFor(options.TheGameType, 0);
        ChallengeEditorForm::Attach(set ? set->TheChallengeItemType : QuendraService::ChallengeItemType::Zuhmel,
                                    std::filesystem::current_path());
    }
}

int LocalMatchLauncher::PlayLive(Engine& engine, const Options& options) { return PlayLiveGames(engine, options); }

int LocalMatchLauncher::PlayVersusComputer(Engine& engine, const Options& options) {
    return PlayVersusAI(engine, options);
}

int LocalMatchLauncher::RunHeadless(const Options& options, int frames) {
    Engine engine{EngineSettings{PhysicsSettings::kFixedStep}};
    EngineScope engineCurrent{engine};
    PhysicsScene physics{engine};
    Launch(options);
    if (options.TheMatchType == MatchType::Practice) return PlayPractice(engine, options);
    // A hot-seat or versus-computer match plays itself to the end.
    if (options.TheMatchType == MatchType::Hotseat) return PlayHotseat(engine, options);
    if (options.TheMatchType == MatchType::VersusAI) return PlayVersusAI(engine, options);
    if (!options.Room.empty()) return PlayLiveGames(engine, options);
    for (int i = 0; i < frames; ++i) engine.Step(PhysicsSettings::kFixedStep);
    const GameObject* gmObject = GameObject::Find("V2KorvelGameManager");
    const V2MatchView* gm = gmObject ? gmObject->GetComponent<V2MatchView>() : nullptr;
    if (!gm) {
        std::fprintf(stderr, "quendra: the match scene did not load\n");
        return 1;
    }
    const int state = gm->States() ? gm->States()->CurrentState() : -1;
    const std::string current =
        gm->Players() ? std::string(EnumName(gm->Players()->CurrentPlayer()->PlayerType)) : std::string("none");
    std::printf("Quendra match: %s %s, seed %llu, %zu balls, started %s, state %d, turn %d (%s), game over %s\n",
                std::string(EnumName(options.TheMatchType)).c_str(), std::string(EnumName(options.TheGameType)).c_str(),
                static_cast<unsigned long long>(options.Seed), gm->Balls().size(), gm->IsStarted() ? "yes" : "no",
                state, gm->States() ? gm->States()->TurnNumber : 0, current.c_str(), gm->IsOver() ? "yes" : "no");
    return gm->IsStarted() || options.TheMatchType == MatchType::Normal ? 0 : 1;
}

} // namespace Quendra
