/*
 * Feeds table contacts to the judge as numbered events and carries its answers to the seats, the
 * interface and the progress calls. A turn runs BeginTurn, then the event handlers while the balls
 * move, then EndTurn, which hands out new groups and raises OnScoreUpdated. The shooter's group
 * lives on the player seat; the judge holds a copy that FollowCurrentPlayer must refresh when the
 * seat or its group changes. The rack can also be written to a record and restored from one.
 */
#include "match/v2_eight_ball_rules.h"

#include <algorithm>
#include <string>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "records/realtime/sync_turn_data.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"
#include "platform/engine/game_object.h"
#include "platform/json/json_enum_entry.h"
#include "records/realtime/eight_ball_rule_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraNetwork::EightBallType;
using QuendraNetwork::PlayerGameResultType;
using PGR = QuendraNetwork::PlayerGameResultType;

namespace {
constexpr int kEight = 8;
} // namespace

V2EightBallRules::V2EightBallRules(V2MatchView* gameManager) : mGameManager(gameManager) {}

V2PlayerManager* V2EightBallRules::Players() const { return mGameManager ? mGameManager->Players() : nullptr; }

bool V2EightBallRules::IsThisPlayersTurn() const { return Players() && Players()->IsItMyTurn(); }

// Copies the seat's group into the judge, which does not look at seats itself. Without a current
// player the group is None, the same as an open table.
void V2EightBallRules::FollowCurrentPlayer() {
    mJudge.SetShooterGroup(mCurrentPlayer ? mCurrentPlayer->PocketedBallType : EightBallType::None);
}

// The seats are read first so that the judge has the new shooter's group when its own BeginTurn
// decides whether the 8 is on.
void V2EightBallRules::BeginTurn() {
    UpdateTurnData();
    mBallsPocketedThisTurn = 0;
    mJudge.BeginTurn();
}

// The verdict's groups go to the seats fetched by the last UpdateTurnData. They are written before
// OnScoreUpdated, so its listeners already see them.
void V2EightBallRules::EndTurn() {
    const V2EightBallVerdict verdict = mJudge.EndTurn();
    if (verdict.GroupsDecided) DetermineBallTypes(verdict.ShooterGroup, verdict.OpponentGroup);
    if (verdict.Scored) OnScoreUpdated.Invoke();
}

void V2EightBallRules::CheckCanHitBall8() {
    FollowCurrentPlayer();
    mJudge.CheckCanHitBall8();
}

bool V2EightBallRules::HasLostTurn() const { return mJudge.HasLostTurn(); }

// A win on a fouled shot becomes a loss before anything is stored, so the judge and the seats get
// the same settled value.
void V2EightBallRules::EndGame() {
    PGR result = PlayerGameResult();
    if (result == PGR::Win && IsFaul()) result = PGR::Lost;
    SetPlayerGameResult(result);
    SetPlayerResults(result);
}

void V2EightBallRules::SetPlayerGameResult(PGR result) { mJudge.SetResult(result); }

// Takes the result from the current player's side and mirrors it for the opponent: Win here stores
// Lost there. Any other value is logged and stored unchanged on both seats.
void V2EightBallRules::SetPlayerResults(PGR result) {
    if (mCurrentPlayer) mCurrentPlayer->PlayerGameResult = result;
    PGR opponent = result;
    if (result == PGR::Win) opponent = PGR::Lost;
    else if (result == PGR::Lost) opponent = PGR::Win;
    else Logger::LogError("Both players have the same game result!");
    if (mOpponentPlayer) mOpponentPlayer->PlayerGameResult = opponent;
}

void V2EightBallRules::ResetTable() {
    mJudge.ResetTable();
    mLeftPlayerBalls.fill(0);
    mRightPlayerBalls.fill(0);
}

bool V2EightBallRules::CanHitBall(GameObject* ball) const { return CanHitBallNumber(BallNumberOf(ball)); }

bool V2EightBallRules::CanHitBallNumber(int number) const { return mJudge.CanHitBallNumber(number); }

void V2EightBallRules::TakeEvent(const V2ShotEvent& event) { mJudge.Apply(event); }

// BallNumberOf gives 0 for the cue ball and -1 for no usable ball; neither may reach the judge as
// a hit.
void V2EightBallRules::OnCueBallHit(GameObject* ball, GameObject*) {
    const int number = BallNumberOf(ball);
    if (number < 1) {
        Logger::LogError("Cue ball hit an unknown ball", Logger::LogLevel::Debug_5);
        return;
    }
    OnCueBallHitNumber(number);
}

void V2EightBallRules::OnCueBallHitNumber(int number) { TakeEvent({V2ShotEventKind::CueBallHitBall, number}); }

void V2EightBallRules::OnBallPocketed(GameObject* ball) {
    const int number = BallNumberOf(ball);
    if (number < 1) {
        Logger::LogError("Pocketed ball is not an object ball", Logger::LogLevel::Debug_5);
        return;
    }
    OnBallPocketedNumber(number);
}

// Numbers outside 1 to 15 are dropped before the judge or the counter sees them. The judge takes
// the event first because the reports read its pocketed list, foul and result.
void V2EightBallRules::OnBallPocketedNumber(int number) {
    const EightBallType type = BallTypeOf(number);
    if (type == EightBallType::None) return;
    TakeEvent({V2ShotEventKind::BallPocketed, number});
    // Only a ball of this player's own group, potted on their own turn, is reported. On an open
    // table the seat's None matches no ball that got this far.
    if (Players() && IsThisPlayersTurn() && number != kEight) {
        const auto me = Players()->ThisPlayer();
        if (me && me->PocketedBallType == type) ReportGroupBallProgress(number);
    }
    ++mBallsPocketedThisTurn;
    ReportMissionProgress();
}

// Counts the pocketed balls on this ball's side of the 8 and adds 464. With 2, 5, 8 and 11
// pocketed, ball 5 gives 466 and ball 11 gives 465. The caller has already ruled out the 8, which
// has no side.
void V2EightBallRules::ReportGroupBallProgress(int number) {
    const EightBallType type = BallTypeOf(number);
    const auto count = std::count_if(PocketedBalls().begin(), PocketedBalls().end(),
                                     [type](int n) { return type == EightBallType::Solids ? n < kEight : n > kEight; });
    mPocketedBallFunnelValue = 464 + static_cast<int>(count);
    const auto state = static_cast<QuendraService::PlayerState>(mPocketedBallFunnelValue);
    Logger::Log("SendPlayerState : " + std::string(EnumName(state)));
    if (mGameManager) mGameManager->Commands().SendPlayerState(state);
}

// Runs once for each pocketed ball. Nothing is posted for the match kinds listed, against an AI,
// on the opponent's turn, or once the turn has a foul or a lost result.
void V2EightBallRules::ReportMissionProgress() {
    V2MatchView* gm = mGameManager;
    if (!gm || !Players()) return;
    if (gm->Is(V2MatchKind::Tutorial) || gm->Is(V2MatchKind::Practice) || gm->Is(V2MatchKind::SoloChallenge) ||
        gm->Is(V2MatchKind::Hotseat) || gm->TypeOfMatch() == QuendraService::MatchType::Friendly)
        return;
    const auto other = Players()->OtherPlayer();
    if (other && other->Type == V2KorvelPlayer::PlayerControllerType::AI) return;
    if (!IsThisPlayersTurn() || IsFaul() || PlayerGameResult() == PGR::Lost) return;
    WebApiConnection* web = gm->Web();
    if (!web) return;
    using QuendraService::ObjectiveType;
    web->HandleObjectiveProgress(QuendraService::GameType::EightBall, ObjectiveType::PocketBallsInEightBallOnlineGame);
    web->HandleObjectiveProgress(QuendraService::GameType::EightBall, ObjectiveType::PocketBallsInOnlineGame);
    // The counter was raised before this call, so the second ball of a turn meets the test. It
    // counts both groups and the 8.
    if (mBallsPocketedThisTurn >= 2)
        web->HandleObjectiveProgress(QuendraService::GameType::EightBall,
                                     ObjectiveType::PocketTwoBallsAtTheSameTimeInOneTurnInOnlineGame);
}

void V2EightBallRules::OnCueBallPocketed() { TakeEvent({V2ShotEventKind::CueBallPocketed}); }

void V2EightBallRules::OnBallJumpOffTable(GameObject* ball) {
    const int number = BallNumberOf(ball);
    if (number < 1) {
        Logger::LogError("Ball off the table is not an object ball", Logger::LogLevel::Debug_5);
        return;
    }
    OnBallJumpOffTableNumber(number);
}

void V2EightBallRules::OnBallJumpOffTableNumber(int number) { TakeEvent({V2ShotEventKind::BallLeftTable, number}); }

void V2EightBallRules::OnCueBallJumpOffTable() { TakeEvent({V2ShotEventKind::CueBallLeftTable}); }

void V2EightBallRules::OnCueBallHitRails() { TakeEvent({V2ShotEventKind::CueBallHitRail}); }

void V2EightBallRules::OnBallHitRails(GameObject* ball) {
    const int number = BallNumberOf(ball);
    if (number >= 1) OnBallHitRailsNumber(number);
}

void V2EightBallRules::OnBallHitRailsNumber(int number) { TakeEvent({V2ShotEventKind::BallHitRail, number}); }

// The seats are written first because the judge's copy, the message and the interface all read
// them. The arguments go by shooter and opponent, while the interface shows this device's player,
// who may be either.
void V2EightBallRules::DetermineBallTypes(EightBallType shooter, EightBallType opponent) {
    if (mCurrentPlayer) mCurrentPlayer->PocketedBallType = shooter;
    if (mOpponentPlayer) mOpponentPlayer->PocketedBallType = opponent;
    FollowCurrentPlayer();
    DisplayMessageForBallTypes();
    IngameUIBase* ui = mGameManager ? mGameManager->UI() : nullptr;
    if (ui && Players()) ui->InitEightBallBed(Players()->ThisPlayer()->PocketedBallType);
}

void V2EightBallRules::DisplayMessageForBallTypes() {
    IngameUIBase* ui = mGameManager ? mGameManager->UI() : nullptr;
    if (!ui || !Players()) return;
    const std::string group = Players()->ThisPlayer()->GetBallTypeSingularString(false);
    ui->SetInfoMessage("", Localization::Format(Localization::Localize("ID_PotBalls"), {group}), 8.0f);
}

namespace {
// Picks the group's balls in table order, packed to the front with zeros behind. A table of 1, 9,
// 3, 8, 12 gives the stripes 9, 12, 0, 0, 0, 0, 0.
std::array<int, 7> GroupBalls(const std::vector<int>& onTable, EightBallType group) {
    std::array<int, 7> out{};
    std::size_t slot = 0;
    for (int n : onTable) {
        if (slot == out.size()) break;
        // None is tested on its own because BallTypeOf also answers None for numbers outside the
        // rack, which would otherwise match an open table.
        if (group != EightBallType::None && V2EightBallRules::BallTypeOf(n) == group) out[slot++] = n;
    }
    return out;
}
} // namespace

// Left is this device's player, whoever has the turn. The list is rebuilt from the rack on each
// call, replacing what a received record stored.
std::array<int, 7> V2EightBallRules::GetLeftPlayerBalls() {
    const EightBallType group = Players() ? Players()->ThisPlayer()->PocketedBallType : EightBallType::None;
    mLeftPlayerBalls = GroupBalls(BallsOnTable(), group);
    return mLeftPlayerBalls;
}

std::array<int, 7> V2EightBallRules::GetRightPlayerBalls() {
    const EightBallType group = Players() ? Players()->OtherPlayer()->PocketedBallType : EightBallType::None;
    mRightPlayerBalls = GroupBalls(BallsOnTable(), group);
    return mRightPlayerBalls;
}

// The record takes its values by position and several neighbours are plain flags, so a swapped
// pair would still compile. Without a match view the state numbers are 0.
QuendraNetwork::EightBallRuleData V2EightBallRules::GetEightBallRuleData() {
    const auto left = GetLeftPlayerBalls();
    const auto right = GetRightPlayerBalls();
    const V2StateManager* states = mGameManager ? mGameManager->States() : nullptr;
    const V2EightBallJudgeState& r = Rack();
    return QuendraNetwork::EightBallRuleData(
        r.PlayerGameResult, r.BallsOnTable, r.IsTurnContinue, r.FirstBallHitType, r.FaulType, r.IsBreakShot,
        r.ShouldPassTurn, std::vector<int>(left.begin(), left.end()), std::vector<int>(right.begin(), right.end()),
        r.BallTypesDetermined, r.BallsShouldBeDetermined, r.CurrentPlayerBallType, r.OpponentPlayerBallType,
        r.PocketOrJump, r.RailedBalls, r.CueBallRailed, r.CanHitBall8, r.EightballPocketedOnBreak, r.PocketedBalls,
        states ? states->CurrentState() : 0, states ? states->PreviousState() : 0,
        states && states->TurnSync.IsSnapshotSent(), mGameManager && mGameManager->IsPoolRepositionActive(),
        mGameManager ? mGameManager->GetSyncTurnData() : QuendraNetwork::SyncTurnData());
}

namespace {
// An empty list passes. Zero is allowed only for the padded seven-slot lists, where it means no
// ball.
bool BallNumbersValid(const std::vector<int>& list, bool allowZero) {
    return std::all_of(list.begin(), list.end(),
                       [allowZero](int n) { return (allowZero && n == 0) || (n >= 1 && n <= 15); });
}
} // namespace

// The checks come before the first write, so a dropped record leaves the rack, lists and seats as
// they were. The exact size of 7 also keeps the later copies within their arrays.
bool V2EightBallRules::UpdateEightBallRuleData(const QuendraNetwork::EightBallRuleData& r) {
    const bool valid = EnumIsDefined(r.PlayerGameResult) && EnumIsDefined(r.FirstBallHitType) &&
                       EnumIsDefined(r.FaulType) && EnumIsDefined(r.CurrentPlayerBallType) &&
                       EnumIsDefined(r.OpponentPlayerBallType) && r.BallsOnTable.size() <= 15 &&
                       r.LeftPlayerBalls.size() == 7 && r.RightPlayerBalls.size() == 7 && r.RailedBalls.size() <= 15 &&
                       r.PocketedBalls.size() <= 15 && BallNumbersValid(r.BallsOnTable, false) &&
                       BallNumbersValid(r.RailedBalls, false) && BallNumbersValid(r.PocketedBalls, false) &&
                       BallNumbersValid(r.LeftPlayerBalls, true) && BallNumbersValid(r.RightPlayerBalls, true);
    if (!valid) {
        Logger::LogError("EightBallRuleData out of range; record dropped");
        return false;
    }
    // Restore replaces the judge's whole state, so a field added to V2EightBallJudgeState must be
    // copied here and sent in GetEightBallRuleData, or it falls back to its default.
    V2EightBallJudgeState state;
    state.PlayerGameResult = r.PlayerGameResult;
    state.BallsOnTable = r.BallsOnTable;
    state.IsTurnContinue = r.IsTurnContinue;
    state.FirstBallHitType = r.FirstBallHitType;
    state.FaulType = r.FaulType;
    state.IsBreakShot = r.IsBreakShot;
    state.ShouldPassTurn = r.ShouldPassTurn;
    state.BallTypesDetermined = r.BallTypesDetermined;
    state.BallsShouldBeDetermined = r.BallsShouldBeDetermined;
    state.CurrentPlayerBallType = r.CurrentPlayerBallType;
    state.OpponentPlayerBallType = r.OpponentPlayerBallType;
    state.PocketOrJump = r.PocketOrJump;
    state.RailedBalls = r.RailedBalls;
    state.CueBallRailed = r.CueBallRailed;
    state.CanHitBall8 = r.CanHitBall8;
    state.EightballPocketedOnBreak = r.EightballPocketedOnBreak;
    state.PocketedBalls = r.PocketedBalls;
    mJudge.Restore(state);
    std::copy(r.LeftPlayerBalls.begin(), r.LeftPlayerBalls.end(), mLeftPlayerBalls.begin());
    std::copy(r.RightPlayerBalls.begin(), r.RightPlayerBalls.end(), mRightPlayerBalls.begin());
    // Restore leaves the judge's shooter group alone, so it is read again from the seats.
    UpdateTurnData();
    return true;
}

void V2EightBallRules::UpdateTurnData() {
    if (V2PlayerManager* players = Players()) {
        mCurrentPlayer = players->CurrentPlayer();
        mOpponentPlayer = players->OpponentPlayer();
    }
    FollowCurrentPlayer();
}

} // namespace Quendra
