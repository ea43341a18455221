/*
 * Carries a turn's number and side between the wire, an exact comparison and a log text.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "records/realtime/client_type.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The announcement of each turn (operation 21).
struct TurnStartData : WireRecord<TurnStartData> {
    std::int32_t TurnNumber = 0;
    // The side whose turn it is.
    ClientType CurrentPlayer = ClientType::Undefined;

    TurnStartData() = default;
    TurnStartData(std::int32_t turnNumber, ClientType currentPlayer)
        : TurnNumber(turnNumber), CurrentPlayer(currentPlayer) {}

    static constexpr std::string_view RecordName = "TurnStartData";
    // The tuple order is the byte order, so swapping the fields changes the format. Both travel as
    // compact integers of at least 1 byte, so the record needs at least 2.
    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field(&TurnStartData::TurnNumber),
                               WireForm::Field(&TurnStartData::CurrentPlayer));
    }

    // Both fields must match exactly; the same side with another turn number is a different turn.
    bool IsEqualTo(const TurnStartData& other) const {
        return TurnNumber == other.TurnNumber && CurrentPlayer == other.CurrentPlayer;
    }
    std::string ToString() const;
};

} // namespace QuendraNetwork
