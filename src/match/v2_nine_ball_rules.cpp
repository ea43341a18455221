/*
 * Runs nine-ball turns on the live table. BeginTurn opens a new verdict, the table handlers turn
 * ball objects into numbers for OnEvent, which feeds the judge, and EndTurn closes the verdict and
 * acts on it. mBallsOnTable carries over from turn to turn, while mVerdict is rebuilt by each
 * BeginTurn. The same state can be written out as a record and loaded back from one.
 */
#include "match/v2_nine_ball_rules.h"

#include "frame/log/logger.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "records/realtime/sync_turn_data.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_rules_support.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"
#include "platform/engine/game_object.h"
#include "platform/engine/wait.h"
#include "platform/physics/rigidbody.h"
#include "records/realtime/nine_ball_rule_data.h"
#include "table/synchronized_render_object.h"
#include "table/v2_ball.h"
#include "table/v2_ball_indicator.h"
#include "table/v2_pool_ball.h"

#include <algorithm>

namespace Quendra {

using PGR = QuendraNetwork::PlayerGameResultType;
using Kind = V2ShotEventKind;

namespace {
constexpr int kNine = 9;
// Both the balls of a new match and, by its size, the longest list a record may hold.
const std::vector<int> kFullRack{1, 2, 3, 4, 5, 6, 7, 8, 9};

// Gives -1 for a null object or one that is no pool ball, which the handlers below drop with their
// n > 0 test.
int NumberOf(const GameObject* ball) {
    const V2PoolBall* pool = ball ? ball->GetComponent<V2PoolBall>() : nullptr;
    return pool ? pool->BallNumber : -1;
}

// Numbers 1..9, each once, at most nine of them.
bool ValidBallList(const std::vector<std::int32_t>& list, int lowest = 1) {
    if (list.size() > kFullRack.size()) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] < lowest || list[i] > kNine) return false;
        // Searches only the entries before i, so a repeat is caught at its second place: {3, 5, 3}
        // fails at i = 2.
        if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i), list[i]) !=
            list.begin() + static_cast<std::ptrdiff_t>(i))
            return false;
    }
    return true;
}
} // namespace

// The verdict is opened here too, so CanHitBall already answers before the first turn, with ball 1
// as the lowest. The 9 is looked up once, so the match's balls have to exist by now; otherwise an
// error is logged and the reference stays empty.
V2NineBallRules::V2NineBallRules(V2MatchView* gameManager) : mGameManager(gameManager), mBallsOnTable(kFullRack) {
    mVerdict = V2NineBallJudge::Begin(mBallsOnTable, false);
    mNineBall = Ref<V2PoolBall>(GetNineBall());
}

V2PoolBall* V2NineBallRules::PoolBallNumbered(int number) const {
    V2PoolBall* found = nullptr;
    if (mGameManager)
        for (const auto& b : mGameManager->Balls())
            if (V2PoolBall* pool = b ? b->GetComponent<V2PoolBall>() : nullptr; pool && pool->BallNumber == number)
                found = pool;
    return found;
}

V2PoolBall* V2NineBallRules::GetNineBall() const {
    V2PoolBall* nine = PoolBallNumbered(kNine);
    if (!nine) Logger::LogError("Can't find 9 Ball!");
    return nine;
}

// Sorts the member list itself, which is why this is not const; a loaded record may bring the
// balls in another order.
int V2NineBallRules::GetLowestBallNumber() {
    std::sort(mBallsOnTable.begin(), mBallsOnTable.end());
    return V2NineBallJudge::LowestOf(mBallsOnTable);
}

void V2NineBallRules::UpdateTurnData() { V2RulesSupport::ReadTurn(mGameManager, mCurrentPlayer, mOpponentPlayer); }

void V2NineBallRules::BeginTurn() {
    UpdateTurnData();
    // The break flag starts as false, so SetBreakShot has to come after this call to count for the
    // turn.
    mVerdict = V2NineBallJudge::Begin(mBallsOnTable, false);
    mIsTurnContinue = true;
    mPlayerGameResult = PGR::NoResult;
    EnableIndicator(GetLowestBallNumber());
}

bool V2NineBallRules::HasLostTurn() const {
    // A pot does not save the turn from a foul: the 3 down and then the cue ball still loses it.
    // The second part turns false only when the game is over and the turn has been closed.
    return (mVerdict.ShouldPassTurn || IsFaul()) && (!mIsGameOver || mIsTurnContinue);
}

bool V2NineBallRules::CanHitBall(GameObject* ball) const {
    const int n = NumberOf(ball);
    // LowestBallNumber is 0 for an empty list; n > 0 keeps a ball numbered 0 from matching it.
    return n > 0 && n == mVerdict.LowestBallNumber;
}

void V2NineBallRules::OnEvent(Kind kind, int number) {
    // Read before Apply, so the mission report gets the foul state from before this event.
    const bool foulBefore = IsFaul();
    V2NineBallJudge::Apply(mVerdict, {kind, number, -1});
    // Copied back after each event because the next BeginTurn starts from this list, not from the
    // verdict. Once the 1 is potted, the next turn's lowest ball is 2.
    mBallsOnTable = mVerdict.BallsOnTable;
    if (kind == Kind::CueBallHitBall) DisableIndicator();
    if (kind == Kind::BallPocketed)
        V2RulesSupport::ReportPocketMissions(mGameManager, QuendraService::GameType::NineBall,
                                             QuendraService::ObjectiveType::PocketBallsInNineBallOnlineGame,
                                             mVerdict.BallsPocketedThisTurn, foulBefore);
}

void V2NineBallRules::OnCueBallHit(GameObject* ball, GameObject*) {
    if (const int n = NumberOf(ball); n > 0) OnEvent(Kind::CueBallHitBall, n);
}
void V2NineBallRules::OnBallPocketed(GameObject* ball) {
    if (const int n = NumberOf(ball); n > 0) OnEvent(Kind::BallPocketed, n);
}
void V2NineBallRules::OnCueBallPocketed() { OnEvent(Kind::CueBallPocketed); }
void V2NineBallRules::OnBallJumpOffTable(GameObject* ball) {
    if (const int n = NumberOf(ball); n > 0) OnEvent(Kind::BallLeftTable, n);
}
void V2NineBallRules::OnCueBallJumpOffTable() { OnEvent(Kind::CueBallLeftTable); }
void V2NineBallRules::OnCueBallHitRails() { OnEvent(Kind::CueBallHitRail); }
void V2NineBallRules::OnBallHitRails(GameObject* ball) {
    if (const int n = NumberOf(ball); n > 0) OnEvent(Kind::BallHitRail, n);
}

void V2NineBallRules::EndTurn() {
    // Judging and its effects run once per turn: the flag is cleared below and set again by
    // BeginTurn or a loaded record.
    if (mIsTurnContinue) {
        V2NineBallJudge::Finish(mVerdict);
        if (mVerdict.RespotNine) {
            if (V2PoolBall* nine = mNineBall.Get()) nine->FindSuitableResetLocation();
        } else if (mVerdict.GameOver) {
            mIsGameOver = true;
            mPlayerGameResult = PGR::Win;
        }
        mIsTurnContinue = false;
        // Cleared only after Finish, which needs it to choose between the break and the ordinary
        // cushion rule.
        mVerdict.IsBreakShot = false;
        DisableIndicator();
    }
    // A potted 2 on a clean shot raises the event. A 9 that went out does not, as it leads to a
    // win or a respot instead.
    if (!mVerdict.NineBallOut && !IsFaul() && mVerdict.PocketOrJump && !mVerdict.ShouldPassTurn)
        OnScoreUpdated.Invoke();
}

void V2NineBallRules::SetPlayerResults(PGR result) {
    // Uses the players stored by the last UpdateTurnData, not a new look at whose turn it is.
    V2RulesSupport::SetPlayerResults(mCurrentPlayer.get(), mOpponentPlayer.get(), result);
}

void V2NineBallRules::BallsAreRestingNow() {
    if (!mGameManager) return;
    // Calls Respot on each pool ball, not just the 9; entries without a V2PoolBall are skipped.
    for (const auto& b : mGameManager->Balls())
        if (V2PoolBall* pool = b ? b->GetComponent<V2PoolBall>() : nullptr) pool->Respot();
}

void V2NineBallRules::EnableIndicator(int ballNumber) {
    if (IngameUIBase* ui = mGameManager ? mGameManager->UI() : nullptr) ui->EnableNineBallIndicator(ballNumber);
    V2PoolBall* pool = PoolBallNumbered(ballNumber);
    V2BallIndicator* indicator = mGameManager ? mGameManager->BallIndicator() : nullptr;
    // The UI above gets the number even when no such ball is found; only the marker needs the
    // ball. A non-null indicator also implies a game manager, so it is used unchecked below.
    if (!pool || !indicator) return;
    const V2Ball* ball = pool->GetComponent<V2Ball>();
    const SynchronizedRenderObject* rendered = ball ? ball->RenderedBall.Get() : nullptr;
    // The rendered ball's position is used as it stands, while the physics position must be scaled
    // up to match: 0.5 at a multiplier of 2 becomes 1.0.
    const Vector3 at = rendered ? rendered->GetTransform()->Position()
                                : pool->GetTransform()->Position() * mGameManager->RenderScaleMultiplier();
    indicator->EnableIndicator(at, mGameManager->RenderScaleMultiplier());
}

void V2NineBallRules::DisableIndicator() {
    if (V2BallIndicator* indicator = mGameManager ? mGameManager->BallIndicator() : nullptr)
        indicator->DisableIndicator();
    if (IngameUIBase* ui = mGameManager ? mGameManager->UI() : nullptr) ui->DisableNineBallIndicator();
}

void V2NineBallRules::StartLowestIndicator() {
    V2BallIndicator* indicator = mGameManager ? mGameManager->BallIndicator() : nullptr;
    if (!indicator) return;
    // The rules pointer is a parameter, not a capture: parameters are copied into the coroutine's
    // frame, while captures would die with the temporary lambda before the first resume. The rules
    // object must outlive the wait.
    indicator->StartCoroutine([](V2NineBallRules* rules) -> Routine {
        co_await Wait::NextFrame();
        co_await Wait::EndOfFrame();
        rules->EnableIndicator(rules->GetLowestBallNumber());
    }(this));
}

QuendraNetwork::NineBallRuleData V2NineBallRules::GetNineBallRuleData() const {
    const V2StateManager* states = mGameManager ? mGameManager->States() : nullptr;
    const V2NineBallVerdict& v = mVerdict;
    // Without a game manager the record still forms, with states 0 and no sync turn data.
    return QuendraNetwork::NineBallRuleData(
        mPlayerGameResult, {mBallsOnTable.begin(), mBallsOnTable.end()}, mIsTurnContinue, v.ShouldPassTurn,
        v.LowestBallNumber, v.FirstBallHitNumber, {v.RailedBalls.begin(), v.RailedBalls.end()}, v.CueBallRailed,
        v.Foul9, v.IsBreakShot, v.PocketOrJump, v.NineBallOut, {v.PocketedBalls.begin(), v.PocketedBalls.end()},
        states ? states->CurrentState() : 0, states ? states->PreviousState() : 0, false,
        mGameManager && mGameManager->IsPoolRepositionActive(),
        mGameManager ? std::optional(mGameManager->GetSyncTurnData()) : std::nullopt);
}

bool V2NineBallRules::UpdateNineBallRuleData(const QuendraNetwork::NineBallRuleData& r) {
    // All checks come before the first assignment, so a refused record changes nothing. Zero is
    // allowed for the lowest ball (empty list) and the first hit (no contact).
    const bool valid = EnumIsDefined(r.PlayerGameResult) && EnumIsDefined(r.FaulType) &&
                       ValidBallList(r.BallsOnTable) && ValidBallList(r.RailedBalls) &&
                       ValidBallList(r.PocketedBalls) && r.LowestBallNumber >= 0 && r.LowestBallNumber <= kNine &&
                       r.FirstBallHitNumber >= 0 && r.FirstBallHitNumber <= kNine;
    if (!valid) {
        Logger::LogError("UpdateNineBallRuleData: a ball number, list or value is out of range; record dropped");
        return false;
    }
    mPlayerGameResult = r.PlayerGameResult;
    mBallsOnTable.assign(r.BallsOnTable.begin(), r.BallsOnTable.end());
    mIsTurnContinue = r.IsTurnContinue;
    V2NineBallVerdict& v = mVerdict;
    // Both lists must agree, because OnEvent copies the verdict's list back over mBallsOnTable.
    v.BallsOnTable = mBallsOnTable;
    v.ShouldPassTurn = r.ShouldPassTurn;
    v.LowestBallNumber = r.LowestBallNumber;
    v.FirstBallHitNumber = r.FirstBallHitNumber;
    v.RailedBalls.assign(r.RailedBalls.begin(), r.RailedBalls.end());
    v.CueBallRailed = r.CueBallRailed;
    // One record value fills all three foul fields: IsFaul reads Foul9, while the judge's Finish
    // reads Foul.
    v.Foul9 = r.FaulType;
    v.Foul = r.FaulType != Foul::NoFoul;
    v.FoulType = static_cast<int>(r.FaulType);
    v.IsBreakShot = r.IsBreakShot;
    v.PocketOrJump = r.PocketOrJump;
    v.NineBallOut = r.NineBallOut;
    v.PocketedBalls.assign(r.PocketedBalls.begin(), r.PocketedBalls.end());
    return true;
}

} // namespace Quendra
