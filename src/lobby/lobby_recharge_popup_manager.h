#pragma once
#include <vector>
#include "platform/json/guid.h"

namespace QuendraNetwork {
struct ItemIdData;
}

namespace Quendra {

class WebApiConnection;

// The ids of the player's limited-use items that ran out of charge in this run's matches, so that the
// lobby can offer to recharge them afterwards. Kept in memory only, for the whole run, by the web
// connection. Main thread only.
class LobbyRechargePopupManager {
public:
    static constexpr const char* OUT_OF_CHARGE_ITEMS_KEY = "OutOfChargeItems";

    // The connection's list, made on first use.
    static LobbyRechargePopupManager& Of(WebApiConnection& webConnection);

    // Without repeats, in the order first reported.
    std::vector<Guid> PendingOutOfChargeItems;

    void SaveOutOfChargeItems(const QuendraNetwork::ItemIdData& outOfChargeItems);
    void RemoveOutOfChargeItem(const Guid& itemId);
};

} // namespace Quendra
