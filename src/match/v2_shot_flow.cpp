/*
 * Runs a shot from the strike to the agreed resting table. A strike marks the balls as moving and
 * requests a turn sync; FixedUpdate then starts RestRoutine, which declares rest and hands over to
 * the game's rules. Table reports go to the rules first and then to the view's events. Snapshots
 * and ball-in-hand placements change the table through the same moving and resting cycle. The
 * state shared by these paths is mBallsResting, the latch of the rest routine, and the counters of
 * applied shots and running snapshots, which together decide when a new shot is allowed.
 */
#include "match/v2_shot_flow.h"
#include "match/v2_rule_state_support.h"

#include <string>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/tools/helper_manager.h"
#include "match/i_item_charge_counter.h"
#include "match/v2_carom_rules.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_game_rules_factory.h"
#include "match/v2_snooker_reposition.h"
#include "match/v2_i_game_rules.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_parts.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_match_mode.h"
#include "match/v2_match_network.h"
#include "match/v2_match_setup.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/json/json_enum_entry.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "records/realtime/cue_sync_data.h"
#include "records/realtime/hit_ball_data.h"
#include "records/realtime/sync_turn_data.h"
#include "table/v2_ball.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

using QuendraNetwork::CaromBallType;

namespace {
// Rules judge only the kinds without a judge of their own.
template <class F>
void ToRules(V2MatchView& gm, F&& call) {
    // Single-player matches skip the rules entirely, and so does a match whose rules have not been
    // made.
    if (gm.IsSinglePlayer() || !gm.Rules()) return;
    call(*gm.Rules());
}
} // namespace

void V2ShotFlow::Restart() {
    // Only the two latches are cleared; the shot and snapshot counters run on.
    mRestRoutineRunning = false;
    mFirstHitReported = false;
}

// --- Ball reports ---

void V2ShotFlow::InformBallPocketed(GameObject* ball) {
    if (mView.IsPoolGame())
        if (IngameUIBase* ui = mView.UI()) ui->AddBallToBed(V2EightBallRules::BallNumberOf(ball));
    // The rules hear of the pot before the event is raised, so listeners find the rules already
    // informed.
    ToRules(mView, [ball](V2IGameRules& r) { r.OnBallPocketed(ball); });
    mView.BallPocketed.Invoke(ball);
    if (mView.Is(V2MatchKind::Practice) && ball)
        if (V2MatchMode* mode = mSetup.MatchMode()) mode->OnBallPocketed(ball->Name());
}

void V2ShotFlow::InformBallJumpOffTable(GameObject* ball) {
    IngameUIBase* ui = mView.UI();
    if (mView.IsPoolGame() && ui) ui->AddBallToBed(V2EightBallRules::BallNumberOf(ball));
    if (mView.Is(V2MatchKind::Practice) && mView.PocketlessGameType() && ui) ui->PracticeReplayShot();
    ToRules(mView, [ball](V2IGameRules& r) { r.OnBallJumpOffTable(ball); });
    mView.BallJumpOffTable.Invoke(ball);
}

// A camera chasing the cue ball has nothing left to chase.
void V2ShotFlow::SelectTopCameraIfTracking() {
    if (V2CameraManager* cameras = mParts.GameCameraManager.Get(); cameras && cameras->IsTrackingCam())
        cameras->SelectCamera(V2CameraType::TopCam);
}

// Shared path for a pocketed and a fallen cue ball; the callers differ only in the rules method to
// call and the event to raise. The camera lets go of the ball before the listeners run.
void V2ShotFlow::CueBallLeftPlay(void (V2IGameRules::*report)(), Event<>& raised) {
    if (mView.Is(V2MatchKind::Practice))
        if (IngameUIBase* ui = mView.UI()) ui->PracticeReplayShot();
    ToRules(mView, [report](V2IGameRules& r) { (r.*report)(); });
    SelectTopCameraIfTracking();
    raised.Invoke();
}

void V2ShotFlow::InformCueBallPocketed() { CueBallLeftPlay(&V2IGameRules::OnCueBallPocketed, mView.CueBallPocketed); }

void V2ShotFlow::InformCueBallJumpOffTable() {
    CueBallLeftPlay(&V2IGameRules::OnCueBallJumpOffTable, mView.CueBallJumpOffTable);
}

void V2ShotFlow::InformCueBallHit(GameObject* other, GameObject* cueBall) {
    ToRules(mView, [&](V2IGameRules& r) { r.OnCueBallHit(other, cueBall); });
    mView.CueBallHitBall.Invoke(other, cueBall);
}

void V2ShotFlow::InformCueBallHitRails() {
    ToRules(mView, [](V2IGameRules& r) { r.OnCueBallHitRails(); });
}

void V2ShotFlow::InformBallHitRails(GameObject* ball) {
    ToRules(mView, [ball](V2IGameRules& r) { r.OnBallHitRails(ball); });
    mView.BallHitRails.Invoke(ball);
}

// --- Shots ---

void V2ShotFlow::HitCueBall(const QuendraNetwork::HitBallData& shot) {
    IngameUIBase* ui = mView.UI();
    V2MatchMode* mode = mView.IsSinglePlayer() ? mSetup.MatchMode() : nullptr;
    // A refusal by the mode must come before everything else: nothing is saved, struck, sent or
    // spent for a shot that is not accepted.
    if (mode && !mode->AcceptsShot()) return;
    // Positions and spin are saved before the strike, while the balls still lie where the shot
    // starts.
    if (mode) mode->SaveLastPositions();
    if (mView.IsSinglePlayer() && ui) ui->SaveLastSpin();
    if (ui) ui->SetEnableSnookerSkip(false);
    // The shot is applied here before it is sent, so the local table does not wait for the
    // network.
    ApplyHitCueBall(shot);
    mNetwork.SendHitBall(shot);
    InformWebServerPlayerHitBall();
    if (mParts.RechargeManager) mParts.RechargeManager->SpendItemCharges();
}

void V2ShotFlow::ApplyHitCueBall(const QuendraNetwork::HitBallData& shot) {
    // Counted before the strike, so that a snapshot still waiting to settle the balls notices the
    // new shot and leaves them alone.
    ++mShotsApplied;
    // With no cue ball for the turn nothing is struck, but the steps below still run.
    if (V2CueBall* cue = TurnCueBall()) cue->Hit(shot);
    if ((mView.Is(V2MatchKind::Practice) || mView.Is(V2MatchKind::SoloChallenge)) && mView.UI())
        mView.UI()->SetPracticeRepositionInteraction(false);
    OnShotApplied();
    // The cue's listeners (hit effects, challenge and tutorial counters) hear of the strike last.
    if (V2Cue* stick = mParts.Cue.Get()) stick->OnCueBallHit();
}

void V2ShotFlow::ApplyCueSync(const QuendraNetwork::CueSyncData& pose) {
    const V2PlayerManager* players = mParts.GamePlayerManager.get();
    // The seat on turn aims its own cue, so an incoming pose is ignored there and cannot pull the
    // stick away from the player.
    if (players && (players->IsItMyTurn() || players->IsItHotseatsTurn())) return;
    if (V2Cue* cue = mParts.Cue.Get()) cue->ApplyCueSync(pose);
}

void V2ShotFlow::OnShotApplied() {
    // Marking the balls makes FixedUpdate start a rest routine even if the strike has not woken a
    // ball yet, and the sync request makes the turn wait for a fresh approval.
    MarkBallsMoving();
    mParts.GameStateManager->TurnSync.Request();
    if (IngameUIBase* ui = mView.UI()) {
        ui->StopTimer();
        ui->ResetPowerBar(true);
        ui->UpdateItemStats();
    }
    mView.Commands().DisableCue();
}

void V2ShotFlow::InformWebServerPlayerHitBall() {
    // Any kind of match sets the latch on its first shot, but only the tutorial reports it, and
    // only once until Restart.
    if (!mFirstHitReported && mView.Is(V2MatchKind::Tutorial))
        mView.Commands().SendPlayerState(QuendraService::PlayerState::TutorialBallHit);
    mFirstHitReported = true;
}

bool V2ShotFlow::IsAvailableToPlay() const {
    const auto onTable = [](const Ref<V2CueBall>& ball) { return ball && ball->GetBallState() == BallState::OnTable; };
    // Carom needs both cue balls on the table, whichever of them is to be struck; other games need
    // only the white one.
    if (!onTable(mParts.WhiteBall) || (mView.PocketlessGameType() && !onTable(mParts.YellowBall))) return false;
    const V2PlayerManager* players = mParts.GamePlayerManager.get();
    const bool turn = players && (players->IsItMyTurn() || players->IsItHotseatsTurn());
    // Until the rules have named the turn's carom ball, a shot would strike nothing.
    if (!TurnCueBall()) return false;
    // The sync must be approved, the balls at rest with no snapshot or move in progress, and the
    // turn held on this device. Dropping one of these would let the two tables start a shot from
    // different positions.
    return mNetwork.IsSyncApproved() && mBallsResting && !IsApplyingSyncTurn() && !IsAnyBallBeingMoved() && turn;
}

V2CueBall* V2ShotFlow::TurnCueBall() const {
    // In single player the white ball is the cue ball even in carom, as no rules name another
    // there.
    if (!mView.PocketlessGameType() || mView.IsSinglePlayer()) return mParts.WhiteBall.Get();
    const auto* rules = dynamic_cast<const V2CaromRules*>(mParts.GameRules.get());
    // Rules that are missing or not carom rules count as None and give null, which
    // IsAvailableToPlay takes as not ready.
    switch (rules ? rules->CurrentCueBall() : CaromBallType::None) {
    case CaromBallType::White: return mParts.WhiteBall.Get();
    case CaromBallType::Yellow: return mParts.YellowBall.Get();
    default: return nullptr;
    }
}

// --- Rest detection ---

bool V2ShotFlow::CheckBallsResting() const {
    // Objects without a body are passed over, so an empty table counts as resting.
    for (const auto& b : mView.Balls()) {
        const Rigidbody* body = b ? b->GetComponent<Rigidbody>() : nullptr;
        if (body && !body->IsSleeping()) return false;
    }
    return true;
}

bool V2ShotFlow::IsAnyBallBeingMoved() const {
    // Frozen for a move, a ball reads as asleep: a shot struck then would meet a ball not yet released, at
    // whatever step of the move each side stood.
    for (const auto& b : mView.Balls())
        if (const V2Ball* ball = b ? b->GetComponent<V2Ball>() : nullptr; ball && ball->IsBeingMoved()) return true;
    return false;
}

bool V2ShotFlow::IsBodyStill(const Rigidbody& body) {
    // Under a millimetre a second and a slow turn: nothing a player would see move.
    constexpr float kStillSpeed2 = 1.0e-4f, kStillSpin2 = 1.0e-2f;
    // The limits are compared with squared lengths to avoid a root: 1.0e-4 stands for a speed of
    // 0.01, and 1.0e-2 for a spin of 0.1. Both must be below their limit unless the body sleeps.
    return body.IsSleeping() ||
           (body.Velocity().SqrMagnitude() < kStillSpeed2 && body.AngularVelocity().SqrMagnitude() < kStillSpin2);
}

bool V2ShotFlow::AreBallsStill() const {
    for (const auto& b : mView.Balls()) {
        const Rigidbody* body = b ? b->GetComponent<Rigidbody>() : nullptr;
        if (body && !IsBodyStill(*body)) return false;
    }
    return true;
}

void V2ShotFlow::FixedUpdate() {
    // The latch allows one rest routine at a time; a second would declare the same rest twice.
    if (!mView.IsStarted() || mRestRoutineRunning) return;
    // While mBallsResting is false the routine starts even on a motionless table, so a shot or
    // placement that moves nothing still reaches BallsRested.
    if (mBallsResting && (CheckBallsResting() || AreBallsStill())) return;
    mRestRoutineRunning = true;
    mHost.StartCoroutine(RestRoutine());
}

Routine V2ShotFlow::RestRoutine() {
    int stillSteps = 0;
    for (;;) {
        co_await Wait::FixedStep();
        // A ball frozen for a move reads as asleep, and is released awake: rest declared before it lands
        // would let a shot strike it while it still settles, at whatever step each side strikes.
        if (IsAnyBallBeingMoved()) {
            // Steps counted before the move say nothing about the ball after its release, so
            // counting starts over.
            stillSteps = 0;
            continue;
        }
        // Sleeping bodies end the wait at once; the counted steps matter only for bodies that stay
        // awake.
        if (CheckBallsResting()) break;
        // The still steps must be consecutive: one step with a moving ball takes the count back to
        // 0, which keeps a ball that pauses briefly from ending the shot.
        stillSteps = AreBallsStill() ? stillSteps + 1 : 0;
        if (stillSteps < StillStepsToRest) continue;
        // Still but kept awake: the shot is over, and the bodies are put to sleep.
        for (const auto& b : mView.Balls())
            if (Rigidbody* body = b ? b->GetComponent<Rigidbody>() : nullptr; body && !body->IsSleeping())
                body->Sleep();
        break;
    }
    // Both flags change before BallsRested runs, so code called from there sees a resting table,
    // and a new movement it causes can start the next routine.
    mRestRoutineRunning = false;
    mBallsResting = true;
    V2GameRulesFactory::BallsRested(mView);
}

// --- Turn snapshots ---

QuendraNetwork::SyncTurnData V2ShotFlow::GetSyncTurnData() const {
    QuendraNetwork::SyncTurnData data;
    if (mParts.GamePlayerManager) data.CurrentPlayerID = mParts.GamePlayerManager->CurrentPlayer()->PlayerId();
    for (const auto& b : mView.Balls()) {
        if (!b) continue;
        const V2Ball* ball = b->GetComponent<V2Ball>();
        const Rigidbody* body = b->GetComponent<Rigidbody>();
        // Objects that lack a ball or a body are left out, so the snapshot can be shorter than the
        // ball list. The receiver therefore matches entries by id and not by position.
        if (!ball || !body) continue;
        data.BallArray.emplace_back(ball->ID, ball->State(), body->Position(), body->Rotation());
    }
    return data;
}

void V2ShotFlow::ApplySyncTurn(const QuendraNetwork::SyncTurnData& data, bool setApproved) {
    // A snapshot longer than any table is refused whole, before any ball moves.
    if (data.BallArray.size() > mView.Balls().size()) {
        Logger::LogError("ApplySyncTurn: snapshot of " + std::to_string(data.BallArray.size()) +
                         " balls on a table of " + std::to_string(mView.Balls().size()) + "; dropped");
        return;
    }
    // Raised before the routine starts, so the snapshot counts as running from this call on. A
    // counter is used because snapshots can overlap: two raise it to 2, and the first to finish
    // leaves 1.
    ++mSyncTurnsApplying;
    mHost.StartCoroutine(ApplySyncTurnRoutine(data, setApproved));
}

// The data is taken by value because the routine outlives its caller; a reference could dangle
// after the first wait. It first waits until the local shot has come to rest, so rolling balls are
// not overwritten.
Routine V2ShotFlow::ApplySyncTurnRoutine(QuendraNetwork::SyncTurnData data, bool setApproved) {
    while (!mBallsResting) co_await Wait::Seconds(0.1f);
    for (const QuendraNetwork::TransformData& entry : data.BallArray) {
        V2Ball* ball = BallWithId(entry.ID);
        GameObject* object = ball ? ball->gameObject() : nullptr;
        if (!ball) {
            Logger::LogError("Sync mismatch!", Logger::LogLevel::Debug_5);
            // An unknown id costs only its own entry; the remaining balls are still brought into
            // line.
            continue;
        }
        if (!EnumIsDefined(entry.State)) {
            Logger::LogError("ApplySyncTurn: ball " + std::to_string(entry.ID) +
                             " has an unknown state; entry skipped");
            continue;
        }
        // Decides below whether a lost ball is reported as the cue ball or as an object ball,
        // since the rules treat the two through different calls.
        const bool cueBall = object->GetComponent<V2CueBall>() != nullptr;
        const BallState state = entry.State;
        // An on-table entry is synced whatever the local state, so a ball that dropped only here
        // comes back. A lost ball is handled only if its state differs, so a pot already seen
        // locally is not reported twice.
        if (state == BallState::OnTable) {
            ball->Sync(SyncData(entry.Position, entry.Rotation, BallState::OnTable));
        } else if (ball->State() != state) {
            // The rules hear of the pocket or the fall before the ball leaves play.
            if (state == BallState::Pocketed) cueBall ? InformCueBallPocketed() : InformBallPocketed(object);
            else cueBall ? InformCueBallJumpOffTable() : InformBallJumpOffTable(object);
            ball->MakeInactive(state);
        }
    }
    // The corrections count as movement, so rest has to be established again before the next shot.
    MarkBallsMoving();
    // Live, once moved, the balls lie exactly where the snapshot has them, asleep as on the side that sent
    // it, and not where their own settling would leave them: both sides play the next shot from one table.
    const bool live = mView.IsLive();
    // Remembers the shot count across the wait. If it was 7 and is 8 afterwards, a new shot is
    // under way, and placing the balls now would stop it.
    const int shots = mShotsApplied;
    if (live) co_await Wait::FixedSteps(kSyncSteps);
    for (const QuendraNetwork::TransformData& entry : data.BallArray) {
        if (!live || shots != mShotsApplied) break;
        V2Ball* ball = entry.State == BallState::OnTable ? BallWithId(entry.ID) : nullptr;
        // The ball must be on the table both in the snapshot and here, as it may have left play
        // during the wait.
        Rigidbody* body = ball && ball->State() == BallState::OnTable ? ball->GetComponent<Rigidbody>() : nullptr;
        // A kinematic body is not placed, since something other than the simulation is holding it.
        if (!body || body->IsKinematic()) continue;
        body->SetPosition(entry.Position);
        body->SetRotation(entry.Rotation);
        // Both velocities are cleared before the body sleeps, so that no leftover motion carries
        // it off the agreed spot.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->Sleep();
    }
    // The count drops before the approval, so whoever reacts to the approval no longer finds this
    // snapshot running.
    --mSyncTurnsApplying;
    if (setApproved) mNetwork.ApproveSync();
}

// Returns null when no ball has the id, which callers must expect because ids also come from
// snapshots.
V2Ball* V2ShotFlow::BallWithId(int id) const {
    for (const auto& b : mView.Balls())
        if (V2Ball* ball = b ? b->GetComponent<V2Ball>() : nullptr; ball && ball->ID == id) return ball;
    return nullptr;
}

// --- Ball in hand ---

bool V2ShotFlow::IsPoolRepositionActive() const {
    const V2EightballReposition* rep = mParts.EightballRep.Get();
    return rep && rep->IsActive();
}

void V2ShotFlow::StartPoolReposition(bool breakArea) {
    // The cue ball leaves play before any placement starts, so it does not lie on the table while
    // its new spot is chosen.
    if (V2CueBall* cue = mParts.WhiteBall.Get())
        if (V2Ball* ball = cue->BallScript()) ball->MakeInactive(BallState::Out);
    V2EightballReposition* rep = mParts.EightballRep.Get();
    auto start = [rep, breakArea] {
        if (!rep) return;
        breakArea ? rep->StartBreakReposition() : rep->StartFreeReposition();
    };
    const V2PlayerManager* players = mParts.GamePlayerManager.get();
    // False without a player manager, which in a match against the computer leads to the
    // computer's branch.
    const bool mine = players && players->IsItMyTurn();
    if (mView.Is(V2MatchKind::VersusAI) && mine) {
        start();
        V2RuleStateSupport::BallInHandMessage(mView);
    } else if (mView.Is(V2MatchKind::VersusAI)) {
        // The computer's turn: the marker starts in the middle of the area for the agent to move.
        if (rep) {
            // The same choice between break and free area as in `start`, but on the simulated
            // areas.
            GameObject* area = (breakArea ? rep->SimulatedBreakRepositionArea : rep->SimulatedFreeRepositionArea).Get();
            Transform* marker = rep->SimulatedRepositionMarker.Get();
            if (area && marker) {
                const Vector3 centre = area->GetTransform()->Position();
                // Only x and z are taken from the area and the marker keeps its height: a centre
                // of (1, 0, 2) and a marker at height 0.5 give (1, 0.5, 2).
                marker->SetPosition({centre.x, marker->Position().y, centre.z});
            }
            if (const Renderer* r = area ? area->GetComponent<Renderer>() : nullptr)
                rep->RepositionBounds = r->WorldBounds();
        }
        ApplyStartReposition();
        if (V2IKorvelAgent* agent = mView.Agent()) agent->BeginRepositionTurn();
    } else if (mView.Is(V2MatchKind::Hotseat)) {
        start();
        V2RuleStateSupport::BallInHandMessage(mView);
    } else if (mine) {
        // Only this branch tells the peer. When the other player places the ball, nothing is
        // started here beyond the event below.
        start();
        mNetwork.SendStartReposition();
        V2RuleStateSupport::BallInHandMessage(mView);
    }
    mView.RepositionStarted.Invoke();
}

void V2ShotFlow::ApplyStartReposition() {
    // The snooker helper is tried first and is simply absent when the match has none; the pool
    // helper is used only in pool games.
    if (V2SnookerReposition* inD = V2SnookerReposition::Of(mView)) inD->StartRepositionSync();
    if (!mView.IsPoolGame()) return;
    if (V2EightballReposition* rep = mParts.EightballRep.Get()) rep->StartRepositionSync();
}

void V2ShotFlow::ApplyRepositionSync(Vector3 position) {
    if (V2SnookerReposition* inD = V2SnookerReposition::Of(mView)) inD->ApplyRepositionSync(position);
    if (!mView.IsPoolGame()) return;
    if (V2EightballReposition* rep = mParts.EightballRep.Get()) rep->ApplyRepositionSync(position);
}

void V2ShotFlow::ApplyEndReposition(Vector3 position, std::function<void()> callback) {
    if (V2CueBall* cue = mParts.WhiteBall.Get()) {
        // The callback is handed to the ball's Sync together with the new position and must not be
        // used here afterwards, as it has been moved from.
        if (V2Ball* ball = cue->BallScript())
            ball->Sync(SyncData(position, Quaternion::Identity(), BallState::OnTable), std::move(callback));
    } else if (callback) {
        // No table: nothing to move, the placement counts as made.
        callback();
    }
    // A placement changes the table just as a shot does, so rest is detected anew and the turn
    // needs a new sync.
    MarkBallsMoving();
    mParts.GameStateManager->TurnSync.Request();
    if (V2SnookerReposition* inD = V2SnookerReposition::Of(mView)) inD->StopRepositionSync();
    if (mView.IsPoolGame())
        if (V2EightballReposition* rep = mParts.EightballRep.Get()) rep->StopRepositionSync();
}

void V2ShotFlow::EndReposition(Vector3 position, std::function<void()> callback) {
    // Applied locally before it is sent, in the same order as a shot in HitCueBall.
    ApplyEndReposition(position, std::move(callback));
    // Against the computer or in hot-seat both players share this table, so there is no peer to
    // send the position to.
    if (mView.Is(V2MatchKind::VersusAI) || mView.Is(V2MatchKind::Hotseat)) return;
    mNetwork.SendEndReposition(position);
    mView.RepositionEnded.Invoke();
}

void V2ShotFlow::ApplyRepositionHitBall(Vector3 position, const QuendraNetwork::HitBallData& shot) {
    mHost.StartCoroutine(RepositionHitBallRoutine(position, shot));
}

// Position and shot are copied into the routine because it goes on after the caller has returned.
// The placement comes first and the strike after the wait, since a ball still being moved is not
// ready to be hit.
Routine V2ShotFlow::RepositionHitBallRoutine(Vector3 position, QuendraNetwork::HitBallData shot) {
    ApplyEndReposition(position, {});
    co_await Tools::HelperManager::FixedFrames(3000);
    ApplyHitCueBall(shot);
}

// --- What the states drive ---

void V2ShotFlow::SendTurnStart() { mNetwork.SendTurnStart(); }
void V2ShotFlow::ClientSendSyncTurn() { mNetwork.ClientSendSyncTurn(); }
void V2ShotFlow::ApproveSync() { mNetwork.ApproveSync(); }
void V2ShotFlow::ResetTable() { mSetup.ResetTable(); }
void V2ShotFlow::StartSnookerReposition() { V2SnookerReposition::StartForTurn(mView); }
void V2ShotFlow::SendRepositionSync(Vector3 position) { mNetwork.SendRepositionSync(position); }

void V2ShotFlow::BeginAgentTurnIfComputers() {
    // Without a player manager it is unknown whose turn it is, and the agent is not started.
    if (!mView.Is(V2MatchKind::VersusAI) || !mParts.GamePlayerManager || mParts.GamePlayerManager->IsItMyTurn()) return;
    if (V2IKorvelAgent* agent = mSetup.Agent()) agent->BeginNormalTurn();
}

void V2ShotFlow::GetEnableConcede() {
    // Returns nothing despite its name: in snooker it passes the request to the UI, in other games
    // it has no effect.
    if (mView.TheGameType() != QuendraService::GameType::Snooker) return;
    if (IngameUIBase* ui = mView.UI()) ui->EnableConcede();
}

} // namespace Quendra
