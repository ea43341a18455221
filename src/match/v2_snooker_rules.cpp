/*
 * Runs a snooker turn by feeding table events to V2SnookerJudge and carrying out its verdict on
 * the players and balls. BeginTurn reads the two players, copies the balls into mFrame and opens a
 * fresh mVerdict. The hit, pot and off-table handlers then go through OnEvent, which updates that
 * verdict, and EndTurn closes it, writes the points, raises the events and puts balls back. The
 * queries read the same mVerdict, so their answers belong to the turn last begun.
 * GetSnookerRuleData and UpdateSnookerRuleData carry this state to and from a network record.
 */
#include "match/v2_snooker_rules.h"

#include "frame/log/logger.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "records/realtime/sync_turn_data.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_rules_support.h"
#include "match/v2_snooker_reposition.h"
#include "match/v2_state_manager.h"
#include "platform/engine/game_object.h"
#include "records/realtime/snooker_rule_data.h"
#include "realtime/v2_multi_session_client.h"
#include "table/v2_ball.h"
#include "table/v2_snooker_ball.h"

#include <algorithm>

namespace Quendra {

using PGR = QuendraNetwork::PlayerGameResultType;
using Kind = V2ShotEventKind;

// Collects the balls that have a V2SnookerBall component; other entries of the match's ball list
// are left out. The list is filled only here, so a ball added to the match later is unknown to
// these rules.
V2SnookerRules::V2SnookerRules(V2MatchView* gameManager) : mGameManager(gameManager) {
    if (gameManager)
        for (const auto& b : gameManager->Balls())
            if (V2SnookerBall* ball = b ? b->GetComponent<V2SnookerBall>() : nullptr) mBalls.emplace_back(ball);
    RefreshBallViews();
    V2SnookerJudge::ToRedBallOn(mFrame);
}

// Searches by the ID of the ball's script. A ball whose script is gone cannot be found, so callers
// must expect null even for an id that once matched.
V2SnookerBall* V2SnookerRules::BallWithId(int id) const {
    for (const auto& b : mBalls)
        if (V2SnookerBall* ball = b.Get(); ball && ball->BallScript() && ball->BallScript()->ID == id) return ball;
    return nullptr;
}

// Rebuilds the judge's copy from the live balls. Balls without a script are skipped, so positions
// in mFrame.Balls need not match those in mBalls; pair the two by Id, never by index.
void V2SnookerRules::RefreshBallViews() {
    mFrame.Balls.clear();
    for (const auto& b : mBalls) {
        const V2SnookerBall* ball = b.Get();
        if (!ball || !ball->BallScript()) continue;
        mFrame.Balls.push_back({ball->BallScript()->ID, ball->BallType, ball->SnookerBallState() == BallState::OnTable,
                                ball->RespotRequest, ball->CanRespot});
    }
}

void V2SnookerRules::UpdateTurnData() { V2RulesSupport::ReadTurn(mGameManager, mCurrentPlayer, mOpponentPlayer); }

void V2SnookerRules::BeginTurn() {
    // The players must be read first: the verdict below starts from their current points, and a
    // stale pair would credit the wrong side.
    UpdateTurnData();
    mIsTurnContinue = true;
    SkipTurn = false;
    TimerRunout = false;
    RefreshBallViews();
    mVerdict = V2SnookerJudge::Begin(mCurrentPlayer ? mCurrentPlayer->Points : 0,
                                     mOpponentPlayer ? mOpponentPlayer->Points : 0);
    if (CanPlayerConcede() && mGameManager) mGameManager->Turns().GetEnableConcede();
}

// A finished frame hands no turn over: with mIsGameOver set and mIsTurnContinue cleared the answer
// is false, even when the verdict holds a foul.
bool V2SnookerRules::HasLostTurn() const {
    if (!mVerdict.ShouldPassTurn && !IsFaul()) return false;
    return !(mIsGameOver && !mIsTurnContinue);
}

bool V2SnookerRules::IsFaul() const { return mVerdict.SnookyFoul.Foul != QuendraNetwork::SnookerFoulType::NoFoul; }

void V2SnookerRules::SetBreakShot(bool) { Logger::LogWarning("0 Not used in Snooker", Logger::LogLevel::Debug_5); }

// Snooker does not report its foul through this number; callers read IsFaul and SnookyFoul
// instead.
int V2SnookerRules::GetFoulType() const {
    Logger::Log("1 Not used in Snooker", Logger::LogLevel::Debug_5);
    return 0;
}

void V2SnookerRules::ResetTable() { Logger::Log("2 Not used in Snooker", Logger::LogLevel::Debug_5); }

// Asks the judge whether this kind of ball is on at present. A null object, or one without a
// snooker ball component, may not be hit.
bool V2SnookerRules::CanHitBall(GameObject* ball) const {
    const V2SnookerBall* snooker = ball ? ball->GetComponent<V2SnookerBall>() : nullptr;
    return snooker && V2SnookerJudge::IsOn(mFrame, snooker->BallType);
}

void V2SnookerRules::OnEvent(Kind kind, const GameObject* ball) {
    // Read before Apply, which may turn this very pot into a foul; the mission report gets the
    // state from before the pot together with the pot count from after it.
    const bool foulBefore = IsFaul();
    V2SnookerJudge::Apply(mVerdict, mFrame, {kind, V2RulesSupport::BallIdOf(ball), -1});
    if (kind == Kind::BallPocketed)
        V2RulesSupport::ReportPocketMissions(mGameManager, QuendraService::GameType::Snooker,
                                             QuendraService::ObjectiveType::PocketBallsInSnookerOnlineGame,
                                             mVerdict.BallsPocketedThisTurn, foulBefore);
}

void V2SnookerRules::OnCueBallHit(GameObject* ball, GameObject*) { OnEvent(Kind::CueBallHitBall, ball); }
void V2SnookerRules::OnBallPocketed(GameObject* ball) { OnEvent(Kind::BallPocketed, ball); }
void V2SnookerRules::OnCueBallPocketed() { OnEvent(Kind::CueBallPocketed, nullptr); }
void V2SnookerRules::OnBallJumpOffTable(GameObject* ball) { OnEvent(Kind::BallLeftTable, ball); }
void V2SnookerRules::OnCueBallJumpOffTable() { OnEvent(Kind::CueBallLeftTable, nullptr); }

// Closes the verdict and carries it out. The score event comes before the turn event, so a
// listener adds a pot to the break before a passed turn clears it.
void V2SnookerRules::EndTurn() {
    // A skip outranks a run-out when both flags are set; with neither, the turn ends as a played
    // shot.
    const V2SnookerTurnEnd end = SkipTurn      ? V2SnookerTurnEnd::Skip
                                 : TimerRunout ? V2SnookerTurnEnd::TimeUp
                                               : V2SnookerTurnEnd::Shot;
    V2SnookerJudge::Finish(mVerdict, mFrame, end);
    // Points are written before any event is raised, because the listeners read the new totals
    // straight from the players.
    if (mCurrentPlayer) mCurrentPlayer->Points = mVerdict.ShooterPoints;
    if (mOpponentPlayer) mOpponentPlayer->Points = mVerdict.OpponentPoints;
    // A foul reports its penalty with no ball; otherwise a score of at least 1 reports the last
    // potted ball. A turn without foul or score raises no score event.
    if (IsFaul()) OnScoreUpdated.Invoke(nullptr, mVerdict.Penalty);
    else if (mVerdict.Point >= 1) OnScoreUpdated.Invoke(LastSpottedBall(), mVerdict.Point);
    // The judge's flag changes reach the balls: which colours stay down, which go back.
    for (const V2SnookerBallView& view : mFrame.Balls)
        if (V2SnookerBall* ball = BallWithId(view.Id)) ball->CanRespot = view.CanRespot;
    // Runs after the CanRespot flags have been copied back, so each ball already holds the judge's
    // decision when it is repositioned.
    for (int id : mVerdict.Respotted)
        if (V2SnookerBall* ball = BallWithId(id)) ball->RepositionBall();
    if (!mVerdict.TurnKept) OnTurnPassed.Invoke();
    mIsGameOver = mVerdict.GameOver;
    // The request flags last for one EndTurn. Left set, they would make the next shot end as a
    // skip or a run-out.
    SkipTurn = false;
    // IsGameOver needs this cleared as well as mIsGameOver set, so the end of the frame shows only
    // once EndTurn has run and not during a turn.
    mIsTurnContinue = false;
    TimerRunout = false;
}

// Judged from the side of mCurrentPlayer, the player on turn when UpdateTurnData last ran.
void V2SnookerRules::EndGame() {
    const int own = mCurrentPlayer ? mCurrentPlayer->Points : 0, other = mOpponentPlayer ? mOpponentPlayer->Points : 0;
    SetPlayerResults(own > other ? PGR::Win : PGR::Lost);
}

void V2SnookerRules::SetPlayerResults(PGR result) {
    V2RulesSupport::SetPlayerResults(mCurrentPlayer.get(), mOpponentPlayer.get(), result);
}

void V2SnookerRules::BallsAreRestingNow() {
    for (const auto& b : mBalls)
        if (V2SnookerBall* ball = b.Get()) ball->Respot();
}

// Compares the scores of the two seats with the reds still on the table and leaves the decision to
// the judge. Without a match, its players or either seat, conceding is refused.
bool V2SnookerRules::CanPlayerConcede() const {
    if (!mGameManager || !mGameManager->Players()) return false;
    // At a shared device the seat at the table is the one that may give up.
    const V2PlayerManager& players = *mGameManager->Players();
    const bool shared = mGameManager->Is(V2MatchKind::Hotseat);
    const auto me = shared ? players.CurrentPlayer() : players.ThisPlayer();
    const auto other = shared ? players.OpponentPlayer() : players.OtherPlayer();
    if (!me || !other) return false;
    // Reds are counted on the live balls, because mFrame is refilled only at set points such as
    // BeginTurn and may lag behind the table.
    const auto reds = std::count_if(mBalls.begin(), mBalls.end(), [](const Ref<V2SnookerBall>& b) {
        return b && b->BallType == SnookerBallType::Red && b->IsOnTable();
    });
    return V2SnookerJudge::CanConcede(me->Points, other->Points, static_cast<int>(reds));
}

namespace {
QuendraNetwork::SnookerBallData DataOf(const V2SnookerBall& ball) {
    return {ball.BallScript() ? ball.BallScript()->ID : 0, ball.SnookerBallState(), ball.RespotRequest};
}
} // namespace

bool V2SnookerRules::Placing() const {
    const V2SnookerReposition* rep = mGameManager ? mGameManager->SnookerReposition() : nullptr;
    return rep && rep->IsActive();
}

// Packs verdict, frame and ball states into one record. The constructor takes its values by
// position, so a new field must go into the same place here and in the record.
QuendraNetwork::SnookerRuleData V2SnookerRules::GetSnookerRuleData() const {
    std::vector<QuendraNetwork::SnookerBallData> balls, respot;
    for (const auto& b : mBalls)
        if (const V2SnookerBall* ball = b.Get()) balls.push_back(DataOf(*ball));
    // The judge keeps candidates as ids; each is looked up again, and one that no longer has a
    // ball is left out.
    for (int id : mVerdict.RespotCandidates)
        if (const V2SnookerBall* ball = BallWithId(id)) respot.push_back(DataOf(*ball));
    std::vector<QuendraNetwork::SnookerBallType> on;
    // Cast by number, here and in the opposite direction when a record is applied, so the two
    // enums must keep equal numbering.
    for (SnookerBallType t : mFrame.BallOnTypes) on.push_back(static_cast<QuendraNetwork::SnookerBallType>(t));
    const V2StateManager* states = mGameManager ? mGameManager->States() : nullptr;
    const V2SnookerVerdict& v = mVerdict;
    return QuendraNetwork::SnookerRuleData(
        mIsTurnContinue, v.ShouldPassTurn, static_cast<QuendraNetwork::SnookerBallType>(v.FirstBallType),
        std::move(balls), std::move(respot), mFrame.ColoredTurn, mFrame.OneMoreTimeAllColors, v.HasRespot,
        mFrame.LastBall, v.SnookyFoul.Foul, v.SnookyFoul.Penalty, v.Point, v.Penalty, std::move(on), CanSkipTurn,
        SkipTurn, TimerRunout, v.BreakFoul, states ? states->CurrentState() : 0, states ? states->PreviousState() : 0,
        states && states->TurnSync.IsSnapshotSent(), Placing(),
        mGameManager ? std::optional(mGameManager->GetSyncTurnData()) : std::nullopt);
}

// Checks the whole record before writing anything, so a rejected one leaves rules and balls as
// they were. An accepted one replaces turn flags, verdict and frame first, then the balls, and
// refreshes the judge's copy last.
bool V2SnookerRules::UpdateSnookerRuleData(const QuendraNetwork::SnookerRuleData& r) {
    // The highest score a turn can make: fifteen reds in one shot, or the black's penalty.
    constexpr int kMaxTurnPoints = 147;
    // Accepts a list no longer than the table's own, in which every id has a ball and every state
    // is a defined value. The apply step below relies on this and uses the looked-up ball without
    // a null check.
    const auto knownBalls = [this](const std::vector<QuendraNetwork::SnookerBallData>& list) {
        if (list.size() > mBalls.size()) return false;
        return std::all_of(list.begin(), list.end(), [this](const QuendraNetwork::SnookerBallData& d) {
            return BallWithId(d.BallId) && EnumIsDefined(d.SnookerBallState);
        });
    };
    // Seven is the number of ball kinds, red and the six colours; None is refused because it is no
    // ball that could be on.
    const bool kindsValid =
        r.BallOnTypes.size() <= 7 && std::all_of(r.BallOnTypes.begin(), r.BallOnTypes.end(), [](auto t) {
            return EnumIsDefined(t) && t != QuendraNetwork::SnookerBallType::None;
        });
    const bool valid = EnumIsDefined(r.FirstBallType) && EnumIsDefined(r.SnookyFoul.Foul) &&
                       EnumIsDefined(r.SnookyFoul.Penalty) && r.Point >= 0 && r.Point <= kMaxTurnPoints &&
                       r.Penalty >= 0 && r.Penalty <= 7 && kindsValid && knownBalls(r.Balls) &&
                       knownBalls(r.RespotBalls);
    if (!valid) {
        Logger::LogError("UpdateSnookerRuleData: a ball id, kind, score or list is out of range; record dropped");
        return false;
    }
    mIsTurnContinue = r.IsTurnContinue;
    V2SnookerVerdict& v = mVerdict;
    v.ShouldPassTurn = r.ShouldPassTurn;
    v.FirstBallType = static_cast<SnookerBallType>(r.FirstBallType);
    mFrame.ColoredTurn = r.ColoredTurn;
    mFrame.OneMoreTimeAllColors = r.OneMoreTimeAllColors;
    v.HasRespot = r.HasRespot;
    mFrame.LastBall = r.LastBall;
    v.SnookyFoul = r.SnookyFoul;
    // Foul and FoulType are not taken from fields of their own but derived from SnookyFoul, so the
    // three cannot disagree.
    v.Foul = r.SnookyFoul.Foul != QuendraNetwork::SnookerFoulType::NoFoul;
    v.FoulType = static_cast<int>(r.SnookyFoul.Foul);
    v.Point = r.Point;
    v.Penalty = r.Penalty;
    CanSkipTurn = r.CanSkipTurn;
    SkipTurn = r.SkipTurn;
    TimerRunout = r.TimerRunout;
    v.BreakFoul = r.BreakFoul;
    mFrame.BallOnTypes.clear();
    for (auto t : r.BallOnTypes) mFrame.BallOnTypes.push_back(static_cast<SnookerBallType>(t));
    UpdateTurnData();
    // State and request flag are set before Respot, which is then called on a ball that already
    // holds the record's values.
    const auto apply = [this](const QuendraNetwork::SnookerBallData& d) {
        V2SnookerBall* ball = BallWithId(d.BallId);
        if (ball->BallScript()) ball->BallScript()->SetState(d.SnookerBallState);
        ball->RespotRequest = d.RespotRequest;
        ball->Respot();
    };
    for (const auto& d : r.Balls) apply(d);
    v.RespotCandidates.clear();
    // Applied after the full list, so for a ball named in both lists the values given here are the
    // ones that stay.
    for (const auto& d : r.RespotBalls) {
        apply(d);
        v.RespotCandidates.push_back(d.BallId);
    }
    // Must come last: the balls have just changed state and flags, and the judge would otherwise
    // go on with the old copy.
    RefreshBallViews();
    return true;
}

} // namespace Quendra
