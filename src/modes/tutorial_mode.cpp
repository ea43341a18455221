/*
 * Runs the guided shot by feeding table events to a judge and acting on its verdict. EnableMode
 * builds the judge, the ball list and the states. After that, both the play state's entry and the
 * ball events lead into UpdateStepState, which lays out the balls, refreshes the hints and then
 * finishes the shot, sets up the second one or starts a replay. SaveLastPositions takes the
 * snapshot that ReplayShot puts back, so the two must work on the same ball list. The judge also
 * selects the layout: once it reports the second snooker step, placing, showing and aiming all
 * switch to the second set of positions.
 */
#include "modes/tutorial_mode.h"

#include "frame/audio/sound_type.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include <cmath>
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_spin_controller.h"
#include "modes/ingame_tutorial_manager.h"
#include "modes/power_bar_tutorial.h"
#include "modes/tutorial_game_data.h"
#include "modes/tutorial_manager.h"
#include "modes/v2_ball_snapshot.h"
#include "platform/engine/game_object.h"
#include "platform/engine/wait.h"
#include "table/synchronized_render_object.h"
#include "table/v2_ball.h"
#include "table/v2_table_root.h"
#include "records/web/player_state.h"

namespace Quendra {

using QuendraService::GameType;

void TutorialMode::WireTable(V2MatchView& match, V2TableRoot& table) {
    // Its states join the match's own state machine, which runs on the orchestrator.
    V2MatchView& gameManager = match;
    mGameManager = Ref<V2MatchView>(&gameManager);
    mBallObjects = table.Balls;
    // A newly wired table brings its own balls, so the work done once per table has to be allowed
    // again.
    mBallsHidden = mBallsDeactivated = mBallsPositioned = false;
}

bool TutorialMode::IsModeOf(const V2MatchView& match) const { return match.Is(V2MatchKind::Tutorial); }

// With the mode active the match is the guided one. Otherwise the end of the match is watched, but
// only while the tour stands at module 1, step 4, so other matches don't move the tour on.
void TutorialMode::JoinMatch(V2MatchView& match, bool active) {
    // Its states join the match's own state machine, which runs on the orchestrator.
    V2MatchView& gameManager = match;
    mGameManager = Ref<V2MatchView>(&gameManager);
    if (active) EnableMode();
    // The match against the computer that follows the tutorial match belongs to the first module.
    mWatchFirstModuleMatch = !active && TutorialManager::Instance().IsTutorialActive(1, 4);
}

void TutorialMode::Update() {
    if (!mWatchFirstModuleMatch) return;
    const V2MatchView* gm = mGameManager.Get();
    if (!gm || !gm->IsOver()) return;
    // Cleared before the step is taken, so one finished match advances the tour by one step
    // although Update runs again afterwards.
    mWatchFirstModuleMatch = false;
    // Its end leads to the module's closing step, shown when the lobby opens again.
    TutorialManager::Instance().NextStep();
}

GameType TutorialMode::TutorialGameType() const {
    const V2MatchView* gm = mGameManager.Get();
    return gm ? gm->TheGameType() : GameType::NineBall;
}

// May run more than once: the judge, ball list and snapshot start afresh, while the listeners and
// states are added a single time. WireTable must have supplied the ball objects before this, or
// the list stays empty.
void TutorialMode::EnableMode() {
    V2MatchView* gm = mGameManager.Get();
    if (!gm) return;
    mJudge.emplace(TutorialGameType());
    IsFirstShot = true;
    mBalls.clear();
    // A missing object still gets a null entry, so the loops over this list test each ball before
    // using it.
    for (const auto& object : mBallObjects) mBalls.emplace_back(object ? object->GetComponent<V2Ball>() : nullptr);
    mBallSyncData.clear();
    Listen();
    V2StateManager& states = *gm->States();
    // The presence of state 0 stands for the whole set, since the states are added together.
    if (!states.HasState(0)) {
        states.AddState(std::make_shared<TutorialStartState>(gm, this));
        states.AddState(std::make_shared<TutorialPlayState>(gm, this));
        states.AddState(std::make_shared<TutorialRepositionState>(gm, this));
        states.AddGlobalState(std::make_shared<TutorialGuiUpdateState>(gm, this));
    }
    gm->Commands().ApproveLocalSync();
}

// Subscribes once for the life of the mode. The handlers hold a Ref to the mode and not a bare
// pointer, so an event that arrives after the mode is gone does nothing.
void TutorialMode::Listen() {
    if (mListening) return;
    mListening = true;
    V2MatchView* gm = mGameManager.Get();
    const Ref<TutorialMode> self(this);
    gm->BallPocketed.Add(self.Get(), [self](GameObject*) {
        TutorialMode* m = self.Get();
        if (!m || !m->mJudge || m->mJudge->TutorialSuccess()) return;
        // The snooker second shot needs its own layout placed.
        if (m->mJudge->OnBallPocketed()) {
            m->mBallsPositioned = false;
            if (IngameTutorialManager* hints = m->Hints())
                if (PowerBarTutorial* snooker = hints->SnookerPowerTutorial.Get())
                    snooker->IsSnookerSecondStepPlaying = true;
        }
        // Judged at once, without waiting for the next entry of the play state.
        m->UpdateStepState();
    });
    // The interface carries the replay out, so the replayed shot keeps its spin point; the balls go back here.
    if (IngameUIManager* ui = gm->Interface().Get()) {
        // Remembered so that RequestReplay can go through the interface; its request then comes
        // back through this event and ends in ReplayShot.
        mReplayHub = Ref<IngameUIManager>(ui);
        ui->Practice.TutorialReplayRequested.Add(self.Get(), [self] {
            if (TutorialMode* m = self.Get()) m->ReplayShot();
        });
    }
    // Shared by both events for a ball leaving the table. After a successful shot such a ball no
    // longer matters, so no replay is asked for.
    auto replay = [self] {
        if (TutorialMode* m = self.Get(); m && m->mJudge && !m->mJudge->TutorialSuccess()) m->RequestReplay();
    };
    gm->BallJumpOffTable.Add(this, [replay](GameObject*) { replay(); });
    gm->CueBallJumpOffTable.Add(this, replay);
    // A rail hit is only recorded by the judge; a contact between balls can also settle the shot,
    // in which case the step is judged on the spot.
    gm->BallHitRails.Add(self.Get(), [self](GameObject* ball) {
        if (TutorialMode* m = self.Get(); m && m->mJudge) m->mJudge->OnRailHit(m->BallId(ball));
    });
    gm->CueBallHitBall.Add(self.Get(), [self](GameObject* other, GameObject* cueBall) {
        TutorialMode* m = self.Get();
        if (!m || !m->mJudge) return;
        if (m->mJudge->OnBallContact(m->BallId(cueBall), m->BallId(other))) m->UpdateStepState();
    });
}

// Gives -1 for a null object or one without a ball component, so the judge gets an id in every
// case.
int TutorialMode::BallId(GameObject* ball) const {
    const V2Ball* b = ball ? ball->GetComponent<V2Ball>() : nullptr;
    return b ? b->ID : -1;
}

void TutorialMode::SaveLastPositions() {
    mBallSyncData = V2BallSnapshot::Take(mBalls);
    // The automatic aim helps with the first shot only.
    IsFirstShot = false;
    V2MatchView* gm = mGameManager.Get();
    if (V2SpinController* spin = gm && gm->Interface() ? gm->Interface()->SpinController.Get() : nullptr)
        spin->SetDotToCenter();
    // The line is drawn again by ReplayShot when the attempt is repeated.
    if (IngameTutorialManager* hints = Hints()) hints->DisableHelperLine();
}

// Looks the hints up on demand and keeps them once found. A null result may be temporary, so
// callers test it each time. The link back to this mode is set on the first find, and nothing is
// handed out before the judge exists, because the hints read it.
IngameTutorialManager* TutorialMode::Hints() {
    if (!mJudge) return nullptr;
    if (IngameTutorialManager* hints = mHints.Get()) return hints;
    // The hints of the match interface teach the controls and read the judge; they register on the
    // interface when they start, which may be after this mode was enabled.
    V2MatchView* gm = mGameManager.Get();
    IngameUIManager* ui = gm ? gm->Interface().Get() : nullptr;
    auto* hints = ui ? dynamic_cast<IngameTutorialManager*>(ui->TutorialHints) : nullptr;
    if (!hints) return nullptr;
    mHints = Ref<IngameTutorialManager>(hints);
    hints->Mode = Ref<TutorialMode>(this);
    return hints;
}

int TutorialMode::TargetBallId() const {
    // Layouts are ordered by ball id with the white at 0, so the last entry is the object ball: a
    // layout with ids 0 and 9 gives 9.
    if (mJudge && mJudge->IsSnookerSecondStep())
        return TutorialGameData::SnookerBallPositionsSecondStep.rbegin()->first;
    return TutorialGameData::LayoutOf(TutorialGameType()).rbegin()->first;
}

V2Ball* TutorialMode::BallById(int id) const {
    for (const auto& ball : mBalls)
        if (V2Ball* b = ball.Get(); b && b->ID == id) return b;
    return nullptr;
}

// Switches off only the rendered objects; the balls keep their state and position. ShowBalls turns
// the needed ones on again.
void TutorialMode::HideBalls() {
    if (mBallsHidden) return;
    for (const auto& ball : mBalls)
        if (SynchronizedRenderObject* rendered = ball ? ball->RenderedBall.Get() : nullptr)
            rendered->GetGameObject()->SetActive(false);
    mBallsHidden = true;
}

// Uses the first shot's layout whatever step is current. Balls outside it are put out of play and
// not just hidden, so they take no part in the shot.
void TutorialMode::DeactivateBalls() {
    const GameType game = TutorialGameType();
    for (const auto& ball : mBalls)
        if (V2Ball* b = ball.Get(); b && !TutorialGameData::IsInLayout(b->ID, game)) b->MakeInactive(BallState::Out);
    mBallsDeactivated = true;
}

void TutorialMode::ShowBalls() {
    const bool second = mJudge && mJudge->IsSnookerSecondStep();
    const GameType game = TutorialGameType();
    for (const auto& ball : mBalls) {
        V2Ball* b = ball.Get();
        SynchronizedRenderObject* rendered = b ? b->RenderedBall.Get() : nullptr;
        if (!rendered) continue;
        const bool shown = second ? TutorialGameData::SnookerBallPositionsSecondStep.count(b->ID) > 0
                                  : TutorialGameData::IsInLayout(b->ID, game);
        // Set both ways, so a ball that belonged to the first snooker layout but not to the second
        // disappears here.
        rendered->GetGameObject()->SetActive(shown);
    }
}

void TutorialMode::SetBallPositions() {
    ShowBalls();
    const bool second = mJudge && mJudge->IsSnookerSecondStep();
    const GameType game = TutorialGameType();
    for (const auto& ball : mBalls) {
        V2Ball* b = ball.Get();
        if (!b) continue;
        const bool placed = second ? TutorialGameData::SnookerBallPositionsSecondStep.count(b->ID) > 0
                                   : TutorialGameData::IsInLayout(b->ID, game);
        // In the first layout the balls outside it are already out through DeactivateBalls, which
        // UpdateStepState runs before placing.
        if (!placed) {
            // The second snooker shot leaves the first shot's object ball off the table.
            if (second) b->MakeInactive(BallState::Out);
            continue;
        }
        const Vector3 at = second ? TutorialGameData::GetSnookerSecondStepPosition(b->ID)
                                  : TutorialGameData::GetBallPosition(b->ID, game);
        // The layout gives the spot on the bed; the ball rests at its own table's height.
        b->RestartAt(Vector3{at.x, b->LandingPosition.y, at.z});
    }
    mBallsPositioned = true;
}

// The common end of every attempt. Balls are taken out and placed before the hints and the verdict
// are dealt with, so both work on a table that is laid out. After success it returns at once,
// which keeps late ball events from starting the shot again.
void TutorialMode::UpdateStepState() {
    if (!mJudge || mJudge->TutorialSuccess()) return;
    if (!mBallsDeactivated) DeactivateBalls();
    if (!mBallsPositioned) SetBallPositions();
    mJudge->ResetAttempt();
    if (IngameTutorialManager* hints = Hints()) hints->CheckTutorials();
    switch (mJudge->Verdict()) {
    case TutorialVerdict::Finish: TutorialFinishProcess(); break;
    // The second snooker layout is placed again for every miss of the second shot.
    case TutorialVerdict::SecondShot:
        SetBallPositions();
        TurnCameraToTarget();
        if (IngameTutorialManager* hints = Hints(); hints && hints->IsHitTheBall)
            if (PowerBarTutorial* bar = hints->PowerTutorial.Get()) bar->RePlayingShoot();
        break;
    case TutorialVerdict::Fail: TutorialFail(); break;
    }
}

void TutorialMode::TutorialFail() {
    RequestReplay();
    TurnCameraToTarget();
}

// On a table with a point line the aim is a spot on that line; otherwise it is the ghost ball, or
// the object ball itself when no pocket is given.
Vector3 TutorialMode::AimPoint() const {
    const bool second = mJudge && mJudge->IsSnookerSecondStep();
    const TutorialGameData::Layout& layout =
        second ? TutorialGameData::SnookerBallPositionsSecondStep : TutorialGameData::LayoutOf(TutorialGameType());
    const CustomVector3& ball = layout.rbegin()->second;
    const Vector3 target{ball.X, 0, ball.Z};
    if (const auto yaw = TutorialGameData::PointYaw(TutorialGameType())) {
        // As far along the point's line as the object ball is from the white.
        const CustomVector3& white = layout.at(0);
        const Vector3 from{white.X, 0, white.Z};
        // Yaw is measured from the z axis towards x, hence sine for x and cosine for z. A yaw of
        // 90 with the balls 5 apart gives a point 5 along x from the white.
        const float a = *yaw * 3.14159265f / 180.0f;
        return from + Vector3{std::sin(a), 0, std::cos(a)} * (target - from).Magnitude();
    }
    const auto pocket = TutorialGameData::TargetPocket(TutorialGameType(), second);
    // Example for the line below: object ball at z 10 with radius 1 and a pocket at z 20, all at x
    // 0, gives a ghost ball at z 8, touching the object ball on the side away from the pocket.
    if (!pocket) return target;
    // Where the cue ball must be when it meets the object ball to send it to the pocket: two radii back
    // from the object ball, away from the pocket (a layout's height is its ball's radius).
    return target - (*pocket - target).Normalized() * (2.0f * ball.Y);
}

float TutorialMode::GetTargetAngle() const {
    const bool second = mJudge && mJudge->IsSnookerSecondStep();
    const TutorialGameData::Layout& layout =
        second ? TutorialGameData::SnookerBallPositionsSecondStep : TutorialGameData::LayoutOf(TutorialGameType());
    // The heights differ, as the aim has y 0 and the white has its radius, but the yaw uses x and
    // z only. A difference of 1 in both gives 45 degrees, and one along z alone gives 0.
    const Vector3 d = AimPoint() - layout.at(0).ToVector3();
    return std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
}

void TutorialMode::TurnCameraToTarget() {
    V2MatchView* gm = mGameManager.Get();
    if (!gm) return;
    if (V2CameraManager* cameras = gm->Cameras()) cameras->SetCueCameraOrbitSyncX(GetTargetAngle());
    // The room's loading note stays up in this match until the first shot is laid out.
    if (IngameUIManager* ui = gm->Interface().Get(); ui && !mLoadingCleared) {
        ui->SetInfoMessageNoWait("", "", 0.0f, false);
        mLoadingCleared = true;
    }
}

// Puts back the positions from SaveLastPositions, then the helper line. The power bar is played
// again only if the hints report that the ball had been hit.
void TutorialMode::ReplayShot() {
    V2BallSnapshot::Restore(mBalls, mBallSyncData);
    if (IngameTutorialManager* hints = Hints()) {
        hints->DrawHelperLine();
        if (PowerBarTutorial* bar = hints->PowerTutorial.Get(); bar && hints->IsHitTheBall) bar->RePlayingShoot();
    }
}

void TutorialMode::RequestReplay() {
    // Without an interface there is no one to send the request back, so the balls are restored
    // directly.
    if (IngameUIManager* ui = mReplayHub.Get()) ui->TutorialReplayShot();
    else ReplayShot();
}

void TutorialMode::TutorialFinishProcess() {
    mJudge->MarkFinished();
    V2MatchView* gm = mGameManager.Get();
    if (!gm) return;
    // The game's name is itself looked up by key, formed from "ID_" and the enum name, and then
    // inserted into the completion text.
    const std::string game = Localization::Localize("ID_" + std::string(EnumName(TutorialGameType())));
    CompleteTutorialInfoText = Localization::Format(Localization::Localize("ID_TutorialCompleted"), {game});
    if (IngameTutorialManager* hints = Hints()) hints->DisableHelperLine();
    if (IngameUIManager* ui = gm->Interface().Get()) {
        ui->PlaySound(SoundType::WhatAShot, true);
        ui->SetEnableMouseAim(false);
        ui->SetInfoMessageNoWait(CompleteTutorialInfoText, "", 0.0f, true);
    }
    gm->Commands().SendPlayerState(QuendraService::PlayerState::TutorialBallPotted);
    StartCoroutine(WaitCoupleOfSecondsAfterPocketBall());
}

Routine TutorialMode::WaitCoupleOfSecondsAfterPocketBall() {
    co_await Wait::Seconds(2.0f);
    // The match is fetched again after the pause, because it may have gone during those two
    // seconds.
    if (V2MatchView* gm = mGameManager.Get()) gm->Commands().StartTutorialAiMatch();
}

// --- States ---

void TutorialStartState::Enter() {
    V2PracticeState::Enter();
    if (TutorialMode* m = mMode.Get()) m->HideBalls();
    mStateManager->TurnSync.Request();
    DisableCue();
}

void TutorialStartState::Proceed() {
    V2PracticeState::Proceed();
    // The layout is placed on entering the play state, so the balls hidden by Enter reappear
    // there.
    mStateManager->ChangeState(static_cast<int>(StateType::Play));
}

void TutorialPlayState::Enter() {
    V2PracticeState::Enter();
    TutorialMode* m = mMode.Get();
    if (!m) return;
    // Judged before the cue is enabled: entering this state may finish the tutorial, and then the
    // cue has to stay off while the completion text is shown.
    m->UpdateStepState();
    if (V2Cue* cue = mGameManager->CueStick()) cue->ResetFirstTouchMade();
    if (m->Judge() && !m->Judge()->TutorialSuccess()) EnableCueForThisPlayer();
}

void TutorialPlayState::Proceed() {
    V2PracticeState::Proceed();
    // Play follows play: each new entry judges the attempt just made and prepares the next one.
    mStateManager->ChangeState(static_cast<int>(StateType::Play));
}

} // namespace Quendra
