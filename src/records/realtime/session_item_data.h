/*
 * Groups one player's item list with two currency balances, and exposes them as a field tuple for
 * the shared record encoding.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "records/realtime/session_user_item_data.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// One player's items and wallet during a live match (response 25 carries one per player).
struct SessionItemData : WireRecord<SessionItemData> {
    std::vector<SessionUserItemData> PlayerItems;
    // Balances are 64-bit, unlike the 32-bit amounts inside the items.
    std::int64_t Chips = 0;
    std::int64_t Gold = 0;

    SessionItemData() = default;
    // The list is taken by value and moved in, so a caller can hand over its vector without
    // copying the items.
    SessionItemData(std::vector<SessionUserItemData> playerItems, std::int64_t chips, std::int64_t gold)
        : PlayerItems(std::move(playerItems)), Chips(chips), Gold(gold) {}

    static constexpr std::string_view RecordName = "SessionItemData";
    static constexpr auto WireFields() {
        using R = SessionItemData;
        return std::make_tuple(WireForm::Field(&R::PlayerItems), WireForm::Field(&R::Chips), WireForm::Field(&R::Gold));
    }

    std::string ToString() const;
};

} // namespace QuendraNetwork
