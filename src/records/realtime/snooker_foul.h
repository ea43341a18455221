#pragma once
#include <tuple>

#include "records/realtime/snooker_foul_type.h"
#include "records/realtime/snooker_penalty_type.h"
#include "records/realtime/wire_forms.h"

namespace QuendraNetwork {

// The foul of a snooker turn with its penalty class. It has no encoding of its own: the snooker
// rule record writes its two members in place.
struct SnookerFoul {
    SnookerFoulType Foul = SnookerFoulType::NoFoul;
    SnookerPenaltyType Penalty = SnookerPenaltyType::None;

    SnookerFoul() = default;
    SnookerFoul(SnookerFoulType foul, SnookerPenaltyType penalty) : Foul(foul), Penalty(penalty) {}

    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field(&SnookerFoul::Foul), WireForm::Field(&SnookerFoul::Penalty));
    }
};

} // namespace QuendraNetwork
