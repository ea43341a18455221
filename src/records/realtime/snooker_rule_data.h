/*
 * Carries the full rule state of a snooker turn, so that two copies of it can be exchanged and
 * checked against each other. One field tuple drives both jobs: it fixes the wire order and tells
 * the shared comparison what to look at. The ball snapshot travels with the rule fields but is
 * compared after them.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "records/realtime/snooker_ball_data.h"
#include "records/realtime/snooker_ball_type.h"
#include "records/realtime/snooker_foul.h"
#include "records/realtime/sync_mismatch_type.h"
#include "records/realtime/sync_turn_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The snooker rules' state of a turn with the counters and the ball snapshot.
struct SnookerRuleData : WireRecord<SnookerRuleData> {
    bool IsTurnContinue = false;
    bool ShouldPassTurn = false;
    SnookerBallType FirstBallType = SnookerBallType::None;
    // Every ball of the rules, in the rules' order, and the balls waiting to be re-spotted.
    std::vector<SnookerBallData> Balls;
    // Both ball lists are compared by position, so the same balls in another order count as a rule
    // mismatch.
    std::vector<SnookerBallData> RespotBalls;
    bool ColoredTurn = false;
    bool OneMoreTimeAllColors = false;
    bool HasRespot = false;
    bool LastBall = false;
    // Travels as two compact integers in place.
    SnookerFoul SnookyFoul;
    std::int32_t Point = 0;
    // Separate from the penalty class inside SnookyFoul; both are sent and both are compared.
    std::int32_t Penalty = 0;
    // Kinds of ball that may legally be hit first.
    std::vector<SnookerBallType> BallOnTypes;
    bool CanSkipTurn = false;
    bool SkipTurn = false;
    bool TimerRunout = false;
    bool BreakFoul = false;
    // The two state numbers and SyncSent count as rule fields too, so a difference in one of them
    // alone reports GameRules.
    std::int32_t CurrentState = 0;
    std::int32_t PreviousState = 0;
    bool SyncSent = false;
    bool Reposition = false;
    // May be empty. The comparison recognises the snapshot by this exact optional type and skips
    // it among the rule fields.
    std::optional<QuendraNetwork::SyncTurnData> SyncTurnData;

    SnookerRuleData() = default;
    // Takes the two parts of SnookyFoul as separate arguments in its place.
    SnookerRuleData(bool isTurnContinue, bool shouldPassTurn, SnookerBallType firstBallType,
                    std::vector<SnookerBallData> balls, std::vector<SnookerBallData> respotBalls, bool coloredTurn,
                    bool oneMoreTimeAllColors, bool hasRespot, bool lastBall, SnookerFoulType foul,
                    SnookerPenaltyType foulPenalty, std::int32_t point, std::int32_t penalty,
                    std::vector<SnookerBallType> ballOnTypes, bool canSkipTurn, bool skipTurn, bool timerRunout,
                    bool breakFoul, std::int32_t currentState, std::int32_t previousState, bool syncSent,
                    bool reposition, std::optional<QuendraNetwork::SyncTurnData> syncTurnData)
        : IsTurnContinue(isTurnContinue),
          ShouldPassTurn(shouldPassTurn),
          FirstBallType(firstBallType),
          Balls(std::move(balls)),
          RespotBalls(std::move(respotBalls)),
          ColoredTurn(coloredTurn),
          OneMoreTimeAllColors(oneMoreTimeAllColors),
          HasRespot(hasRespot),
          LastBall(lastBall),
          SnookyFoul(foul, foulPenalty),
          Point(point),
          Penalty(penalty),
          BallOnTypes(std::move(ballOnTypes)),
          CanSkipTurn(canSkipTurn),
          SkipTurn(skipTurn),
          TimerRunout(timerRunout),
          BreakFoul(breakFoul),
          CurrentState(currentState),
          PreviousState(previousState),
          SyncSent(syncSent),
          Reposition(reposition),
          SyncTurnData(std::move(syncTurnData)) {}

    static constexpr std::string_view RecordName = "SnookerRuleData";
    static constexpr auto WireFields() {
        using R = SnookerRuleData;
        // Order matters to the encoding. SnookyFoul is written inline: HitWrong with penalty Blue
        // goes out as 3 then 5, with nothing around them. A new rule field must be added here to
        // be sent and compared.
        return std::make_tuple(
            WireForm::Field(&R::IsTurnContinue), WireForm::Field(&R::ShouldPassTurn),
            WireForm::Field(&R::FirstBallType), WireForm::Field(&R::Balls), WireForm::Field(&R::RespotBalls),
            WireForm::Field(&R::ColoredTurn), WireForm::Field(&R::OneMoreTimeAllColors), WireForm::Field(&R::HasRespot),
            WireForm::Field(&R::LastBall), WireForm::Field<WireForm::Inline<SnookerFoul>>(&R::SnookyFoul),
            WireForm::Field(&R::Point), WireForm::Field(&R::Penalty), WireForm::Field(&R::BallOnTypes),
            WireForm::Field(&R::CanSkipTurn), WireForm::Field(&R::SkipTurn), WireForm::Field(&R::TimerRunout),
            WireForm::Field(&R::BreakFoul), WireForm::Field(&R::CurrentState), WireForm::Field(&R::PreviousState),
            WireForm::Field(&R::SyncSent), WireForm::Field(&R::Reposition), WireForm::Field(&R::SyncTurnData));
    }

    // A differing rule field gives GameRules, whatever the snapshots hold. With equal rules, two
    // snapshots are compared with each other, a snapshot on one side alone gives TransformData,
    // and none on either side gives OK.
    SyncMismatchType IsEqualTo(const SnookerRuleData& other) const;
};

} // namespace QuendraNetwork
