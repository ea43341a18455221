#include "inventory/ingame_recharge_view.h"

#include "inventory/recharge_popup_panel.h"
#include "platform/engine/game_object.h"

namespace Quendra {

IngameRechargeView* IngameRechargeView::Find() {
    GameObject* go = GameObject::Find(ObjectName);
    return go ? go->GetComponent<IngameRechargeView>() : nullptr;
}

void IngameRechargeView::ShowRechargePopupPanel(const std::vector<Guid>& outOfChargeItems) {
    RechargePopupPanel* popup = RechargePopup.Get();
    if (!popup || outOfChargeItems.empty() || popup->IsVisible) return;
    popup->ShowPanel(outOfChargeItems);
}

} // namespace Quendra
