/*
 * Keeps a duplicate-free list of items that ran out of charge, one list per web connection,
 * created the first time Of is called.
 */
#include "lobby/lobby_recharge_popup_manager.h"

#include <algorithm>
#include "records/realtime/item_id_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

LobbyRechargePopupManager& LobbyRechargePopupManager::Of(WebApiConnection& webConnection) {
    if (!webConnection.RechargeManager) webConnection.RechargeManager = std::make_shared<LobbyRechargePopupManager>();
    return *webConnection.RechargeManager;
}

// Ids already pending are skipped, so reporting A, B and then B, C leaves A, B, C.
void LobbyRechargePopupManager::SaveOutOfChargeItems(const QuendraNetwork::ItemIdData& outOfChargeItems) {
    for (const Guid& id : outOfChargeItems.ItemIds)
        if (std::find(PendingOutOfChargeItems.begin(), PendingOutOfChargeItems.end(), id) ==
            PendingOutOfChargeItems.end())
            PendingOutOfChargeItems.push_back(id);
}

// An id that is not pending leaves the list unchanged.
void LobbyRechargePopupManager::RemoveOutOfChargeItem(const Guid& itemId) {
    std::erase(PendingOutOfChargeItems, itemId);
}

} // namespace Quendra
