/*
 * Runs a solo challenge on a match: it builds the rules of the current step, feeds them ball
 * events, shots and seconds, and announces the outcome. WireTable must supply the balls before
 * JoinMatch leads to EnableMode, which collects them, builds the rules and adds the states. The
 * start state hides the balls; the play state calls UpdateStepState, which lays them out the first
 * time and lets the rules judge the step. AfterEvent turns a changed outcome into one success or
 * failure, and a success goes on to the upload.
 */
#include "modes/challenge_manager.h"

#include "frame/audio/sound_type.h"
#include "frame/log/logger.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/challenge_reward_popups.h"
#include "modes/ingame_challenge_panel.h"
#include "modes/v2_ball_snapshot.h"
#include "modes/challenges/challenge_progress_book.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/json/json.h"
#include "table/synchronized_render_object.h"
#include "table/v2_ball.h"
#include "table/v2_snooker_ball.h"
#include "table/v2_table_root.h"
#include "web/player_data.h"
#include "records/web/challenge_complete_response.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::ChallengeItemType;
using UI::ChallengeStepOutcome;

void ChallengeManager::WireTable(V2MatchView& match, V2TableRoot& table) {
    // Its states join the match's own state machine, which runs on the orchestrator.
    V2MatchView& gameManager = match;
    mGameManager = Ref<V2MatchView>(&gameManager);
    mBallObjects = table.Balls;
    mBallsDeactivated = mBallsHidden = mBallsPositioned = false;
}

V2MatchView* ChallengeManager::GameManager() const { return mGameManager.Get(); }

bool ChallengeManager::IsModeOf(const V2MatchView& match) const { return match.Is(V2MatchKind::SoloChallenge); }

void ChallengeManager::JoinMatch(V2MatchView& match, bool active) {
    // Its states join the match's own state machine, which runs on the orchestrator.
    V2MatchView& gameManager = match;
    if (!active) return;
    mGameManager = Ref<V2MatchView>(&gameManager);
    WebApiConnection* web = gameManager.Web();
    auto game = web && web->PlayerData ? web->PlayerData->SoloChallenge : nullptr;
    if (!game) {
        Logger::LogError("ChallengeManager: a challenge match without a challenge step");
        return;
    }
    EnableMode(game);
}

void ChallengeManager::EnableMode(std::shared_ptr<UI::ChallengeGameData> challengeGame) {
    V2MatchView* gm = mGameManager.Get();
    if (!gm) return;
    mChallengeGame = std::move(challengeGame);
    Listen();
    mBalls.clear();
    // An object that is missing or has no V2Ball still gets an entry, an empty one, so the loops
    // over mBalls test the pointer before using it.
    for (const auto& object : mBallObjects) mBalls.emplace_back(object ? object->GetComponent<V2Ball>() : nullptr);
    mBallSyncData.clear();
    BuildRules();
    V2StateManager& states = *gm->States();
    // Enabling the mode again on a match that already has state 0 must not add the states twice.
    // StartCurrentStep restarts a step through that same state 0.
    if (!states.HasState(0)) {
        states.AddState(std::make_shared<ChallengeStartState>(gm, this));
        states.AddState(std::make_shared<ChallengePlayState>(gm, this));
        states.AddState(std::make_shared<ChallengeRepositionState>(gm, this));
        states.AddGlobalState(std::make_shared<ChallengeGuiUpdateState>(gm, this));
    }
    gm->Commands().ApproveLocalSync();
    if (WebApiConnection* web = gm->Web()) web->LobbyInitStateChallengeType = mChallengeGame->TheChallengeItemType;
    // The panel is bound once, and before StepOpened is raised below, so whatever Initialize
    // subscribes is in place for the first step.
    if (GameObject* panelObject = GameObject::Find("IngameChallengePanel"))
        if (auto* panel = panelObject->GetComponent<IngameChallengePanel>(); panel && !mPanelBound) {
            panel->Initialize(this, gm->Interface().Get());
            mPanelBound = true;
        }
    if (mRules) StepOpened.Invoke(mChallengeGame->LastPlayedStepIndex);
}

// Replaces the rules and clears what belonged to the previous step: the announced outcome goes
// back to Playing so the new one can be reported, and the layout flags are cleared so the next
// UpdateStepState places the balls again. If there is no step, the manager stays without rules,
// and ball events, stats and the timer then do nothing.
void ChallengeManager::BuildRules() {
    mRules.reset();
    V2MatchView* gm = mGameManager.Get();
    const UI::ChallengeStepData* step = ChallengeStep();
    if (!gm || !step) {
        Logger::LogError("ChallengeManager: no step " +
                         std::to_string(mChallengeGame ? mChallengeGame->LastPlayedStepIndex : -1));
        return;
    }
    mRules = UI::ChallengeStepRules::Make(gm->TheGameType(), *step);
    if (mRules) mRules->StartStep();
    mReported = ChallengeStepOutcome::Playing;
    mBallsDeactivated = mBallsHidden = mBallsPositioned = false;
}

void ChallengeManager::Listen() {
    if (mListening) return;
    V2MatchView* gm = mGameManager.Get();
    mListening = true;
    const Ref<ChallengeManager> self(this);
    // Wraps a rule call as an event handler. It turns the ball objects into ids, -1 for an object
    // without a V2Ball, and checks the outcome right after the call, so a deciding ball ends the
    // step at once. The rules are looked up when the event arrives, so one subscription serves
    // later steps as well.
    auto on = [self](auto action) {
        return [self, action](auto... args) {
            if (ChallengeManager* m = self.Get(); m && m->mRules) {
                action(*m->mRules, m->BallId(args)...);
                m->AfterEvent();
            }
        };
    };
    gm->BallPocketed.Add(this, on([](UI::ChallengeStepRules& r, int id) { r.OnBallPocketed(id); }));
    gm->BallJumpOffTable.Add(this, on([](UI::ChallengeStepRules& r, int id) { r.OnBallLeftTable(id); }));
    gm->CueBallPocketed.Add(this, on([](UI::ChallengeStepRules& r) { r.OnCueBallPocketed(); }));
    gm->CueBallJumpOffTable.Add(this, on([](UI::ChallengeStepRules& r) { r.OnCueBallLeftTable(); }));
    gm->CueBallHitBall.Add(this,
                           on([](UI::ChallengeStepRules& r, int other, int cue) { r.OnCueBallCollision(other, cue); }));
    gm->BallHitRails.Add(this, on([](UI::ChallengeStepRules& r, int id) { r.OnBallRail(id); }));
}

int ChallengeManager::BallId(GameObject* ball) const {
    const V2Ball* b = ball ? ball->GetComponent<V2Ball>() : nullptr;
    return b ? b->ID : -1;
}

// Each call replaces the snapshot that LoadLastPosition restores, so only the latest saved layout
// can be brought back.
void ChallengeManager::SaveLastPositions() {
    mBallSyncData = V2BallSnapshot::Take(mBalls);
    // Every shot is counted, an undone one too.
    if (mRules) mRules->OnShot();
    SendStats();
}

void ChallengeManager::LoadLastPosition() {
    V2BallSnapshot::Restore(mBalls, mBallSyncData);
    if (V2MatchView* gm = mGameManager.Get())
        if (IngameUIManager* ui = gm->Interface().Get()) ui->HitPanel.LoadLastSpin();
}

void ChallengeManager::HideBalls() {
    for (const auto& ball : mBalls)
        if (SynchronizedRenderObject* rendered = ball ? ball->RenderedBall.Get() : nullptr)
            rendered->GetGameObject()->SetActive(false);
    mBallsHidden = true;
}

// Puts the balls the step gives no position out of play: with positions for 0, 1 and 8 only, ball
// 5 becomes Out while ball 8 is left alone.
void ChallengeManager::DeactivateBalls() {
    const UI::ChallengeStepData* step = ChallengeStep();
    for (const auto& ball : mBalls)
        if (V2Ball* b = ball.Get(); b && step && !step->BallPositions.count(b->ID)) b->MakeInactive(BallState::Out);
    mBallsDeactivated = true;
}

// Undoes HideBalls for the balls the step names and restarts them at their given positions; the
// pictures of the others are hidden.
void ChallengeManager::SetBallPositions() {
    const UI::ChallengeStepData* step = ChallengeStep();
    for (const auto& ball : mBalls) {
        V2Ball* b = ball.Get();
        if (!b || !step) continue;
        const bool named = step->BallPositions.count(b->ID) > 0;
        if (SynchronizedRenderObject* rendered = b->RenderedBall.Get()) rendered->GetGameObject()->SetActive(named);
        if (!named) continue;
        b->RestartAt(step->GetBallPosition(b->ID));
    }
    mBallsPositioned = true;
}

// Works from the spots UpdateStepState recorded, which it does for snooker only; a ball without a
// spot stays where it is. The sync also sets the state to OnTable, so a pocketed colour returns to
// play.
void ChallengeManager::ResetColourBall(int ballId) {
    const auto spot = mColourSpots.find(ballId);
    if (spot == mColourSpots.end()) return;
    for (const auto& ball : mBalls)
        if (V2Ball* b = ball.Get(); b && b->ID == ballId)
            b->Sync(SyncData(spot->second, Quaternion::Identity(), BallState::OnTable));
}

// The order matters: a requested restore comes first, so the rules judge the step with the balls
// back in place. The layout follows once per build of the rules. A colour is put back only if the
// step is still being played after that judgement. AfterEvent comes near the end to announce an
// outcome settled here.
void ChallengeManager::UpdateStepState() {
    V2MatchView* gm = mGameManager.Get();
    if (!mRules || !gm) return;
    // Ids from 16 up count as colours: ball 16 gets a spot, ball 15 does not. The map is filled
    // only while empty, so later steps reuse the first spots.
    if (!mBallsPositioned && gm->TheGameType() == QuendraService::GameType::Snooker && mColourSpots.empty())
        // The colours' own spots, once, before any step moves them.
        for (const auto& ball : mBalls)
            if (V2Ball* b = ball.Get(); b && b->ID >= 16) mColourSpots[b->ID] = b->LandingPosition;
    if (mRules->TakeRestoreRequest()) LoadLastPosition();
    mRules->UpdateStepState();
    if (!mBallsDeactivated) DeactivateBalls();
    if (!mBallsPositioned) SetBallPositions();
    if (auto colour = mRules->TakeBallToReset(); colour && mRules->Outcome() == ChallengeStepOutcome::Playing)
        ResetColourBall(*colour);
    AfterEvent();
    SendStats();
}

// Announces an outcome once. mReported is set before the success or failure runs, so a further
// event, or a call made from within a listener, finds nothing new and returns.
void ChallengeManager::AfterEvent() {
    if (!mRules || mRules->Outcome() == mReported) return;
    mReported = mRules->Outcome();
    if (mReported == ChallengeStepOutcome::Success) ChallengeStepSuccess(mRules->Stars());
    else if (mReported == ChallengeStepOutcome::Fail) ChallengeStepFail();
}

void ChallengeManager::ChallengeStepSuccess(int stars) {
    StopTimer();
    V2MatchView* gm = mGameManager.Get();
    if (IngameUIManager* ui = gm ? gm->Interface().Get() : nullptr)
        ui->PlaySound(SoundType::ChallengeStepSuccess, true);
    // The stars are known before the upload's answer decides what follows.
    StepSucceeded.Invoke(stars);
    if (const UI::ChallengeStepData* step = ChallengeStep()) SendUpdateUserChallengeProgress(step->StepIndex, stars);
}

void ChallengeManager::ChallengeStepFail() {
    StopTimer();
    StepFailed.Invoke();
}

// Records a completed step. Without a player it logs an error and UploadFinished is not raised;
// otherwise the event tells whether the step was recorded.
void ChallengeManager::SendUpdateUserChallengeProgress(int step, int stars) {
    V2MatchView* gm = mGameManager.Get();
    WebApiConnection* web = gm ? gm->Web() : nullptr;
    auto user = web && web->PlayerData ? web->PlayerData->UserData : nullptr;
    if (!web || !user || !mChallengeGame) {
        Logger::LogError("ChallengeManager: no player to record the step for");
        return;
    }
    const auto set = static_cast<ChallengeItemType>(mChallengeGame->Step ? mChallengeGame->Step->ChallengeIndex : 0);
    const auto upload = UI::ChallengeProgressBook::BuildUpload(set, step, stars, user->UserId, HashString);
    const std::string route = UI::ChallengeProgressBook::UploadRoute;
    // Offline, the step is entered in the player's data at once and the upload goes along with the
    // queued requests, so the event reports true without waiting for a server.
    if (WebApiConnection::IsOfflineModeEnabled) {
        UI::ChallengeProgressBook::RecordOffline(*user, web->HttpRequestManager.QueuedChallengeRequests, upload,
                                                 web->ApiHost + route);
        UploadFinished.Invoke(true);
        return;
    }
    // The reply may arrive when the manager is gone. The progress entry and the rewards do not
    // need it and still go ahead; only UploadFinished is left out. The progress is entered only
    // after a Success reply, so a refused upload leaves the player's data unchanged.
    const Ref<ChallengeManager> self(this);
    web->PostData(route, Json::Write(upload), [self, web, user, set, step, stars](const ResponseResult& reply) {
        const bool ok = reply.Status == QuendraService::ResponseCode::Success;
        if (ok) {
            UI::ChallengeProgressBook::RecordAccepted(*user, set, step, stars);
            if (auto rewards = Json::Read<QuendraService::ChallengeCompleteResponse>(reply.Data);
                rewards.Ok() && rewards.Value().ItemDetailData)
                ShowChallengeRewards(web, *rewards.Value().ItemDetailData);
        }
        if (ChallengeManager* m = self.Get()) m->UploadFinished.Invoke(ok);
    });
}

// Missing player or step data counts as not completed, and StartCurrentStep then asks for a
// ticket.
bool ChallengeManager::IsStepCompleted(int stepIndex) const {
    const V2MatchView* gm = mGameManager.Get();
    const WebApiConnection* web = gm ? gm->Web() : nullptr;
    if (!web || !web->PlayerData || !web->PlayerData->UserData || !mChallengeGame || !mChallengeGame->Step)
        return false;
    return UI::ChallengeProgressBook::IsStepCompleted(
        *web->PlayerData->UserData, static_cast<ChallengeItemType>(mChallengeGame->Step->ChallengeIndex), stepIndex);
}

// Starts the clock on the rules already built; StartCurrentStep is the path that builds new ones
// and restarts the states.
void ChallengeManager::PlayClicked() {
    V2MatchView* gm = mGameManager.Get();
    if (IngameUIManager* ui = gm ? gm->Interface().Get() : nullptr) ui->SetEnableMouseAim(true);
    SendStats();
    StartTimer();
}

void ChallengeManager::StartCurrentStep() {
    V2MatchView* gm = mGameManager.Get();
    if (!gm || !mChallengeGame) return;
    if (IngameUIManager* ui = gm->Interface().Get()) ui->SetEnableMouseAim(true);
    // Replaying a completed step sends no ticket request.
    if (!IsStepCompleted(mChallengeGame->LastPlayedStepIndex))
        if (WebApiConnection* web = gm->Web()) web->SendConsumeTicketRequest();
    // The old timer stops before the rules are replaced, so it cannot tick the new step. The rules
    // must be ready before state 0 starts, because the play state lays out the balls and enables
    // the cue by them.
    StopTimer();
    BuildRules();
    gm->States()->StartState(0);
    gm->States()->StartGlobalStates();
    SendStats();
    StartTimer();
}

// Only moves the index and announces it; the finished step's rules stay until StartCurrentStep
// builds new ones. Data taken by JoinMatch is the same object the player data holds, so the index
// moves there too.
void ChallengeManager::NextStep() {
    if (!mChallengeGame || !mChallengeGame->HasNextStep()) return;
    ++mChallengeGame->LastPlayedStepIndex;
    StepOpened.Invoke(mChallengeGame->LastPlayedStepIndex);
}

// A time below zero is sent as 0; shots and score go out as the rules give them.
void ChallengeManager::SendStats() {
    if (mRules) StatsChanged.Invoke(std::max(mRules->TimeLeft(), 0), mRules->ShotsLeft(), mRules->CurrentScore());
}

// Stopping a running timer first keeps a second from being counted twice. A step that is already
// decided gets no timer.
void ChallengeManager::StartTimer() {
    StopTimer();
    if (mRules && mRules->Outcome() == ChallengeStepOutcome::Playing) mTimer = StartCoroutine(TimerRoutine());
}

void ChallengeManager::StopTimer() {
    if (mTimer.IsRunning()) StopCoroutine(mTimer);
    mTimer = {};
}

// The first tick comes a full second after the start. The stats go out before the outcome is
// announced, so listeners have the final time when the step ends.
Routine ChallengeManager::TimerRoutine() {
    for (;;) {
        co_await Wait::Seconds(1.0f);
        // The rules may have been dropped during the wait, as BuildRules does when it finds no
        // step.
        if (!mRules) co_return;
        mRules->TimerTick();
        SendStats();
        AfterEvent();
        if (mRules->Outcome() != ChallengeStepOutcome::Playing) co_return;
    }
}

// --- States ---

void ChallengeStartState::Enter() {
    // The balls stay hidden from here until the play state's first UpdateStepState shows those the
    // step names.
    V2PracticeState::Enter();
    if (ChallengeManager* m = mManager.Get()) m->HideBalls();
    mStateManager->TurnSync.Request();
    DisableCue();
}

void ChallengeStartState::Proceed() {
    V2PracticeState::Proceed();
    mStateManager->ChangeState(static_cast<int>(StateType::Play));
}

void ChallengePlayState::Enter() {
    V2PracticeState::Enter();
    ChallengeManager* m = mManager.Get();
    if (!m) return;
    m->UpdateStepState();
    // The rules have just judged the last shot, so an entry that decides the step leaves the cue
    // disabled.
    if (m->Rules() && m->Rules()->Outcome() == UI::ChallengeStepOutcome::Playing) EnableCueForThisPlayer();
}

void ChallengePlayState::Proceed() {
    V2PracticeState::Proceed();
    // The play state names itself as its successor, so the checks in Enter also serve the
    // following shot.
    mStateManager->ChangeState(static_cast<int>(StateType::Play));
}

// An object that is not a ball, or a manager without rules, restricts nothing and gives true.
bool ChallengeManager::CanHitBall(GameObject* ball) const {
    const V2Ball* body = ball ? ball->GetComponent<V2Ball>() : nullptr;
    if (!body || !mRules) return true;
    return mRules->CanHitBall(body->ID);
}

} // namespace Quendra
