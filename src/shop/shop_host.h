#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/panels/i_lobby_panel_host.h"
#include "frame/panels/panel_type.h"
#include "platform/core/event.h"
#include "platform/json/guid.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "records/web/item_detail_data.h"
#include "records/web/price_type.h"

namespace Quendra {

class MessageBoxPanel;

// The lobby as the shop sees it: the state the other lobby pages share with the buy flow, and the
// lobby operations the flow ends in (the message box, the reward popups, the top bar). The lobby
// controller is the one host; it lives above this module. Main thread only.
class ShopHost : public ILobbyPanelHost {
public:
    // Raised after a purchase once the owned items were read again.
    Event<> ItemBought;
    // The owned items are known to be stale (a won item); the next read of them clears it.
    bool IsInventoryDirty = false;
    // The inventory's batch of automatic-recharge choices; the inventory sets it when it initialises.
    std::function<void(const Guid&, std::optional<QuendraService::PriceType>)> AddAutoRechargeRequest;
    // The chip or gold panel as a popup: the text explains why it opened; set by that panel.
    std::function<void(QuendraService::PriceType, const std::string&, std::optional<PanelType>)> OpenPaymentPopup;
    // Set in the scene: the currencies' pictures of the box buttons and the automatic-recharge switch faces.
    TexturePtr ChipTexture;
    TexturePtr GoldTexture;
    TexturePtr StarTexture;
    SpritePtr AutoRechargeOn;
    SpritePtr AutoRechargeOff;

    // The picture of a currency (chips, gold or stars), or none.
    TexturePtr GetPriceTexture(QuendraService::PriceType priceType) const;
    SpritePtr GetAutoRechargeSprite(bool on) const { return on ? AutoRechargeOn : AutoRechargeOff; }

    // The lobby's single message box, or nullptr.
    virtual MessageBoxPanel* GetMessageBox() = 0;
    virtual bool IsShowHideAnimationActive() const = 0;
    virtual void DisableBlocker() = 0;
    virtual void UpdateTopBar() = 0;
    // One reward popup per line through the popup queue (at the front when highPriority), then the queue runs.
    virtual void ShowRewards(const std::vector<QuendraService::ItemDetailData>& rewards, bool highPriority,
                             std::optional<std::string> title, SpritePtr sprite) = 0;
};

} // namespace Quendra
