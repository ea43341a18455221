#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/json/guid.h"

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "records/web/price_type.h"
#include "records/web/user_item_data.h"

namespace Quendra {

class DetailedItemInfo;
class OutOfChargePanel;
class V2MatchView;
class RechargePopupPanel;

// What the match's recharge needs of its interface: the question popup and the out-of-charge panel,
// and the hub's confirmation box, shortage shops and notifications (the hub lives above this module and
// fills the operations in). A component on the object "IngameRechargeView" of the match scene. Main thread.
class IngameRechargeView : public KorvelBehaviour {
public:
    static constexpr const char* ObjectName = "IngameRechargeView";

    IngameRechargeView() = default;
    IngameRechargeView(const IngameRechargeView& other) : KorvelBehaviour(other) {}

    // The view of the match scene, or none.
    static IngameRechargeView* Find();

    // The match whose recharge the panels' buttons drive.
    Ref<V2MatchView> GameManager;
    Ref<RechargePopupPanel> RechargePopup;
    Ref<DetailedItemInfo> ItemInfo;
    Ref<OutOfChargePanel> OutOfCharge;
    // A yes-or-cancel box: title, text, the confirm button's caption, what confirm does.
    std::function<void(const std::string&, const std::string&, const std::string&, std::function<void()>)> ShowConfirm;
    // The wallet is short: the price type, the price, whether the item is owned, its name, a quick charge.
    std::function<void(QuendraService::PriceType, int, bool, const std::string&, bool)> NotEnoughCurrency;
    // An in-match notification: header, text, whether it carries the recharge icon.
    std::function<void(const std::string&, const std::string&, bool)> Notify;
    // A recharge purchase is on its way; the item detail's buy buttons wait for it.
    bool IsWaitingForResponse = false;

    // A tap on a player's equipped item: this player's charged item below full charge opens with its recharge
    // offer (fetched from the game server), anything else on its own.
    void ShowItemDetail(const QuendraService::UserItemData& item, bool thisPlayer);

    // Opens the recharge question for the first item not asked about yet in this match.
    void ShowRechargePopupPanel(const std::vector<Guid>& outOfChargeItems);
};

} // namespace Quendra
