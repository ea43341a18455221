/*
 * Filters the item list of one seat before the match uses it. Checked first tests the record as a
 * whole, then runs each item through Fault, whose text serves both as the verdict and as the
 * reason in the log. Items that pass are copied into a new list with cleaned texts, so the input
 * is never changed, and the caller gets either that list or nothing.
 */
#include "match/v2_session_item_check.h"

#include <algorithm>
#include <set>
#include <string>

#include "frame/log/logger.h"
#include "platform/json/json_enum_entry.h"
#include "platform/services/chat_text.h"

namespace Quendra {

using QuendraNetwork::SessionItemData;
using QuendraNetwork::SessionUserItemData;
using QuendraService::ItemClassType;
using QuendraService::ShopItemType;

namespace {

// Both ends are included: a stat of 100 passes and 101 does not.
bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

// Picture names become asset and download paths: plain name characters only.
bool PlainName(std::string_view name) {
    // The ranges are spelled out so that the answer does not depend on the locale. "cue_01"
    // passes, while "a/b" or "a.b" fails at the slash or the dot.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Why an item cannot be taken, or empty when it can.
std::string Fault(const SessionUserItemData& item) {
    using V = V2SessionItemCheck;
    // The tests run in order and the first failure is returned, so an item with several faults
    // logs just one.
    if (item.ItemId.IsEmpty()) return "no known item id";
    if (!EnumIsDefined(item.ItemClass)) return "item class " + std::to_string(static_cast<int>(item.ItemClass));
    if (!EnumIsDefined(item.ShopItemType)) return "shop kind " + std::to_string(static_cast<int>(item.ShopItemType));
    for (const std::int32_t stat : {item.Power, item.Spin, item.Helper, item.Time})
        if (!InRange(stat, 0, V::MaxStat)) return "stat " + std::to_string(stat);
    if (!InRange(item.XPBoost, 0, V::MaxXPBoost)) return "XP boost " + std::to_string(item.XPBoost);
    if (!InRange(item.Amount, 0, V::MaxAmount)) return "amount " + std::to_string(item.Amount);
    // A MaxAmount of -1 is accepted as a special value and skips the range test; other negative
    // values fail.
    if (item.MaxAmount != -1 && !InRange(item.MaxAmount, 0, V::MaxAmount))
        return "full amount " + std::to_string(item.MaxAmount);
    // Charges of 5 with a full amount of 3 are rejected, 3 of 3 pass. With a full amount of -1
    // there is nothing to compare against.
    if (item.ShopItemType == ShopItemType::Charged && item.MaxAmount >= 0 && item.Amount > item.MaxAmount)
        return "charges " + std::to_string(item.Amount) + " of " + std::to_string(item.MaxAmount);
    for (const std::string* text : {&item.Name, &item.Description, &item.ImageName})
        if (text->size() > V::MaxTextBytes) return "text of " + std::to_string(text->size()) + " bytes";
    if (!PlainName(item.ImageName)) return "picture name";
    return {};
}

} // namespace

std::optional<SessionItemData> V2SessionItemCheck::Checked(const SessionItemData& items, std::string_view seat) {
    const std::string where = "Item update of " + std::string(seat);
    // A list of 256 items is still taken; 257 refuses the whole update.
    if (items.PlayerItems.size() > MaxItems) {
        Logger::LogError(where + " refused: " + std::to_string(items.PlayerItems.size()) + " items");
        return std::nullopt;
    }
    if (items.Chips < 0 || items.Gold < 0) {
        Logger::LogError(where + " refused: wallet below zero");
        return std::nullopt;
    }
    SessionItemData kept({}, items.Chips, items.Gold);
    std::set<ItemClassType> equipped;
    for (const SessionUserItemData& item : items.PlayerItems) {
        // Dropped items leave the loop here, before the equipped test, so a bad equipped item does
        // not clash with a good one of its class.
        if (const std::string fault = Fault(item); !fault.empty()) {
            Logger::LogError(where + ": item " + item.ItemId.ToString() + " dropped (" + fault + ")");
            continue;
        }
        // insert reports false in `second` when the class is already in the set. Items that are
        // not equipped never enter it, so many of them may share a class.
        if (item.Equipped && !equipped.insert(item.ItemClass).second) {
            Logger::LogError(where + " refused: two equipped items of class " +
                             std::to_string(static_cast<int>(item.ItemClass)));
            return std::nullopt;
        }
        SessionUserItemData clean = item;
        // Only the two texts are cleaned; ImageName has already passed PlainName and can be copied
        // as it is.
        clean.Name = ChatText::Clean(item.Name);
        clean.Description = ChatText::Clean(item.Description);
        kept.PlayerItems.push_back(std::move(clean));
    }
    return kept;
}

} // namespace Quendra
