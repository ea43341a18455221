#pragma once
#include <optional>

#include "frame/panels/gui_panel.h"
#include "platform/render/sprite.h"
#include "records/web/purchasable_item_data.h"
#include "records/web/user_item_data.h"

namespace Quendra {

class ItemStatsPanel;
class KorvelButton;
namespace UI {
class Image;
class Text;
} // namespace UI

// An equipped item of a player in the match, opened from the player details: its name, stat bars and, for
// this player's charged item, its charge; this player's charged item below full charge also offers to
// recharge at once for chips or gold, through the match's recharge.
class DetailedItemInfo : public GuiPanel {
public:
    enum class ChargeSprite { Full, Normal, Low };

    DetailedItemInfo() = default;
    DetailedItemInfo(const DetailedItemInfo& other) : GuiPanel(other) {}

    Ref<UI::Image> ItemImage;
    Ref<UI::Text> ItemNameHeader;
    Ref<ItemStatsPanel> ItemStats;
    Ref<UI::Text> ChargeTextHeader;
    Ref<UI::Image> ChargeImageHeader;
    SpritePtr FullChargeSprite, NormalChargeSprite, LowChargeSprite;
    Ref<GameObject> ButtonsContainer, DescriptionContainer, BackgroundSmall, BackgroundBig;
    Ref<KorvelButton> ChipButton, GoldButton, CloseButton;
    Ref<UI::Text> ChipButtonPriceText, GoldButtonPriceText, Description;
    std::function<SpritePtr(const std::string&)> ItemSprite;

    using GuiPanel::Initialize;
    using GuiPanel::ShowPanel;
    void Initialize(IIngamePanelHost* ingameUIManager) override;
    // Display form: an equipped item; the charge only for this client's own charged item.
    void ShowPanel(const QuendraService::UserItemData& equippedItem, bool isLeftPlayer);
    // Offer form: this player's charged item below full charge, with its recharge prices.
    void ShowPanel(const QuendraService::PurchasableItemData& item, const QuendraService::UserItemData* userItem);
    void OnChipButtonClicked();
    void OnGoldButtonClicked();

    // The charge picture of a charge value: exactly 50 full, 16 or more normal, else low.
    static ChargeSprite ChargeSpriteOf(int charge);

private:
    void ResetUIElement();
    void ShowCharge(int value);
    void Fill(const QuendraService::ItemData& item, bool passive);
    void Buy(QuendraService::PriceType priceType);

    std::optional<QuendraService::PurchasableItemData> mPurchasableItemData;
};

} // namespace Quendra
