// The table side of V2KorvelGameManager: table build and references, shots, rest detection, turn
// snapshots and the pool ball-in-hand relay.
#include "match/v2_korvel_game_manager.h"

#include <cmath>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/tools/helper_manager.h"
#include "inventory/ingame_recharge_manager.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_instantiator.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match/v2_eight_ball_rules.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/v2_practice_mode.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/json/json_enum_entry.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "realtime/records/cue_sync_data.h"
#include "realtime/records/eight_ball_rule_data.h"
#include "realtime/records/hit_ball_data.h"
#include "match/v2_game_rules_factory.h"
#include "match/v2_snooker_reposition.h"
#include "realtime/v2_multi_session_client.h"
#include "table/v2_ball.h"
#include "table/v2_cue.h"
#include "table/v2_cue_ball.h"
#include "table/v2_camera_manager.h"

namespace Quendra {

using QuendraNetwork::CaromBallType;
using QuendraService::GameType;

namespace {
// The first object with the given name decides: if it carries no V2CueBall the result is null, and
// the search does not go on to a later object of the same name. Empty handles in the list are
// skipped.
V2CueBall* CueBallNamed(const std::vector<Ref<GameObject>>& balls, const char* name) {
    for (const auto& b : balls)
        if (b && b->Name() == name) return b->GetComponent<V2CueBall>();
    return nullptr;
}
} // namespace

// A scene without an instantiator gets an error in the log and no table; the caller is not told,
// so code that follows has to cope with empty table references.
void V2KorvelGameManager::InitTable(GameType gameType) {
    if (V2Instantiator* instantiator = TableInstantiator.Get()) instantiator->InstantiateTable(gameType);
    else Logger::LogError("InitTable: the scene has no table instantiator");
}

void V2KorvelGameManager::DestroyCurrentTable() {
    if (V2Instantiator* instantiator = TableInstantiator.Get()) instantiator->DestroyCurrentTable();
}

// Puts the balls back through their own Restart and keeps the table object, so the handles taken
// by InitDynamicReferences are not looked up again here.
void V2KorvelGameManager::ResetTable() {
    for (const auto& b : mBalls)
        if (b)
            if (V2Ball* ball = b->GetComponent<V2Ball>()) ball->Restart();
}

// Looks up again everything that hangs on the current table and ball list, then points the cue and
// cameras at it. It has to run after mBalls is filled and the table is selected: with either one
// empty, the matching handles are overwritten with null. WhiteBall comes first because the cue and
// camera targets below are read from it.
void V2KorvelGameManager::InitDynamicReferences() {
    WhiteBall = Ref<V2CueBall>(CueBallNamed(mBalls, "BallWhite"));
    const V2Instantiator* instantiator = TableInstantiator.Get();
    GameObject* table = instantiator ? instantiator->SelectedTable() : nullptr;
    EightballRep = Ref<V2EightballReposition>(table ? table->GetComponentInChildren<V2EightballReposition>(true) : nullptr);
    if (V2EightballReposition* rep = EightballRep.Get()) {
        rep->InitReferences(this);
        // The single-player kinds place the cue ball with their own controls.
        rep->SetEnabled(!(IsPractice || IsChallenge || IsTutorial));
    }
    // The practice component is switched both ways, because a table may carry it in a match of
    // another kind, where it must be turned off rather than left as it was.
    GamePracticeMode = Ref<V2PracticeMode>(table ? table->GetComponentInChildren<V2PracticeMode>(true) : nullptr);
    if (V2PracticeMode* practice = GamePracticeMode.Get()) IsPractice ? practice->EnableMode() : practice->DisableMode();
    V2CameraManager* cameras = GameCameraManager.Get();
    V2Cue* cue = Cue.Get();
    if (cue) cue->Init();
    auto ballTransform = [](const Ref<V2CueBall>& ball) { return ball ? ball->transform() : nullptr; };
    // A table with pockets has one cue ball, so cue and camera both take the white one and the
    // set-up ends here. YellowBall is not touched on this path.
    if (!PocketlessGameType) {
        if (cue) cue->SetCueBallTarget(WhiteBall.Get());
        if (cameras) cameras->SetCueCameraTarget(ballTransform(WhiteBall));
        return;
    }
    // From here on the carom set-up needs the seats to share out the two cue balls. Without a
    // player manager neither YellowBall nor the cue's target is set.
    if (!GamePlayerManager) return;
    YellowBall = Ref<V2CueBall>(CueBallNamed(mBalls, "BallYellow"));
    const auto me = GamePlayerManager->ThisPlayer();
    const auto other = GamePlayerManager->OtherPlayer();
    // Whoever is on turn at the start plays white (in hot-seat both seats are this device's).
    const bool mine = GamePlayerManager->CurrentPlayer() == me;
    // Ball and colour are assigned as a pair and must stay in step, since ApplyHitCueBall picks
    // the ball from CaromBall. For example, if the opponent opens, this player gets YellowBall
    // with Yellow and the opponent WhiteBall with White.
    me->PlayerCueBall = mine ? WhiteBall : YellowBall;
    me->CaromBall = mine ? CaromBallType::White : CaromBallType::Yellow;
    if (other) {
        other->PlayerCueBall = mine ? YellowBall : WhiteBall;
        other->CaromBall = mine ? CaromBallType::Yellow : CaromBallType::White;
    }
    if (cue && GamePlayerManager->IsItMyTurn()) cue->SetCueBallTarget(WhiteBall.Get());
    if (!cameras) return;
    // The cue camera circles the ball of whoever plays now; the side camera watches the other one.
    const bool ownTurn = GamePlayerManager->IsItMyTurn();
    const bool hotseatTurn = GamePlayerManager->IsItHotseatsTurn();
    cameras->SetCueCameraTarget(ballTransform(ownTurn ? WhiteBall : YellowBall));
    if (ownTurn) {
        if (other) cameras->SetSideCameraTarget(ballTransform(YellowBall));
    } else {
        cameras->SetSideCameraTarget(ballTransform(hotseatTurn ? YellowBall : WhiteBall));
    }
}

// Finds the billboards by object name and child path, so renaming either in the scene ends in the
// log message below and unchanged billboards. The message tells the two cases apart: no Tournament
// object, or no renderers under the billboard path.
void V2KorvelGameManager::SetBillboardTextures(const std::shared_ptr<Texture>& texture) {
    const GameObject* tournament = GameObject::Find("Tournament");
    const Transform* billboards = tournament ? tournament->GetTransform()->Find("Tournament_Room/Billboards") : nullptr;
    const auto renderers = billboards ? billboards->GetGameObject()->GetComponentsInChildren<Renderer>(true) : std::vector<Renderer*>{};
    if (renderers.empty()) {
        Logger::Log("KorvelGameManager.SetBillboardTextures: Tournament scene hierarchy was changed. billboards container was not "
                    "found or it no longer has children with renderers. EXCEPTION MESSAGE = " +
                    std::string(tournament ? "no renderers below Tournament_Room/Billboards" : "no object named Tournament") +
                    ", INNER EXCEPTION = , STACK = ");
        return;
    }
    for (Renderer* r : renderers)
        if (const auto material = r->GetMaterial()) material->SetMainTexture(texture);
}

// A null texture is logged and dropped, which leaves the billboards with the picture they already
// show.
void V2KorvelGameManager::OnBillboardTextureDownloaded(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        Logger::Log("KorvelGameManager.OnBillboardTextureDownloaded: texture is null. texture should NOT be null even if path was "
                    "invalid. Something went horribly wrong in webapiconnection.");
        return;
    }
    // Clamping makes coordinates beyond the picture's border take the edge pixels instead of
    // repeating the picture from the other side. It is set before the texture is handed to the
    // materials.
    texture->WrapMode = TextureWrapMode::Clamp;
    SetBillboardTextures(texture);
}

// --- Shots ---

void V2KorvelGameManager::HitCueBall(const QuendraNetwork::HitBallData& shot) {
    // The local player's own shot: ApplyHitCueBall does the part shared with shots from elsewhere,
    // and the steps around it (saving, sending, reporting, spending charges) belong to the player
    // who made the shot.
    Quendra::IngameUIManager* ui = IngameUIManager.Get();
    // Positions must be saved before the shot is applied; afterwards the balls are already in
    // motion and a replay would not start from the layout the player saw.
    if (IsPractice)
        if (V2PracticeMode* practice = GamePracticeMode.Get()) practice->SaveLastPositions();
    if ((IsPractice || IsChallenge || IsTutorial) && ui) ui->SaveLastSpin();
    if (ui) ui->SetEnableSnookerSkip(false);
    ApplyHitCueBall(shot);
    if (V2MultiSessionClient* session = ClientConnection.Get()) session->SendHitBall(shot);
    InformWebServerPlayerHitBall();
    // Charges are spent here and not in ApplyHitCueBall, so a shot that reaches the match by the
    // other route does not cost this player anything.
    if (RechargeManager) RechargeManager->SpendItemCharges();
}

// Plays a shot without sending it or spending charges. HitCueBall uses it for the local shot and
// RepositionHitBallRoutine for a shot that follows a placement. The single-player kinds and tables
// with pockets use the white ball.
void V2KorvelGameManager::ApplyHitCueBall(const QuendraNetwork::HitBallData& shot) {
    V2CueBall* cue = WhiteBall.Get();
    if (PocketlessGameType && !(IsPractice || IsChallenge || IsTutorial)) {
        // The carom rules name the cue ball of the turn; until they exist the turn's player's own ball plays.
        const auto current = GamePlayerManager ? GamePlayerManager->CurrentPlayer() : nullptr;
        const CaromBallType ball = current ? current->CaromBall : CaromBallType::None;
        // A colour of None, or no current player, gives no cue ball. The hit is then skipped, but
        // the steps after it still run.
        cue = ball == CaromBallType::White ? WhiteBall.Get() : ball == CaromBallType::Yellow ? YellowBall.Get() : nullptr;
    }
    if (cue) cue->Hit(shot);
    if ((IsPractice || IsChallenge) && IngameUIManager) IngameUIManager->SetPracticeRepositionInteraction(false);
    // Comes after the hit and clears the resting flag, which is what makes FixedUpdate start
    // watching for the end of the shot.
    OnShotApplied();
}

void V2KorvelGameManager::SendCueSync(const QuendraNetwork::CueSyncData& pose) {
    // Against the computer and in hot-seat both sides play on this device, so there is nobody to
    // send the pose to.
    if (IsVersusAI || IsHotseat) return;
    if (V2MultiSessionClient* session = ClientConnection.Get()) session->SendCueSync(pose);
}

void V2KorvelGameManager::ApplyCueSync(const QuendraNetwork::CueSyncData& pose) {
    // While this device is aiming, a pose from outside is ignored, or it would pull the cue out of
    // the player's hands. Without a player manager the pose is applied.
    if (GamePlayerManager && (GamePlayerManager->IsItMyTurn() || GamePlayerManager->IsItHotseatsTurn())) return;
    if (V2Cue* cue = Cue.Get()) cue->ApplyCueSync(pose);
}

// --- Rest detection ---

bool V2KorvelGameManager::CheckBallsResting() const {
    // Rest means that no ball's rigidbody is awake. One waking ball among sixteen is enough for
    // false. Empty handles and objects without a body do not count, so an empty list is at rest.
    for (const auto& b : mBalls) {
        const Rigidbody* body = b ? b->GetComponent<Rigidbody>() : nullptr;
        if (body && !body->IsSleeping()) return false;
    }
    return true;
}

// Starts the rest routine in two cases: the flag was cleared by a shot, a placement or a snapshot,
// or the flag is set but a ball has woken up. It does not change the flag itself.
void V2KorvelGameManager::FixedUpdate() {
    if (!IsGameStarted || mRestRoutineRunning) return;
    if (AreBallsResting && CheckBallsResting()) return;
    // Marked before the routine starts so that the next fixed step returns above instead of
    // starting a second one, which would report the same rest twice.
    mRestRoutineRunning = true;
    StartCoroutine(RestRoutine());
}

Routine V2KorvelGameManager::RestRoutine() {
    // The wait comes before the check, so at least one fixed step passes. A shot that has just
    // been applied gets a physics step before the bodies are asked whether they sleep.
    do {
        co_await Wait::FixedStep();
    } while (!CheckBallsResting());
    // Both flags are settled before the rules are told. Whatever BallsRested sets off then sees a
    // table at rest, and if it clears AreBallsResting again, FixedUpdate is free to start a new
    // routine.
    mRestRoutineRunning = false;
    AreBallsResting = true;
    V2GameRulesFactory::BallsRested(*this);
}

// --- Turn snapshots ---

QuendraNetwork::SyncTurnData V2KorvelGameManager::GetSyncTurnData() const {
    // Builds the snapshot that ApplySyncTurnRoutine reads back: one entry per ball with its ID,
    // state and the position and rotation of its rigidbody. Objects without a V2Ball or a body are
    // left out, so the array can be shorter than mBalls and its index says nothing about the ball.
    QuendraNetwork::SyncTurnData data;
    if (GamePlayerManager) data.CurrentPlayerID = GamePlayerManager->CurrentPlayer()->PlayerId();
    for (const auto& b : mBalls) {
        if (!b) continue;
        const V2Ball* ball = b->GetComponent<V2Ball>();
        const Rigidbody* body = b->GetComponent<Rigidbody>();
        if (!ball || !body) continue;
        data.BallArray.emplace_back(ball->ID, ball->State(), body->Position(), body->Rotation());
    }
    return data;
}

// Checks the size and leaves the work to a coroutine, so the balls are not yet moved when this
// returns. On a table of 16 balls a snapshot of 16 passes and one of 17 is dropped. A shorter one
// is accepted, and balls it does not name stay as they are.
void V2KorvelGameManager::ApplySyncTurn(const QuendraNetwork::SyncTurnData& data, bool setApproved) {
    // A snapshot longer than any table is refused whole, before any ball moves.
    if (data.BallArray.size() > mBalls.size()) {
        Logger::LogError("ApplySyncTurn: snapshot of " + std::to_string(data.BallArray.size()) + " balls on a table of " +
                         std::to_string(mBalls.size()) + "; dropped");
        return;
    }
    StartCoroutine(ApplySyncTurnRoutine(data, setApproved));
}

// The snapshot is taken by value because the routine goes on after its caller has returned; a
// reference could outlive the record it points to. It first waits for rest, looking again every
// 0.1 seconds, so that the entries are not applied to balls still rolling.
Routine V2KorvelGameManager::ApplySyncTurnRoutine(QuendraNetwork::SyncTurnData data, bool setApproved) {
    while (!AreBallsResting) co_await Wait::Seconds(0.1f);
    for (const QuendraNetwork::TransformData& entry : data.BallArray) {
        GameObject* object = nullptr;
        V2Ball* ball = nullptr;
        // Entries are matched by ball ID and not by position in the array, so sender and receiver
        // need not hold their balls in the same order.
        for (const auto& b : mBalls) {
            V2Ball* candidate = b ? b->GetComponent<V2Ball>() : nullptr;
            if (candidate && candidate->ID == entry.ID) {
                object = b.Get();
                ball = candidate;
                break;
            }
        }
        // An ID that no ball carries costs just this entry; the others are still applied.
        if (!ball) {
            Logger::LogError("Sync mismatch!", Logger::LogLevel::Debug_5);
            continue;
        }
        // The check has to come before the branches below: there, any state other than OnTable and
        // Pocketed is treated as a fall off the table, so an undefined value would be reported to
        // the rules as one.
        if (!EnumIsDefined(entry.State)) {
            Logger::LogError("ApplySyncTurn: ball " + std::to_string(entry.ID) + " has an unknown state; entry skipped");
            continue;
        }
        const bool cueBall = object->GetComponent<V2CueBall>() != nullptr;
        const BallState state = entry.State;
        // A ball on the table is synced even if its state agrees, because its position may differ.
        // Other states act on a change alone: a ball here OnTable with an entry of Pocketed is
        // reported and made inactive, while one already Pocketed is left alone, so the rules do
        // not count the pocket twice.
        if (state == BallState::OnTable) {
            ball->Sync(SyncData(entry.Position, entry.Rotation, BallState::OnTable));
        } else if (ball->State() != state) {
            // The rules hear of the pocket or the fall before the ball leaves play.
            if (state == BallState::Pocketed) cueBall ? InformCueBallPocketed() : InformBallPocketed(object);
            else cueBall ? InformCueBallJumpOffTable() : InformBallJumpOffTable(object);
            ball->MakeInactive(state);
        }
    }
    // The new positions count as movement. Clearing the flag lets FixedUpdate start the rest
    // routine, and the rules hear of the rest once the synced balls have settled.
    AreBallsResting = false;
    // Approval is set and confirmed after the entries have been applied, so the confirmation is
    // not sent for a snapshot still waiting for the balls to stop.
    if (setApproved) {
        SyncApproved = true;
        if (V2MultiSessionClient* session = ClientConnection.Get()) session->SendConfirmSyncApprove();
    }
}

void V2KorvelGameManager::SendGameRuleData(bool fullSync) {
    V2MultiSessionClient* session = ClientConnection.Get();
    // The cast gives null for other rules and for no rules at all, so one test below covers both.
    // Other game types send nothing.
    auto* rules = dynamic_cast<V2EightBallRules*>(GameRules.get());
    if (TheGameType == GameType::EightBall && session && rules) session->SendEightBallRuleData(rules->GetEightBallRuleData(), fullSync);
}

// --- Ball in hand ---

bool V2KorvelGameManager::IsPoolRepositionActive() const {
    const V2EightballReposition* rep = EightballRep.Get();
    return rep && rep->IsActive();
}

void V2KorvelGameManager::StartEightballBreakReposition() { StartPoolReposition(true); }

void V2KorvelGameManager::StartEightballFreeReposition() { StartPoolReposition(false); }

// Takes the cue ball out of play and starts the placement by one of four routes: own turn against
// the computer, the computer's turn, hot-seat, or own turn online. On a remote player's turn none
// applies; the ball still leaves play and the event still fires, while the marker is driven
// through ApplyStartReposition and ApplyRepositionSync.
void V2KorvelGameManager::StartPoolReposition(bool breakArea) {
    // The ball has to leave play before the marker appears. Its state of Out also makes
    // IsAvailableToPlay false until ApplyEndReposition puts it back on the table.
    if (V2CueBall* cue = WhiteBall.Get())
        if (V2Ball* ball = cue->BallScript()) ball->MakeInactive(BallState::Out);
    V2EightballReposition* rep = EightballRep.Get();
    // This lambda and the message one below are called within this method and not stored, so
    // holding plain pointers is enough here.
    auto start = [rep, breakArea] {
        if (!rep) return;
        breakArea ? rep->StartBreakReposition() : rep->StartFreeReposition();
    };
    Quendra::IngameUIManager* ui = IngameUIManager.Get();
    const bool mine = GamePlayerManager && GamePlayerManager->IsItMyTurn();
    auto youHaveBallInHand = [ui] {
        if (ui) ui->SetInfoMessageNoWait(Localization::Localize("ID_YouHaveBallHand"), "", 6.0f, false);
    };
    if (IsVersusAI && mine) {
        start();
        youHaveBallInHand();
    } else if (IsVersusAI) {
        // The computer's turn: the marker starts in the middle of the area for the agent to move.
        if (rep) {
            GameObject* area = (breakArea ? rep->SimulatedBreakRepositionArea : rep->SimulatedFreeRepositionArea).Get();
            Transform* marker = rep->SimulatedRepositionMarker.Get();
            if (area && marker) {
                const Vector3 centre = area->GetTransform()->Position();
                // The marker moves in x and z and keeps its own height. With the area's centre at
                // (1, 0, 2) and the marker at height 0.8 it lands at (1, 0.8, 2).
                marker->SetPosition({centre.x, marker->Position().y, centre.z});
            }
            // The bounds are taken from the area chosen above, break or free. If it has no
            // renderer, the earlier bounds stay in force.
            if (const Renderer* r = area ? area->GetComponent<Renderer>() : nullptr) rep->RepositionBounds = r->WorldBounds();
        }
        // The computer's placement is shown through the same path as a remote player's. The
        // marker, the bounds and the display are ready before the agent begins its turn and starts
        // to use them.
        ApplyStartReposition();
        if (V2IKorvelAgent* agent = Agent()) agent->BeginRepositionTurn();
    } else if (IsHotseat) {
        start();
        const bool first = GamePlayerManager && GamePlayerManager->CurrentPlayer()->PlayerType == QuendraNetwork::ClientType::Player1;
        if (ui)
            ui->SetInfoMessageNoWait(Localization::Format(Localization::Localize("ID_HeHasBallHand"),
                                                          {Localization::Localize("ID_Player") + (first ? " 1" : " 2")}),
                                     "", 6.0f, false);
    } else if (mine) {
        start();
        // This is the one route with a remote opponent, so it is the one that sends the start.
        if (V2MultiSessionClient* session = ClientConnection.Get()) session->SendStartReposition();
        youHaveBallInHand();
    }
    RepositionStarted.Invoke();
}

void V2KorvelGameManager::SendRepositionSync(Vector3 position) {
    if (IsVersusAI || IsHotseat) return;
    if (V2MultiSessionClient* session = ClientConnection.Get()) session->SendRepositionSync(position);
}

// Starts the display of a placement made by someone other than the local player. The snooker part
// is asked whenever one is found; the pool part only in the American game types.
// ApplyRepositionSync and ApplyEndReposition use the same two conditions, and the three must
// agree, or a display started here would not be moved or stopped.
void V2KorvelGameManager::ApplyStartReposition() {
    if (V2SnookerReposition* inD = V2SnookerReposition::Of(*this)) inD->StartRepositionSync();
    if (!AmericanGameType) return;
    if (V2EightballReposition* rep = EightballRep.Get()) rep->StartRepositionSync();
}

void V2KorvelGameManager::ApplyRepositionSync(Vector3 position) {
    if (V2SnookerReposition* inD = V2SnookerReposition::Of(*this)) inD->ApplyRepositionSync(position);
    if (!AmericanGameType) return;
    if (V2EightballReposition* rep = EightballRep.Get()) rep->ApplyRepositionSync(position);
}

// The common end of a placement, whoever made it. The cue ball comes back into play through Sync
// with state OnTable and no rotation, and Sync takes over the callback.
void V2KorvelGameManager::ApplyEndReposition(Vector3 position, std::function<void()> callback) {
    if (V2CueBall* cue = WhiteBall.Get()) {
        if (V2Ball* ball = cue->BallScript()) ball->Sync(SyncData(position, Quaternion::Identity(), BallState::OnTable), std::move(callback));
    } else if (callback) {
        // No table: nothing to move, the placement counts as made.
        callback();
    }
    // A placement is followed up like a shot: the table counts as moving until the rest routine
    // has run, and the state machine is asked for a sync. Until then IsAvailableToPlay stays
    // false.
    AreBallsResting = false;
    GameStateManager->SyncRequest = true;
    if (V2SnookerReposition* inD = V2SnookerReposition::Of(*this)) inD->StopRepositionSync();
    if (AmericanGameType)
        if (V2EightballReposition* rep = EightballRep.Get()) rep->StopRepositionSync();
}

void V2KorvelGameManager::ApplyRepositionHitBall(Vector3 position, const QuendraNetwork::HitBallData& shot) {
    StartCoroutine(RepositionHitBallRoutine(position, shot));
}

// The shot is copied into the routine because it is used after the wait, when the caller's record
// may be gone.
Routine V2KorvelGameManager::RepositionHitBallRoutine(Vector3 position, QuendraNetwork::HitBallData shot) {
    ApplyEndReposition(position);
    // Keeps placement and shot apart; without the wait the ball would be struck in the same step
    // in which it is put down.
    co_await Tools::HelperManager::FixedFrames(3000);
    ApplyHitCueBall(shot);
}

} // namespace Quendra
