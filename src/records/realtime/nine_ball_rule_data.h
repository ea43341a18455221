/*
 * Holds the nine-ball rules' state as a plain record that can be sent, received and compared. The
 * members start at their defaults or are filled by the full constructor, and WireFields then lists
 * them for serialization. IsEqualTo sets two such records against each other and reports the kind
 * of mismatch. NineBallSyncData carries a whole record of this type when a match is recovered.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "records/realtime/nine_ball_foul.h"
#include "records/realtime/player_game_result_type.h"
#include "records/realtime/sync_mismatch_type.h"
#include "records/realtime/sync_turn_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The nine-ball rules' state of a turn with the match's counters and the ball snapshot.
struct NineBallRuleData : WireRecord<NineBallRuleData> {
    // Starts at Win because that member has the value 0; a default record therefore does not read
    // as NoResult, which is 2.
    PlayerGameResultType PlayerGameResult = PlayerGameResultType::Win;
    std::vector<std::int32_t> BallsOnTable;
    bool IsTurnContinue = false;
    bool ShouldPassTurn = false;
    // The ball to hit first.
    std::int32_t LowestBallNumber = 0;
    std::int32_t FirstBallHitNumber = 0;
    std::vector<std::int32_t> RailedBalls;
    bool CueBallRailed = false;
    // May hold a number outside the enum's members when it came from a peer, so code that branches
    // on it needs a default case.
    NineBallFoul FaulType = NineBallFoul::NoFoul;
    bool IsBreakShot = false;
    bool PocketOrJump = false;
    bool NineBallOut = false;
    std::vector<std::int32_t> PocketedBalls;
    // Both states are plain integers, with no enum here to check them against.
    std::int32_t CurrentState = 0;
    std::int32_t PreviousState = 0;
    bool SyncSent = false;
    bool Reposition = false;
    // The type is written with its namespace because the member has the same name, which hides the
    // type inside this struct. Empty when there is no turn data.
    std::optional<QuendraNetwork::SyncTurnData> SyncTurnData;

    NineBallRuleData() = default;
    // Stores every argument, the sync flag included.
    NineBallRuleData(PlayerGameResultType playerGameResult, std::vector<std::int32_t> ballsOnTable, bool isTurnContinue,
                     bool shouldPassTurn, std::int32_t lowestBallNumber, std::int32_t firstBallHitNumber,
                     std::vector<std::int32_t> railedBalls, bool cueBallRailed, NineBallFoul faulType, bool isBreakShot,
                     bool pocketOrJump, bool nineBallOut, std::vector<std::int32_t> pocketedBalls,
                     std::int32_t currentState, std::int32_t previousState, bool syncSent, bool reposition,
                     std::optional<QuendraNetwork::SyncTurnData> syncTurnData)
        : PlayerGameResult(playerGameResult),
          BallsOnTable(std::move(ballsOnTable)),
          IsTurnContinue(isTurnContinue),
          ShouldPassTurn(shouldPassTurn),
          LowestBallNumber(lowestBallNumber),
          FirstBallHitNumber(firstBallHitNumber),
          RailedBalls(std::move(railedBalls)),
          CueBallRailed(cueBallRailed),
          FaulType(faulType),
          IsBreakShot(isBreakShot),
          PocketOrJump(pocketOrJump),
          NineBallOut(nineBallOut),
          PocketedBalls(std::move(pocketedBalls)),
          CurrentState(currentState),
          PreviousState(previousState),
          SyncSent(syncSent),
          Reposition(reposition),
          SyncTurnData(std::move(syncTurnData)) {}

    static constexpr std::string_view RecordName = "NineBallRuleData";
    static constexpr auto WireFields() {
        using R = NineBallRuleData;
        // The tuple lists all 18 members in declaration order, which is also their wire order;
        // keep the two in step. No wire form is named, so the integers take the default for their
        // type, unlike GameOverFigures, which asks for 4-byte ones.
        return std::make_tuple(
            WireForm::Field(&R::PlayerGameResult), WireForm::Field(&R::BallsOnTable),
            WireForm::Field(&R::IsTurnContinue), WireForm::Field(&R::ShouldPassTurn),
            WireForm::Field(&R::LowestBallNumber), WireForm::Field(&R::FirstBallHitNumber),
            WireForm::Field(&R::RailedBalls), WireForm::Field(&R::CueBallRailed), WireForm::Field(&R::FaulType),
            WireForm::Field(&R::IsBreakShot), WireForm::Field(&R::PocketOrJump), WireForm::Field(&R::NineBallOut),
            WireForm::Field(&R::PocketedBalls), WireForm::Field(&R::CurrentState), WireForm::Field(&R::PreviousState),
            WireForm::Field(&R::SyncSent), WireForm::Field(&R::Reposition), WireForm::Field(&R::SyncTurnData));
    }

    // Returns a mismatch kind, not a bool as the name suggests; callers compare it with the
    // members of SyncMismatchType.
    SyncMismatchType IsEqualTo(const NineBallRuleData& other) const;
};

} // namespace QuendraNetwork
