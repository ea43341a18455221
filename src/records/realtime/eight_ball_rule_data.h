/*
 * Carries one turn of an eight-ball match between the rules and the wire as plain values. The
 * WireRecord base works from the record's name and its list of member pointers, while IsEqualTo
 * sets two copies side by side to find where they disagree. Field order matters twice: it fixes
 * the wire form, and CurrentState marks the end of the part that received records load back into
 * the rules. The record checks nothing itself, so list lengths and matching flags are up to the
 * code that fills it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "records/realtime/eight_ball_foul.h"
#include "records/realtime/eight_ball_type.h"
#include "records/realtime/player_game_result_type.h"
#include "records/realtime/sync_mismatch_type.h"
#include "records/realtime/sync_turn_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The eight-ball rules' state of a turn with the match's counters and the ball snapshot.
// Received records load every field before CurrentState back into the rules.
struct EightBallRuleData : WireRecord<EightBallRuleData> {
    // A fresh record already reads Win, so this value means nothing until the sender has set it.
    PlayerGameResultType PlayerGameResult = PlayerGameResultType::Win;
    // Like the other ball lists, empty in a fresh record.
    std::vector<std::int32_t> BallsOnTable;
    bool IsTurnContinue = false;
    EightBallType FirstBallHitType = EightBallType::None;
    EightBallFoul FaulType = EightBallFoul::NO_FAUL;
    bool IsBreakShot = false;
    bool ShouldPassTurn = false;
    // Seven slots each, 0 in an empty slot: the sender's group, then the other player's.
    std::vector<std::int32_t> LeftPlayerBalls;
    // The seven slots are a convention that neither the type nor the constructor enforces. A list
    // with two balls in it has five zeros and still a size of 7, so count the nonzero entries to
    // learn how many balls it names.
    std::vector<std::int32_t> RightPlayerBalls;
    bool BallTypesDetermined = false;
    // A separate flag from BallTypesDetermined; nothing in the record keeps the two from being set
    // at once.
    bool BallsShouldBeDetermined = false;
    EightBallType CurrentPlayerBallType = EightBallType::None;
    // Both groups start as None. Nothing here ties them to BallTypesDetermined or keeps them
    // different, so they have to be set together.
    EightBallType OpponentPlayerBallType = EightBallType::None;
    bool PocketOrJump = false;
    std::vector<std::int32_t> RailedBalls;
    bool CueBallRailed = false;
    bool CanHitBall8 = false;
    bool EightballPocketedOnBreak = false;
    std::vector<std::int32_t> PocketedBalls;
    // State machine ids and flags of the turn.
    std::int32_t CurrentState = 0;
    // Lies past the 19 fields that are loaded back into the rules, as do CurrentState and the
    // fields below. A new field that the rules must recover belongs above CurrentState.
    std::int32_t PreviousState = 0;
    bool SyncSent = false;
    bool Reposition = false;
    // Required when packing; a fresh record has none.
    std::optional<QuendraNetwork::SyncTurnData> SyncTurnData;

    // Has to be declared, since the constructor below would otherwise suppress the implicit one.
    EightBallRuleData() = default;
    // Takes all 24 values in declaration order. The lists are passed by value and moved into
    // place, so a caller that moves its vectors in avoids copying them. Neighbours of the same
    // type, such as currentState and previousState or the two player lists, can be swapped without
    // a compile error.
    EightBallRuleData(PlayerGameResultType playerGameResult, std::vector<std::int32_t> ballsOnTable,
                      bool isTurnContinue, EightBallType firstBallHitType, EightBallFoul faulType, bool isBreakShot,
                      bool shouldPassTurn, std::vector<std::int32_t> leftPlayerBalls,
                      std::vector<std::int32_t> rightPlayerBalls, bool ballTypesDetermined,
                      bool ballsShouldBeDetermined, EightBallType currentPlayerBallType,
                      EightBallType opponentPlayerBallType, bool pocketOrJump, std::vector<std::int32_t> railedBalls,
                      bool cueBallRailed, bool canHitBall8, bool eightballPocketedOnBreak,
                      std::vector<std::int32_t> pocketedBalls, std::int32_t currentState, std::int32_t previousState,
                      bool syncSent, bool reposition, std::optional<QuendraNetwork::SyncTurnData> syncTurnData)
        : PlayerGameResult(playerGameResult),
          BallsOnTable(std::move(ballsOnTable)),
          IsTurnContinue(isTurnContinue),
          FirstBallHitType(firstBallHitType),
          FaulType(faulType),
          IsBreakShot(isBreakShot),
          ShouldPassTurn(shouldPassTurn),
          LeftPlayerBalls(std::move(leftPlayerBalls)),
          RightPlayerBalls(std::move(rightPlayerBalls)),
          BallTypesDetermined(ballTypesDetermined),
          BallsShouldBeDetermined(ballsShouldBeDetermined),
          CurrentPlayerBallType(currentPlayerBallType),
          OpponentPlayerBallType(opponentPlayerBallType),
          PocketOrJump(pocketOrJump),
          RailedBalls(std::move(railedBalls)),
          CueBallRailed(cueBallRailed),
          CanHitBall8(canHitBall8),
          EightballPocketedOnBreak(eightballPocketedOnBreak),
          PocketedBalls(std::move(pocketedBalls)),
          CurrentState(currentState),
          PreviousState(previousState),
          SyncSent(syncSent),
          Reposition(reposition),
          SyncTurnData(std::move(syncTurnData)) {}

    static constexpr std::string_view RecordName = "EightBallRuleData";
    static constexpr auto WireFields() {
        using R = EightBallRuleData;
        // Lists the same 24 members in the same order as the declarations, and that order is the
        // wire order. A member left out here would still compile but would never be sent or read,
        // and a moved one would shift everything after it for the peer.
        return std::make_tuple(
            WireForm::Field(&R::PlayerGameResult), WireForm::Field(&R::BallsOnTable),
            WireForm::Field(&R::IsTurnContinue), WireForm::Field(&R::FirstBallHitType), WireForm::Field(&R::FaulType),
            WireForm::Field(&R::IsBreakShot), WireForm::Field(&R::ShouldPassTurn), WireForm::Field(&R::LeftPlayerBalls),
            WireForm::Field(&R::RightPlayerBalls), WireForm::Field(&R::BallTypesDetermined),
            WireForm::Field(&R::BallsShouldBeDetermined), WireForm::Field(&R::CurrentPlayerBallType),
            WireForm::Field(&R::OpponentPlayerBallType), WireForm::Field(&R::PocketOrJump),
            WireForm::Field(&R::RailedBalls), WireForm::Field(&R::CueBallRailed), WireForm::Field(&R::CanHitBall8),
            WireForm::Field(&R::EightballPocketedOnBreak), WireForm::Field(&R::PocketedBalls),
            WireForm::Field(&R::CurrentState), WireForm::Field(&R::PreviousState), WireForm::Field(&R::SyncSent),
            WireForm::Field(&R::Reposition), WireForm::Field(&R::SyncTurnData));
    }

    // GameRules when a rule field differs, else the snapshot comparison.
    SyncMismatchType IsEqualTo(const EightBallRuleData& other) const;
};

} // namespace QuendraNetwork
