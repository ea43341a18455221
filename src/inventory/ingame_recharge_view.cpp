/*
 * Decides how a player's item opens during a match and whether the recharge question appears. A
 * tapped item either goes straight to the detail panel or first causes a post to the game server,
 * whose reply opens the panel with the offer. Every path past the first checks ends in the panel
 * being shown, so a failed request costs the offer and not the detail.
 */
#include "inventory/ingame_recharge_view.h"

#include "frame/log/logger.h"
#include "inventory/detailed_item_info.h"
#include "inventory/recharge_popup_panel.h"
#include "match/v2_match_view.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

IngameRechargeView* IngameRechargeView::Find() {
    GameObject* go = GameObject::Find(ObjectName);
    return go ? go->GetComponent<IngameRechargeView>() : nullptr;
}

void IngameRechargeView::ShowItemDetail(const QuendraService::UserItemData& item, bool thisPlayer) {
    DetailedItemInfo* info = ItemInfo.Get();
    if (!info || !item.ItemData) return;
    const auto& type = item.ItemData->ItemType;
    // Both sides must hold: with a full charge of 10, an amount of 9 asks for an offer and 10 does
    // not.
    const bool below = thisPlayer && type && type->ShopItemType == QuendraService::ShopItemType::Charged &&
                       item.Amount < type->ItemValue;
    V2MatchView* gm = GameManager.Get();
    WebApiConnection* web = gm ? gm->Web() : nullptr;
    if (!below || !web || WebApiConnection::IsOfflineModeEnabled) {
        info->ShowPanel(item, thisPlayer);
        return;
    }
    // The reply runs after this call has returned, so it keeps its own copy of the item and looks
    // the panel up again.
    Ref<DetailedItemInfo> infoRef(info);
    const QuendraService::UserItemData owned = item;
    web->PostData(std::string(QuendraService::WebRoutes::GetChargedPurchasableItemData),
                  Json::Write(item.ItemData->ItemId), [infoRef, owned](const ResponseResult& reply) {
                      DetailedItemInfo* panel = infoRef.Get();
                      if (!panel) return;
                      const bool success = reply.Status == QuendraService::ResponseCode::Success;
                      // A failed reply is read as "null", so its data is never parsed as an offer.
                      auto read = Json::Read<QuendraService::PurchasableItemData>(success ? reply.Data : "null");
                      // Without its offer the item still shows.
                      if (!success || !read.Ok() || !read.Value().ItemData) {
                          Logger::LogWarning("IngameRechargeView: no recharge offer for the item; shown without one");
                          // The literal true holds because a request goes out only for this
                          // player's item.
                          panel->ShowPanel(owned, true);
                          return;
                      }
                      panel->ShowPanel(read.Value(), &owned);
                  });
}

void IngameRechargeView::ShowRechargePopupPanel(const std::vector<Guid>& outOfChargeItems) {
    RechargePopupPanel* popup = RechargePopup.Get();
    // A list that arrives while the popup is visible is dropped here, not queued.
    if (!popup || outOfChargeItems.empty() || popup->IsVisible) return;
    popup->ShowPanel(outOfChargeItems);
}

} // namespace Quendra
