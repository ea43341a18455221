/*
 * Fills one panel in two forms, a plain display of an equipped item and an offer to recharge it.
 * Both ShowPanel overloads reset the shared elements, fill in the item and then open the base
 * panel. The offer form keeps its item in mPurchasableItemData, which Buy reads when a price
 * button is clicked; the display form empties it, so Buy then does nothing. The purchase itself is
 * handed to the match's IngameRechargeManager, and the recharge view's waiting flag keeps a second
 * one from starting meanwhile.
 */
#include "inventory/detailed_item_info.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/panels/i_ingame_panel_host.h"
#include "inventory/ingame_recharge_manager.h"
#include "inventory/ingame_recharge_view.h"
#include "inventory/item_stats_panel.h"
#include "match/v2_match_view.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quendra {

using QuendraService::ShopItemType;

namespace {
void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* go = object.Get()) go->SetActive(on);
}
template <class C>
void ShowOf(const Ref<C>& ref, bool on) {
    if (C* c = ref.Get()) c->GetGameObject()->SetActive(on);
}
// An item without a type counts as not charged.
bool IsCharged(const QuendraService::ItemData& item) {
    return item.ItemType && item.ItemType->ShopItemType == ShopItemType::Charged;
}
} // namespace

DetailedItemInfo::ChargeSprite DetailedItemInfo::ChargeSpriteOf(int charge) {
    // Full needs an exact match: 50 is Full, 49 and 16 are Normal, 15 is Low, and a value above 50
    // is Normal as well.
    if (charge == 50) return ChargeSprite::Full;
    return charge >= 16 ? ChargeSprite::Normal : ChargeSprite::Low;
}

void DetailedItemInfo::Initialize(IIngamePanelHost* ingameUIManager) {
    GuiPanel::Initialize(ingameUIManager);
    // The button callbacks hold a Ref instead of a bare this, so a click that comes after the
    // panel is gone finds null and does nothing.
    Ref<DetailedItemInfo> self(this);
    if (KorvelButton* chips = ChipButton.Get())
        chips->SetButtonProperties([self] {
            if (DetailedItemInfo* p = self.Get()) p->OnChipButtonClicked();
        });
    if (KorvelButton* gold = GoldButton.Get())
        gold->SetButtonProperties([self] {
            if (DetailedItemInfo* p = self.Get()) p->OnGoldButtonClicked();
        });
    if (KorvelButton* close = CloseButton.Get())
        close->SetButtonProperties([self] {
            DetailedItemInfo* p = self.Get();
            if (!p) return;
            if (p->mIngameUIManager) p->mIngameUIManager->PlaySound(SoundType::ButtonClick, true);
            p->HidePanel();
        });
}

// Hides the parts that not every form or item shows. Each ShowPanel calls it before turning its
// own parts on, or the charge or buttons of the previous item would remain.
void DetailedItemInfo::ResetUIElement() {
    Show(ButtonsContainer, false);
    Show(DescriptionContainer, false);
    ShowOf(ChargeTextHeader, false);
    ShowOf(ChargeImageHeader, false);
}

void DetailedItemInfo::ShowCharge(int value) {
    if (UI::Text* text = ChargeTextHeader.Get()) {
        text->SetText(std::to_string(value));
        text->GetGameObject()->SetActive(true);
    }
    if (UI::Image* image = ChargeImageHeader.Get()) {
        const ChargeSprite kind = ChargeSpriteOf(value);
        image->SetSprite(kind == ChargeSprite::Full     ? FullChargeSprite
                         : kind == ChargeSprite::Normal ? NormalChargeSprite
                                                        : LowChargeSprite);
        image->GetGameObject()->SetActive(true);
    }
}

void DetailedItemInfo::Fill(const QuendraService::ItemData& item, bool charged) {
    if (ItemStatsPanel* stats = ItemStats.Get())
        stats->InitData({item.Power, item.Spin, item.Helper, item.Time}, charged);
    if (UI::Text* name = ItemNameHeader.Get()) name->SetText(Localization::Localize(item.Description));
    // Without an ItemSprite source the picture keeps the sprite it had.
    if (UI::Image* picture = ItemImage.Get(); picture && ItemSprite) picture->SetSprite(ItemSprite(item.ImageName));
}

void DetailedItemInfo::ShowPanel(const QuendraService::UserItemData& equippedItem, bool isLeftPlayer) {
    // Leaves before anything is reset, so a call without item data keeps the panel as it was.
    if (!equippedItem.ItemData) return;
    ResetUIElement();
    Show(BackgroundSmall, true);
    Show(BackgroundBig, false);
    // Drops the offer of an earlier opening, so Buy cannot act on an item that is no longer
    // displayed.
    mPurchasableItemData.reset();
    if (IngameRechargeView* view = IngameRechargeView::Find()) view->IsWaitingForResponse = false;
    // The opponent's charge stays private.
    if (isLeftPlayer && IsCharged(*equippedItem.ItemData)) ShowCharge(equippedItem.Amount);
    Fill(*equippedItem.ItemData, true);
    GuiPanel::ShowPanel();
}

void DetailedItemInfo::ShowPanel(const QuendraService::PurchasableItemData& item,
                                 const QuendraService::UserItemData* userItem) {
    if (!item.ItemData) return;
    mPurchasableItemData = item;
    ResetUIElement();
    // Clears the wait of an earlier purchase, so Buy accepts clicks for this offer.
    if (IngameRechargeView* view = IngameRechargeView::Find()) view->IsWaitingForResponse = false;
    std::optional<int> charge;
    bool normalBars = false;
    if (IsCharged(*item.ItemData)) {
        charge = item.CurrentAmount;
        normalBars = true;
    }
    // The player's own record overrides the offer's amount. With 20 in the offer and 0 in the
    // record, the header shows 0 and the bars are filled with charged = false.
    if (userItem && userItem->ItemData && IsCharged(*userItem->ItemData)) {
        charge = userItem->Amount;
        normalBars = userItem->Amount != 0;
    }
    Fill(*item.ItemData, normalBars);
    if (charge) ShowCharge(*charge);
    Show(ButtonsContainer, true);
    Show(DescriptionContainer, true);
    if (UI::Text* text = Description.Get()) text->SetText(Localization::Localize("ID_RechargeNow"));
    // A price of zero hides the button for that currency, so an item sold for gold alone shows one
    // button.
    ShowOf(ChipButton, item.ChipPrice > 0);
    ShowOf(GoldButton, item.GoldPrice > 0);
    if (UI::Text* t = ChipButtonPriceText.Get()) t->SetText(std::to_string(item.ChipPrice));
    if (UI::Text* t = GoldButtonPriceText.Get()) t->SetText(std::to_string(item.GoldPrice));
    Show(BackgroundBig, true);
    Show(BackgroundSmall, false);
    GuiPanel::ShowPanel();
}

// Starts the purchase of the stored offer in the given currency. The waiting flag is not set here
// but in ConfirmRecharge, once the player has agreed, so cancelling the question leaves the
// buttons usable.
void DetailedItemInfo::Buy(QuendraService::PriceType priceType) {
    IngameRechargeView* view = IngameRechargeView::Find();
    // A purchase on its way: the buttons wait for its reply.
    if (!view || view->IsWaitingForResponse || !mPurchasableItemData) return;
    if (mIngameUIManager) mIngameUIManager->PlaySound(SoundType::MenuClick, true);
    V2MatchView* gm = view->GameManager.Get();
    // Of accepts a null match view and returns null for it, so gm needs no check of its own.
    if (IngameRechargeManager* recharge = IngameRechargeManager::Of(gm))
        recharge->RechargeItemPopup(*mPurchasableItemData, false, priceType);
}

void DetailedItemInfo::OnChipButtonClicked() { Buy(QuendraService::PriceType::Chip); }
void DetailedItemInfo::OnGoldButtonClicked() { Buy(QuendraService::PriceType::Gold); }

} // namespace Quendra
