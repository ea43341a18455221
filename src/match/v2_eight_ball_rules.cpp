#include "match/v2_eight_ball_rules.h"

#include <algorithm>
#include <string>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json_enum_entry.h"
#include "realtime/records/eight_ball_rule_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraNetwork::EightBallType;
using QuendraNetwork::PlayerGameResultType;
using PGR = QuendraNetwork::PlayerGameResultType;

namespace {
constexpr int kEight = 8;
bool Contains(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }
} // namespace

V2EightBallRules::V2EightBallRules(V2KorvelGameManager* gameManager) : mGameManager(gameManager) {}

V2PlayerManager* V2EightBallRules::Players() const {
    return mGameManager ? mGameManager->GamePlayerManager.get() : nullptr;
}

bool V2EightBallRules::IsThisPlayersTurn() const { return Players() && Players()->IsItMyTurn(); }

EightBallType V2EightBallRules::BallTypeOf(int number) {
    if (number >= 1 && number <= 7) return EightBallType::Solids;
    if (number == kEight) return EightBallType::Ball_8;
    if (number >= 9 && number <= 15) return EightBallType::Stripes;
    return EightBallType::None;
}

EightBallType V2EightBallRules::GetOppositeBallType(EightBallType type) {
    return type == EightBallType::Solids ? EightBallType::Stripes : EightBallType::Solids;
}

void V2EightBallRules::BeginTurn() {
    if (V2PlayerManager* players = Players()) {
        mCurrentPlayer = players->CurrentPlayer();
        mOpponentPlayer = players->OpponentPlayer();
    }
    mFirstBallHitType = EightBallType::None;
    mPlayerGameResult = PGR::NoResult;
    mFaulType = Foul::NO_FAUL;
    CanHitBall8 = false;
    mIsTurnContinue = true;
    mShouldPassTurn = true;
    mIsBreakShot = false;
    mBallsShouldBeDetermined = false;
    mPocketOrJump = false;
    EightballPocketedOnBreak = false;
    mCueBallRailed = false;
    mRailedBalls.clear();
    ballsPocketedThisTurn = 0;
    CheckCanHitBall8();
}

void V2EightBallRules::CheckCanHitBall8() {
    CanHitBall8 = false;
    if (!mCurrentPlayer) return;
    const EightBallType group = mCurrentPlayer->PocketedBallType;
    if (group == EightBallType::Solids)
        CanHitBall8 = std::none_of(mBallsOnTable.begin(), mBallsOnTable.end(), [](int n) { return n <= 7; });
    else if (group == EightBallType::Stripes)
        CanHitBall8 = std::none_of(mBallsOnTable.begin(), mBallsOnTable.end(), [](int n) { return n >= 9; });
}

void V2EightBallRules::EndTurn() {
    if (mIsTurnContinue) {
        if (mFirstBallHitType == EightBallType::None && mFaulType == Foul::NO_FAUL) {
            mFaulType = Foul::HIT_NONE;
        } else if (!mPocketOrJump && mFaulType == Foul::NO_FAUL) {
            if (mIsBreakShot) {
                if (mRailedBalls.size() < 4) mFaulType = Foul::HIT_RAIL_BREAK;
            } else if (!mCueBallRailed && mRailedBalls.empty()) {
                mFaulType = Foul::HIT_RAIL_NONE;
            }
        }
        if (!mBallTypesDetermined && mBallsShouldBeDetermined && mCurrentPlayerBallType != EightBallType::None &&
            mFaulType == Foul::NO_FAUL)
            DetermineBallTypes(mCurrentPlayerBallType, mOpponentPlayerBallType);
        mIsTurnContinue = false;
        mIsBreakShot = false;
    }
    if (mFaulType == Foul::NO_FAUL && mPocketOrJump && !mShouldPassTurn) OnScoreUpdated.Invoke();
}

bool V2EightBallRules::HasLostTurn() const {
    return (mShouldPassTurn || IsFaul()) && (mIsTurnContinue || mPlayerGameResult == PGR::NoResult);
}

bool V2EightBallRules::IsFaul() const { return mFaulType != Foul::NO_FAUL; }

bool V2EightBallRules::IsGameOver() const { return !mIsTurnContinue && mPlayerGameResult != PGR::NoResult; }

void V2EightBallRules::EndGame() {
    PGR result = mPlayerGameResult;
    if (result == PGR::Win && IsFaul()) result = PGR::Lost;
    mPlayerGameResult = result;
    SetPlayerResults(result);
}

void V2EightBallRules::SetPlayerResults(PGR result) {
    if (mCurrentPlayer) mCurrentPlayer->PlayerGameResult = result;
    PGR opponent = result;
    if (result == PGR::Win) opponent = PGR::Lost;
    else if (result == PGR::Lost) opponent = PGR::Win;
    else Logger::LogError("Both players have the same game result!");
    if (mOpponentPlayer) mOpponentPlayer->PlayerGameResult = opponent;
}

void V2EightBallRules::ResetTable() {
    mBallsOnTable.clear();
    for (int n = 1; n <= 15; ++n) mBallsOnTable.push_back(n);
    mPocketedBalls.clear();
    mLeftPlayerBalls.fill(0);
    mRightPlayerBalls.fill(0);
}

bool V2EightBallRules::CanHitBall(GameObject* ball) const { return CanHitBallNumber(BallNumberOf(ball)); }

bool V2EightBallRules::CanHitBallNumber(int number) const {
    const EightBallType type = BallTypeOf(number);
    if (type == EightBallType::None) return false;
    const EightBallType group = mCurrentPlayer ? mCurrentPlayer->PocketedBallType : EightBallType::None;
    if (type == group) return true;
    if (number == kEight && CanHitBall8) return true;
    return group == EightBallType::None && number != kEight;
}

void V2EightBallRules::OnCueBallHit(GameObject* ball, GameObject*) {
    const int number = BallNumberOf(ball);
    if (number < 1) {
        Logger::LogError("Cue ball hit an unknown ball", Logger::LogLevel::Debug_5);
        return;
    }
    OnCueBallHitNumber(number);
}

void V2EightBallRules::OnCueBallHitNumber(int number) {
    if (!mIsTurnContinue || BallTypeOf(number) == EightBallType::None) return;
    if (mFirstBallHitType == EightBallType::None) mFirstBallHitType = BallTypeOf(number);
    if (mIsBreakShot) return;
    const bool firstIsEight = mFirstBallHitType == EightBallType::Ball_8;
    if (CanHitBall8 && firstIsEight) return;
    if (!CanHitBall8 && firstIsEight) {
        mFaulType = Foul::HIT_BALL8;
        return;
    }
    const EightBallType group = mCurrentPlayer ? mCurrentPlayer->PocketedBallType : EightBallType::None;
    if (group != EightBallType::None && mFirstBallHitType != group) mFaulType = Foul::HIT_OTHER;
}

void V2EightBallRules::PocketedOnBreakEight() {
    EightballPocketedOnBreak = true;
    mFaulType = mFaulType == Foul::NO_FAUL ? Foul::BREAK_EIGHTBALL_POCKETED : Foul::BREAK_FAUL;
}

void V2EightBallRules::TakeOffTable(int number) {
    mBallsOnTable.erase(std::remove(mBallsOnTable.begin(), mBallsOnTable.end(), number), mBallsOnTable.end());
    mPocketedBalls.push_back(number);
}

void V2EightBallRules::OnBallPocketed(GameObject* ball) {
    const int number = BallNumberOf(ball);
    if (number < 1) {
        Logger::LogError("Pocketed ball is not an object ball", Logger::LogLevel::Debug_5);
        return;
    }
    OnBallPocketedNumber(number);
}

void V2EightBallRules::OnBallPocketedNumber(int number) {
    const EightBallType type = BallTypeOf(number);
    if (type == EightBallType::None) return;
    if (mIsTurnContinue) {
        mPocketOrJump = true;
        if (mIsBreakShot) {
            if (number == kEight) PocketedOnBreakEight();
            else mShouldPassTurn = false;
        } else if (number == kEight) {
            mPlayerGameResult = CanHitBall8 ? PGR::Win : PGR::Lost;
        } else {
            const EightBallType group = mCurrentPlayer ? mCurrentPlayer->PocketedBallType : EightBallType::None;
            if (group == EightBallType::None) {
                mBallsShouldBeDetermined = true;
                mShouldPassTurn = false;
                mCurrentPlayerBallType = type;
                mOpponentPlayerBallType = GetOppositeBallType(type);
            } else if (type == group) {
                mShouldPassTurn = false;
            }
        }
        TakeOffTable(number);
    }
    if (Players() && IsThisPlayersTurn() && number != kEight) {
        const auto me = Players()->ThisPlayer();
        if (me && me->PocketedBallType == type) ReportGroupBallProgress(number);
    }
    ++ballsPocketedThisTurn;
    ReportMissionProgress();
}

void V2EightBallRules::ReportGroupBallProgress(int number) {
    const EightBallType type = BallTypeOf(number);
    const auto count = std::count_if(mPocketedBalls.begin(), mPocketedBalls.end(), [type](int n) {
        return type == EightBallType::Solids ? n < kEight : n > kEight;
    });
    mPocketedBallFunnelValue = 464 + static_cast<int>(count);
    const auto state = static_cast<QuendraService::PlayerState>(mPocketedBallFunnelValue);
    Logger::Log("SendPlayerState : " + std::string(EnumName(state)));
    if (mGameManager) mGameManager->SendPlayerState(state);
}

void V2EightBallRules::ReportMissionProgress() {
    V2KorvelGameManager* gm = mGameManager;
    if (!gm || !Players()) return;
    if (gm->IsTutorial || gm->IsPractice || gm->IsChallenge || gm->IsHotseat ||
        gm->TheMatchType == QuendraService::MatchType::Friendly)
        return;
    const auto other = Players()->OtherPlayer();
    if (other && other->Type == V2KorvelPlayer::PlayerControllerType::AI) return;
    if (!IsThisPlayersTurn() || IsFaul() || mPlayerGameResult == PGR::Lost) return;
    WebApiConnection* web = gm->WebConnection.Get();
    if (!web) return;
    using QuendraService::ObjectiveType;
    web->HandleObjectiveProgress(QuendraService::GameType::EightBall, ObjectiveType::PocketBallsInEightBallOnlineGame);
    web->HandleObjectiveProgress(QuendraService::GameType::EightBall, ObjectiveType::PocketBallsInOnlineGame);
    if (ballsPocketedThisTurn >= 2)
        web->HandleObjectiveProgress(QuendraService::GameType::EightBall,
                                     ObjectiveType::PocketTwoBallsAtTheSameTimeInOneTurnInOnlineGame);
}

void V2EightBallRules::OnCueBallPocketed() {
    if (!mIsTurnContinue) return;
    mPocketOrJump = true;
    mFaulType = mIsBreakShot && EightballPocketedOnBreak ? Foul::BREAK_FAUL : Foul::CUEBALL_POCKETED;
}

void V2EightBallRules::OnBallJumpOffTable(GameObject* ball) {
    const int number = BallNumberOf(ball);
    if (number < 1) {
        Logger::LogError("Ball off the table is not an object ball", Logger::LogLevel::Debug_5);
        return;
    }
    OnBallJumpOffTableNumber(number);
}

void V2EightBallRules::OnBallJumpOffTableNumber(int number) {
    if (!mIsTurnContinue || BallTypeOf(number) == EightBallType::None) return;
    mPocketOrJump = true;
    if (mIsBreakShot) {
        if (number == kEight) PocketedOnBreakEight();
        else mFaulType = EightballPocketedOnBreak ? Foul::BREAK_FAUL : Foul::JUMP_OFF_TABLE;
    } else if (number == kEight) {
        mPlayerGameResult = PGR::Lost;
    } else {
        mFaulType = Foul::JUMP_OFF_TABLE;
    }
    TakeOffTable(number);
}

void V2EightBallRules::OnCueBallJumpOffTable() {
    if (!mIsTurnContinue) return;
    mPocketOrJump = true;
    mFaulType = mIsBreakShot && EightballPocketedOnBreak ? Foul::BREAK_FAUL : Foul::JUMP_OFF_TABLE;
}

void V2EightBallRules::OnCueBallHitRails() {
    if (mFirstBallHitType != EightBallType::None) mCueBallRailed = true;
}

void V2EightBallRules::OnBallHitRails(GameObject* ball) {
    const int number = BallNumberOf(ball);
    if (number >= 1) OnBallHitRailsNumber(number);
}

void V2EightBallRules::OnBallHitRailsNumber(int number) {
    if (BallTypeOf(number) == EightBallType::None) return;
    if (!Contains(mRailedBalls, number)) mRailedBalls.push_back(number);
}

void V2EightBallRules::DetermineBallTypes(EightBallType shooter, EightBallType opponent) {
    if (mCurrentPlayer) mCurrentPlayer->PocketedBallType = shooter;
    if (mOpponentPlayer) mOpponentPlayer->PocketedBallType = opponent;
    DisplayMessageForBallTypes();
    mBallTypesDetermined = true;
    Quendra::IngameUIManager* ui = mGameManager ? mGameManager->IngameUIManager.Get() : nullptr;
    if (ui && Players()) ui->InitEightBallBed(Players()->ThisPlayer()->PocketedBallType);
}

void V2EightBallRules::DisplayMessageForBallTypes() {
    Quendra::IngameUIManager* ui = mGameManager ? mGameManager->IngameUIManager.Get() : nullptr;
    if (!ui || !Players()) return;
    const std::string group = Players()->ThisPlayer()->GetBallTypeSingularString(false);
    ui->SetInfoMessage("", Localization::Format(Localization::Localize("ID_PotBalls"), {group}), 8.0f);
}

namespace {
std::array<int, 7> GroupBalls(const std::vector<int>& onTable, EightBallType group) {
    std::array<int, 7> out{};
    std::size_t slot = 0;
    for (int n : onTable) {
        if (slot == out.size()) break;
        if (group != EightBallType::None && V2EightBallRules::BallTypeOf(n) == group) out[slot++] = n;
    }
    return out;
}
} // namespace

std::array<int, 7> V2EightBallRules::GetLeftPlayerBalls() {
    const EightBallType group = Players() ? Players()->ThisPlayer()->PocketedBallType : EightBallType::None;
    mLeftPlayerBalls = GroupBalls(mBallsOnTable, group);
    return mLeftPlayerBalls;
}

std::array<int, 7> V2EightBallRules::GetRightPlayerBalls() {
    const EightBallType group = Players() ? Players()->OtherPlayer()->PocketedBallType : EightBallType::None;
    mRightPlayerBalls = GroupBalls(mBallsOnTable, group);
    return mRightPlayerBalls;
}

QuendraNetwork::EightBallRuleData V2EightBallRules::GetEightBallRuleData() {
    const auto left = GetLeftPlayerBalls();
    const auto right = GetRightPlayerBalls();
    const V2StateManager* states = mGameManager ? mGameManager->GameStateManager.get() : nullptr;
    return QuendraNetwork::EightBallRuleData(
        mPlayerGameResult, mBallsOnTable, mIsTurnContinue, mFirstBallHitType, mFaulType, mIsBreakShot, mShouldPassTurn,
        std::vector<int>(left.begin(), left.end()), std::vector<int>(right.begin(), right.end()), mBallTypesDetermined,
        mBallsShouldBeDetermined, mCurrentPlayerBallType, mOpponentPlayerBallType, mPocketOrJump, mRailedBalls,
        mCueBallRailed, CanHitBall8, EightballPocketedOnBreak, mPocketedBalls, states ? states->CurrentState() : 0,
        states ? states->PreviousState() : 0, states && states->SyncSent,
        mGameManager && mGameManager->IsPoolRepositionActive(),
        mGameManager ? mGameManager->GetSyncTurnData() : QuendraNetwork::SyncTurnData());
}

namespace {
bool BallNumbersValid(const std::vector<int>& list, bool allowZero) {
    return std::all_of(list.begin(), list.end(), [allowZero](int n) { return (allowZero && n == 0) || (n >= 1 && n <= 15); });
}
} // namespace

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
    mPlayerGameResult = r.PlayerGameResult;
    mBallsOnTable = r.BallsOnTable;
    mIsTurnContinue = r.IsTurnContinue;
    mFirstBallHitType = r.FirstBallHitType;
    mFaulType = r.FaulType;
    mIsBreakShot = r.IsBreakShot;
    mShouldPassTurn = r.ShouldPassTurn;
    std::copy(r.LeftPlayerBalls.begin(), r.LeftPlayerBalls.end(), mLeftPlayerBalls.begin());
    std::copy(r.RightPlayerBalls.begin(), r.RightPlayerBalls.end(), mRightPlayerBalls.begin());
    mBallTypesDetermined = r.BallTypesDetermined;
    mBallsShouldBeDetermined = r.BallsShouldBeDetermined;
    mCurrentPlayerBallType = r.CurrentPlayerBallType;
    mOpponentPlayerBallType = r.OpponentPlayerBallType;
    mPocketOrJump = r.PocketOrJump;
    mRailedBalls = r.RailedBalls;
    mCueBallRailed = r.CueBallRailed;
    CanHitBall8 = r.CanHitBall8;
    EightballPocketedOnBreak = r.EightballPocketedOnBreak;
    mPocketedBalls = r.PocketedBalls;
    UpdateTurnData();
    return true;
}

void V2EightBallRules::UpdateTurnData() {
    if (V2PlayerManager* players = Players()) {
        mCurrentPlayer = players->CurrentPlayer();
        mOpponentPlayer = players->OpponentPlayer();
    }
}

} // namespace Quendra
