#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/realtime/session_item_data.h"

namespace Quendra {

// The game server's item update of one seat, bounded before a match player takes it. An item outside the
// bounds is left out with one log line and the rest is kept; a record that contradicts itself (too many
// items, a wallet below zero, two equipped items of one class) is refused whole. Each update is a full
// list, so a refused one leaves the last good list in place until the next update.
struct V2SessionItemCheck {
    // Far above what an account can own; a longer list is not an honest record.
    static constexpr std::size_t MaxItems = 256;
    // Names, description keys and picture names.
    static constexpr std::size_t MaxTextBytes = 64;
    // Power, spin, helper and time are raw stats on the 0..100 scale the stat bars divide by ten (the
    // time stat is that scale too: it buys extra turn seconds, it is no duration).
    static constexpr std::int32_t MaxStat = 100;
    static constexpr std::int32_t MaxXPBoost = 100;
    // Owned amounts: charges of a charged item (never above its full amount), counts of the others.
    static constexpr std::int32_t MaxAmount = 1'000'000;

    // The seat's list with its bad items left out and the shown texts stripped of control characters;
    // none when the record itself is inconsistent. `seat` names the seat in the log lines.
    static std::optional<QuendraNetwork::SessionItemData> Checked(const QuendraNetwork::SessionItemData& items,
                                                                  std::string_view seat);
};

} // namespace Quendra
