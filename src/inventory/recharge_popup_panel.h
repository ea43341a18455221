#pragma once
#include <optional>
#include <vector>

#include "frame/panels/gui_panel.h"
#include "platform/json/guid.h"
#include "records/web/purchasable_item_data.h"

namespace Quendra {

class KorvelButton;
struct ResponseResult;
namespace UI {
class Text;
}

// The match's question for an item that ran out of charge: later, or yes (its recharge offer, fetched
// from the game server, opens in the out-of-charge panel). Each item is asked about once per match.
class RechargePopupPanel : public GuiPanel {
public:
    RechargePopupPanel() = default;
    RechargePopupPanel(const RechargePopupPanel& other) : GuiPanel(other) {}

    Ref<UI::Text> QuestionText;
    Ref<KorvelButton> LaterButton, YesButton;

    using GuiPanel::Initialize;
    using GuiPanel::ShowPanel;
    void Initialize(IIngamePanelHost* ingameUIManager) override;
    // Shows the question for the first listed item not asked about yet; none: nothing shows.
    void ShowPanel(const std::vector<Guid>& outOfChargeItems);
    void OnLaterButtonClicked();
    void OnYesButtonClicked();
    void GetChargedPurchasableItemDataResponse(const ResponseResult& reply);

    const std::optional<Guid>& SelectedItem() const { return mSelectedItem; }
    const std::vector<Guid>& ShownItems() const { return mShownItems; }
    const std::optional<QuendraService::PurchasableItemData>& Offer() const { return purchasableItemData; }

private:
    void MarkShown();
    // The hub's connection as it is now (the panel is made before the hub has one).
    WebApiConnection* Web() const;

    std::optional<QuendraService::PurchasableItemData> purchasableItemData;
    std::vector<Guid> mOutOfChargeItems;
    std::vector<Guid> mShownItems;
    std::optional<Guid> mSelectedItem;
};

} // namespace Quendra
