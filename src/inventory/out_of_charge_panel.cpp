/*
 * Fills a recharge offer for one item and turns a click on its chip or gold button into a recharge
 * request. ShowItem keeps a copy of the offer in mCurrentItem and Recharge reads it back, so a
 * recharge click is answered only between ShowItem and HidePanel. Both buttons end in Recharge and
 * differ only in the price type; the purchase itself is handed to the recharge manager found
 * through the match view.
 */
#include "inventory/out_of_charge_panel.h"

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
#include "frame/tools/helper_manager.h"

namespace Quendra {

// The handlers hold a Ref to the panel instead of a bare this and resolve it on each click, so a
// click that finds no panel does nothing. A button that is not set is skipped, and the others
// still get their handlers.
void OutOfChargePanel::Initialize(IIngamePanelHost* ingameUIManager) {
    GuiPanel::Initialize(ingameUIManager);
    Ref<OutOfChargePanel> self(this);
    if (KorvelButton* chips = ChipRechargeButton.Get())
        chips->SetButtonProperties([self] {
            if (OutOfChargePanel* p = self.Get()) p->OnRechargeWithChipsButtonClicked();
        });
    if (KorvelButton* gold = GoldRechargeButton.Get())
        gold->SetButtonProperties([self] {
            if (OutOfChargePanel* p = self.Get()) p->OnRechargeWithGoldButtonClicked();
        });
    if (KorvelButton* back = BackButton.Get())
        back->SetButtonProperties([self] {
            OutOfChargePanel* p = self.Get();
            if (!p) return;
            if (p->mIngameUIManager) p->mIngameUIManager->PlaySound(SoundType::MenuClick, true);
            p->HidePanel();
        });
}

void OutOfChargePanel::ShowItem(const QuendraService::PurchasableItemData& rechargeItem) {
    // An offer without item data returns before anything changes, so the previous item stays
    // current.
    if (!rechargeItem.ItemData) return;
    mCurrentItem = rechargeItem;
    const QuendraService::ItemData& item = *rechargeItem.ItemData;
    if (ItemStatsPanel* stats = ItemStats.Get()) stats->InitData({item.Power, item.Spin, item.Helper, item.Time}, true);
    if (UI::Text* name = NameText.Get()) name->SetText(Localization::Localize(item.Description));
    if (UI::Text* why = DescriptionText.Get())
        why->SetText(Localization::Format(Localization::Localize("ID_YourItemIsOutOfCharge"),
                                          {Tools::HelperManager::GetLocalizedItemType(item.ItemClass)}));
    if (UI::Image* picture = ItemImage.Get(); picture && ItemSprite) {
        picture->SetSprite(ItemSprite(item.ImageName));
        picture->SetEnabled(true);
    }
    // The scene gives both buttons their first state; a price shows its button.
    if (rechargeItem.ChipPrice > 0) {
        if (UI::Text* t = ChipPriceText.Get()) t->SetText(std::to_string(rechargeItem.ChipPrice));
        if (GameObject* go = ChipButtonObj.Get()) go->SetActive(true);
    }
    if (rechargeItem.GoldPrice > 0) {
        if (UI::Text* t = GoldPriceText.Get()) t->SetText(std::to_string(rechargeItem.GoldPrice));
        if (GameObject* go = GoldButtonObj.Get()) go->SetActive(true);
    }
    GuiPanel::ShowPanel();
}

void OutOfChargePanel::HidePanel() {
    GuiPanel::HidePanel();
    // Dropping the offer makes later recharge clicks do nothing until ShowItem sets a new one.
    mCurrentItem.reset();
}

void OutOfChargePanel::Recharge(QuendraService::PriceType priceType) {
    if (!mCurrentItem) return;
    if (mIngameUIManager) mIngameUIManager->PlaySound(SoundType::MenuClick, true);
    // The view and the manager are looked up at each click instead of being kept; when no manager
    // is found, the click has only played its sound.
    IngameRechargeView* view = IngameRechargeView::Find();
    V2MatchView* gm = view ? view->GameManager.Get() : nullptr;
    if (IngameRechargeManager* recharge = IngameRechargeManager::Of(gm))
        recharge->RechargeItemPopup(*mCurrentItem, true, priceType);
}

void OutOfChargePanel::OnRechargeWithChipsButtonClicked() { Recharge(QuendraService::PriceType::Chip); }
void OutOfChargePanel::OnRechargeWithGoldButtonClicked() { Recharge(QuendraService::PriceType::Gold); }

} // namespace Quendra
