/*
 * Holds one turn of a carom match as plain values that can be packed, unpacked and compared with
 * another copy. The record supplies its name and a list of member pointers to the WireRecord base,
 * so a field takes part in the wire form through that list and not through its declaration.
 * Nothing here checks that the fields agree with each other; whoever fills the record answers for
 * that.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "records/realtime/carom_ball_type.h"
#include "records/realtime/carom_foul.h"
#include "records/realtime/sync_mismatch_type.h"
#include "records/realtime/sync_turn_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The carom (and three-cushion) rules' state of a turn with the counters and the ball snapshot.
// Carom has no ball in hand, so there is no Reposition flag.
struct CaromRuleData : WireRecord<CaromRuleData> {
    bool IsTurnContinue = false;
    CaromFoul FaulType = CaromFoul::NoFoul;
    bool ShouldPassTurn = false;
    bool HitRedBall = false;
    bool HitOpponentCueBall = false;
    bool Scored = false;
    bool IsThreeCushion = false;
    bool IsBreakShot = false;
    // Cushions touched in the shot.
    std::int32_t RailHits = 0;
    bool InningEnd = false;
    CaromBallType CurrentCueBall = CaromBallType::White;
    // Starts as White just like CurrentCueBall, so the two cue balls of a fresh record are the
    // same until both are set.
    CaromBallType OpponentCueBall = CaromBallType::White;
    std::int32_t CurrentState = 0;
    std::int32_t PreviousState = 0;
    bool SyncSent = false;
    // Empty in a default-constructed record. The member has the same name as its type, so the type
    // is written with its namespace here and in the constructor.
    std::optional<QuendraNetwork::SyncTurnData> SyncTurnData;

    CaromRuleData() = default;
    // Takes the values in declaration order. Six bools follow each other from shouldPassTurn to
    // isBreakShot, and swapping two of them still compiles.
    CaromRuleData(bool isTurnContinue, CaromFoul faulType, bool shouldPassTurn, bool hitRedBall,
                  bool hitOpponentCueBall, bool scored, bool isThreeCushion, bool isBreakShot, std::int32_t railHits,
                  bool inningEnd, CaromBallType currentCueBall, CaromBallType opponentCueBall,
                  std::int32_t currentState, std::int32_t previousState, bool syncSent,
                  std::optional<QuendraNetwork::SyncTurnData> syncTurnData)
        : IsTurnContinue(isTurnContinue),
          FaulType(faulType),
          ShouldPassTurn(shouldPassTurn),
          HitRedBall(hitRedBall),
          HitOpponentCueBall(hitOpponentCueBall),
          Scored(scored),
          IsThreeCushion(isThreeCushion),
          IsBreakShot(isBreakShot),
          RailHits(railHits),
          InningEnd(inningEnd),
          CurrentCueBall(currentCueBall),
          OpponentCueBall(opponentCueBall),
          CurrentState(currentState),
          PreviousState(previousState),
          SyncSent(syncSent),
          SyncTurnData(std::move(syncTurnData)) {}

    static constexpr std::string_view RecordName = "CaromRuleData";
    static constexpr auto WireFields() {
        using R = CaromRuleData;
        // The order here is the order on the wire and matches the declarations. Adding, removing
        // or moving an entry changes the form the peer has to read, so both ends must change
        // together.
        return std::make_tuple(
            WireForm::Field(&R::IsTurnContinue), WireForm::Field(&R::FaulType), WireForm::Field(&R::ShouldPassTurn),
            WireForm::Field(&R::HitRedBall), WireForm::Field(&R::HitOpponentCueBall), WireForm::Field(&R::Scored),
            WireForm::Field(&R::IsThreeCushion), WireForm::Field(&R::IsBreakShot), WireForm::Field(&R::RailHits),
            WireForm::Field(&R::InningEnd), WireForm::Field(&R::CurrentCueBall), WireForm::Field(&R::OpponentCueBall),
            WireForm::Field(&R::CurrentState), WireForm::Field(&R::PreviousState), WireForm::Field(&R::SyncSent),
            WireForm::Field(&R::SyncTurnData));
    }

    // Yields a kind of mismatch rather than a yes or no.
    SyncMismatchType IsEqualTo(const CaromRuleData& other) const;
};

} // namespace QuendraNetwork
