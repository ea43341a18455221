/*
 * Runs the live carom rules by translating game callbacks into shot events and feeding them to
 * V2CaromJudge, which keeps the running state in mVerdict. BeginTurn starts a fresh verdict for
 * the player on turn, the contact callbacks extend it, and EndTurn finishes it, counts the point
 * and raises one of two events. The same state can be exported as a record and overwritten from
 * one, which is how it follows the game server.
 */
#include "match/v2_carom_rules.h"

#include "frame/log/logger.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "records/realtime/sync_turn_data.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_rules_support.h"
#include "match/v2_state_manager.h"
#include "platform/engine/game_object.h"
#include "records/realtime/carom_rule_data.h"
#include "table/v2_ball.h"
#include "table/v2_carom_ball.h"

namespace Quendra {

using QuendraNetwork::CaromBallType;
using QuendraNetwork::CaromFoul;
using PGR = QuendraNetwork::PlayerGameResultType;
using Kind = V2ShotEventKind;

V2CaromRules::V2CaromRules(V2MatchView* gameManager, bool isThreeCushion)
    : mGameManager(gameManager), mIsThreeCushion(isThreeCushion) {
    // Neither cue ball is known yet; BeginTurn replaces this verdict once it has read the players.
    mVerdict = V2CaromJudge::Begin(CaromBallType::None, CaromBallType::None, isThreeCushion, false);
}

CaromBallType V2CaromRules::TypeOf(const GameObject* ball) {
    const V2CaromBall* carom = ball ? ball->GetComponent<V2CaromBall>() : nullptr;
    return carom ? carom->BallType : CaromBallType::None;
}

int V2CaromRules::SetScore() const {
    return mGameManager && mGameManager->Players() ? mGameManager->Players()->SetScore : 0;
}

void V2CaromRules::UpdateTurnData() { V2RulesSupport::ReadTurn(mGameManager, mCurrentPlayer, mOpponentPlayer); }

void V2CaromRules::BeginTurn() {
    UpdateTurnData();
    // Begin resets the whole verdict, so the break flag is saved first and handed back. EndTurn is
    // what clears it; a caller that wants a break sets it after BeginTurn.
    const bool isBreak = mVerdict.IsBreakShot;
    mVerdict = V2CaromJudge::Begin(mCurrentPlayer ? mCurrentPlayer->CaromBall : CaromBallType::None,
                                   mOpponentPlayer ? mOpponentPlayer->CaromBall : CaromBallType::None, mIsThreeCushion,
                                   isBreak);
    mIsTurnContinue = true;
}

bool V2CaromRules::HasLostTurn() const {
    // A new verdict has ShouldPassTurn set, so a turn without a shot counts as lost. A point
    // clears it, but a foul in the same shot still loses the turn. Once the game is over and the
    // turn has ended, the answer is false even after a miss.
    if (!mVerdict.ShouldPassTurn && !IsFaul()) return false;
    return !(mIsGameOver && !mIsTurnContinue);
}

bool V2CaromRules::CanHitBall(GameObject* ball) const {
    return !mVerdict.IsBreakShot || TypeOf(ball) == CaromBallType::Red;
}

void V2CaromRules::OnCueBallHit(GameObject* ball, GameObject* cueBall) {
    // The struck ball goes in as Ball and the striking one as Other; the judge drops the contact
    // unless Other is the shooter's ball.
    V2CaromJudge::Apply(mVerdict,
                        {Kind::CueBallHitBall, static_cast<int>(TypeOf(ball)), static_cast<int>(TypeOf(cueBall))});
}

void V2CaromRules::OnBallPocketed(GameObject*) { Logger::Log("2 Not used in Carom", Logger::LogLevel::Debug_5); }
void V2CaromRules::OnCueBallPocketed() { Logger::Log("3 Not used in Carom", Logger::LogLevel::Debug_5); }
void V2CaromRules::ResetTable() { Logger::LogWarning("0 Not used in Carom", Logger::LogLevel::Debug_5); }

void V2CaromRules::OnBallJumpOffTable(GameObject* ball) {
    // The judge fouls the shot whichever ball left, without reading the ids; the -1 only fills a
    // field that has no meaning for this event.
    V2CaromJudge::Apply(mVerdict, {Kind::BallLeftTable, static_cast<int>(TypeOf(ball)), -1});
}
void V2CaromRules::OnCueBallJumpOffTable() { V2CaromJudge::Apply(mVerdict, {Kind::CueBallLeftTable, -1, -1}); }

void V2CaromRules::OnBallHitRails(GameObject* ball) {
    V2CaromJudge::Apply(mVerdict, {Kind::BallHitRail, static_cast<int>(TypeOf(ball)), -1});
}

void V2CaromRules::EndTurn() {
    // Finish has to run before PointMade is read, as Apply never sets it.
    V2CaromJudge::Finish(mVerdict);
    if (mVerdict.PointMade && mCurrentPlayer) {
        // The point is added before the event is raised, so listeners read the new total. A scored
        // shot spoiled by a foul takes the other branch and counts as a passed turn.
        ++mCurrentPlayer->Points;
        OnScoreUpdated.Invoke();
    } else {
        OnTurnPassed.Invoke();
    }
    // With an end score of 10, a player on 9 who scores reaches 10 and the game is over.
    // IsGameOver reports it only after the next line has ended the turn.
    if (mCurrentPlayer && mCurrentPlayer->Points >= SetScore()) mIsGameOver = true;
    mIsTurnContinue = false;
    mVerdict.IsBreakShot = false;
}

void V2CaromRules::EndGame() {
    // The result is judged on the points of mCurrentPlayer, the one read at the start of the turn;
    // without a current player it is Lost.
    SetPlayerResults(mCurrentPlayer && mCurrentPlayer->Points >= SetScore() ? PGR::Win : PGR::Lost);
}

void V2CaromRules::SetPlayerResults(PGR result) {
    V2RulesSupport::SetPlayerResults(mCurrentPlayer.get(), mOpponentPlayer.get(), result);
}

QuendraNetwork::CaromRuleData V2CaromRules::GetCaromRuleData() const {
    const V2StateManager* states = mGameManager ? mGameManager->States() : nullptr;
    const V2CaromVerdict& v = mVerdict;
    return QuendraNetwork::CaromRuleData(mIsTurnContinue, v.FoulCarom, v.ShouldPassTurn, v.HitRedBall,
                                         v.HitOpponentCueBall, v.Scored, mIsThreeCushion, v.IsBreakShot, v.RailHits,
                                         v.InningEnd, v.CurrentCueBall, v.OpponentCueBall,
                                         states ? states->CurrentState() : 0, states ? states->PreviousState() : 0,
                                         states && states->TurnSync.IsSnapshotSent(),
                                         mGameManager ? std::optional(mGameManager->GetSyncTurnData()) : std::nullopt);
}

bool V2CaromRules::UpdateCaromRuleData(const QuendraNetwork::CaromRuleData& r) {
    // A shot touches a cushion a few dozen times at most; more is a corrupt count.
    constexpr int kMaxRailHits = 1000;
    // Everything is checked before the first field is written, so a rejected record leaves the
    // running state as it was.
    const bool valid = EnumIsDefined(r.FaulType) && EnumIsDefined(r.CurrentCueBall) &&
                       EnumIsDefined(r.OpponentCueBall) && r.RailHits >= 0 && r.RailHits <= kMaxRailHits;
    if (!valid) {
        Logger::LogError("UpdateCaromRuleData: a ball, foul or cushion count is out of range; record dropped");
        return false;
    }
    mIsTurnContinue = r.IsTurnContinue;
    V2CaromVerdict& v = mVerdict;
    // The record carries one foul value, from which all three foul fields are rebuilt; IsFaul
    // reads FoulCarom while Finish reads Foul, so they must agree.
    v.FoulCarom = r.FaulType;
    v.Foul = r.FaulType != CaromFoul::NoFoul;
    v.FoulType = static_cast<int>(r.FaulType);
    v.ShouldPassTurn = r.ShouldPassTurn;
    v.HitRedBall = r.HitRedBall;
    v.HitOpponentCueBall = r.HitOpponentCueBall;
    v.Scored = r.Scored;
    // Both copies change together because BeginTurn builds the next verdict from mIsThreeCushion,
    // not from the old verdict.
    mIsThreeCushion = v.IsThreeCushion = r.IsThreeCushion;
    v.IsBreakShot = r.IsBreakShot;
    v.RailHits = r.RailHits;
    v.InningEnd = r.InningEnd;
    v.CurrentCueBall = r.CurrentCueBall;
    v.OpponentCueBall = r.OpponentCueBall;
    return true;
}

} // namespace Quendra
