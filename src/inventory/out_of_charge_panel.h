#pragma once
#include <optional>

#include "frame/panels/gui_panel.h"
#include "platform/render/sprite.h"
#include "records/web/price_type.h"
#include "records/web/purchasable_item_data.h"

namespace Quendra {

class ItemStatsPanel;
class KorvelButton;
namespace UI {
class Image;
class Text;
} // namespace UI

// The match's recharge offer for an item out of charge: its stats, name and why, and a chip and a gold
// button for the prices the offer has. A button asks the match's recharge to confirm and buy.
class OutOfChargePanel : public GuiPanel {
public:
    OutOfChargePanel() = default;
    OutOfChargePanel(const OutOfChargePanel& other) : GuiPanel(other) {}

    Ref<ItemStatsPanel> ItemStats;
    Ref<UI::Image> ItemImage;
    Ref<UI::Text> NameText, DescriptionText, ChipPriceText, GoldPriceText;
    Ref<GameObject> ChipButtonObj, GoldButtonObj;
    Ref<KorvelButton> ChipRechargeButton, GoldRechargeButton, BackButton;
    // The item picture by picture name (the scene's generated pictures).
    std::function<SpritePtr(const std::string&)> ItemSprite;

    using GuiPanel::Initialize;
    void Initialize(IIngamePanelHost* ingameUIManager) override;
    void ShowItem(const QuendraService::PurchasableItemData& rechargeItem);
    void HidePanel() override;
    void OnRechargeWithChipsButtonClicked();
    void OnRechargeWithGoldButtonClicked();

    const std::optional<QuendraService::PurchasableItemData>& CurrentItem() const { return mCurrentItem; }

private:
    void Recharge(QuendraService::PriceType priceType);
    std::optional<QuendraService::PurchasableItemData> mCurrentItem;
};

} // namespace Quendra
