/*
 * Draws one inventory or shop entry into a reusable cell and wires its buttons. Filling starts
 * from a reset to a neutral state, then adds what the item's kind, class and ownership call for:
 * owned info or prices, stats, the new mark and the equip button. Button actions run long after
 * the fill, so they hold copies of the item data and references to the panel, lobby or cell that
 * they check again on each tap. Purchases and box openings are handed to the lobby, chests and
 * equipping to the panel.
 */
#include "inventory/inventory_item_cell.h"

#include "inventory/cue_inspect_panel.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "inventory/inventory_item_list.h"
#include "inventory/inventory_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

using QuendraService::ItemClassType;
using QuendraService::ShopItemType;

// The helpers here skip a null reference, so a cell without one of the parts still gets the others
// filled.
void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* go = object.Get()) go->SetActive(on);
}
template <class C>
void Show(const Ref<C>& component, bool on) {
    // A component is hidden by switching off its whole game object, along with whatever else sits
    // on that object.
    if (C* c = component.Get()) c->GetGameObject()->SetActive(on);
}
void SetText(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
void Interactable(const Ref<KorvelButton>& button, bool on) {
    if (KorvelButton* b = button.Get()) b->SetInteractable(on);
}
// Called with nullptr this hands the button an empty function, which is how Reset drops the action
// of the item shown before.
void OnTap(const Ref<KorvelButton>& button, std::function<void()> action) {
    if (KorvelButton* b = button.Get()) b->SetButtonProperties(std::move(action));
}
void OnTap(const Ref<KorvelButton>& button, const std::string& caption, std::function<void()> action) {
    if (KorvelButton* b = button.Get()) b->SetButtonProperties(caption, std::move(action));
}

} // namespace

// Puts back each part that Fill may change only in some branches. A part switched on for one kind
// of item has to be switched off here, or it would stay visible when the cell is filled with
// another kind.
void InventoryItemCell::Reset() {
    Show(RemainingTimeInfoContainer, false);
    Show(ChargeInfoContainer, false);
    Show(AutoRechargeButton, false);
    OnTap(AutoRechargeButton, nullptr);
    Show(PayActionButton, true);
    Interactable(PayActionButton, true);
    OnTap(PayActionButton, nullptr);
    Show(OpenActionButton, false);
    Interactable(OpenActionButton, false);
    OnTap(OpenActionButton, nullptr);
    Show(EquipActionButton, true);
    Interactable(EquipActionButton, true);
    OnTap(EquipActionButton, nullptr);
    Show(StatsContainer, true);
    Show(PriceContainer, false);
    Show(InventoryNewItemMark, false);
    OnTap(ItemButton, nullptr);
    Show(CueViewImage, false);
}

// Resets before hiding, so that an unused cell keeps no action of its former item.
void InventoryItemCell::Clear() {
    Reset();
    GetGameObject()->SetActive(false);
}

// Fills the cell from the listed entry; a null owned means the item is not owned and is shown with
// its price. Amounts and expiry come from listed, while the equipped state comes from owned. An
// entry without item data or item type leaves the cell active but in its reset state.
void InventoryItemCell::Fill(InventoryPanel& panel, LobbyManager& lobby, QuendraService::PurchasableItemData& listed,
                             QuendraService::UserItemData* owned) {
    GetGameObject()->SetActive(true);
    // The cell's own copy; the auto-recharge switch flips its flag later, when listed may no
    // longer exist.
    mShown = listed;
    Reset();
    if (!listed.ItemData || !listed.ItemData->ItemType) return;
    const auto& item = *listed.ItemData;
    // The type on the listed entry wins over the type on the item itself. The check above has made
    // sure the item's own type exists, so the fallback can be read without another test.
    const ShopItemType kind = listed.ItemType ? listed.ItemType->ShopItemType : item.ItemType->ShopItemType;
    const int fullCharge = listed.ItemType ? listed.ItemType->ItemValue : item.ItemType->ItemValue;
    const bool equipped = owned && owned->Equipped;
    if (UI::Image* rarity = RarityImage.Get()) rarity->SetSprite(lobby.GetRaritySprite(&item));
    Show(EquippedImage, equipped);
    SetText(ItemTitle, Localization::Localize(item.Description));
    if (UI::Image* picture = ItemImage.Get()) {
        // The shop picture from the tab's bundles; until it came (or when it has none), the scene's own.
        SpritePtr sprite = panel.LoadedItemSprite(item.ImageName);
        if (!sprite && ItemSprite) sprite = ItemSprite(item.ImageName);
        picture->SetSprite(sprite);
        picture->SetPreserveAspect(true);
        // With no sprite from either source the picture is hidden, so that no blank image or
        // picture of an earlier item shows.
        picture->GetGameObject()->SetActive(sprite != nullptr);
    }
    if (item.ItemClass == ItemClassType::CueStick) {
        // A cue opens its inspection, with the listed entry as the inventory shows it.
        Show(CueViewImage, true);
        Ref<LobbyManager> lobbyRef(&lobby);
        // The entry is captured by value, because the tap comes after Fill has returned. The panel
        // gets its cue before the lobby switches to it.
        OnTap(ItemButton, [lobbyRef, shown = listed] {
            LobbyManager* l = lobbyRef.Get();
            auto* inspect = l ? dynamic_cast<CueInspectPanel*>(l->GetPanel(PanelType::CueInspectPanel)) : nullptr;
            if (!inspect) return;
            l->PlaySound(SoundType::MenuClick, true);
            inspect->SetCueData(shown);
            l->GoToPanel(PanelType::CueInspectPanel);
        });
    }
    if (owned) {
        switch (kind) {
        case ShopItemType::Numerable: {
            Show(RemainingTimeInfoContainer, true);
            SetText(OwnedInfoTitle, Localization::Localize("ID_Remaining"));
            // Only chests and tickets have a unit word: 3 chests give "3" followed by the
            // localized "ID_Chests", other classes just the number and a blank.
            const char* unit = item.ItemClass == ItemClassType::Chest    ? "ID_Chests"
                               : item.ItemClass == ItemClassType::Ticket ? "ID_Ticket"
                                                                         : "";
            SetText(OwnedInfo, std::to_string(listed.CurrentAmount) + " " +
                                   (*unit ? Localization::Localize(unit) : std::string()));
            Show(PayActionButton, false);
            if (item.ItemClass == ItemClassType::Chest) {
                Show(OpenActionButton, true);
                // With none left the open button stays visible but cannot be tapped.
                Interactable(OpenActionButton, listed.CurrentAmount != 0);
                Ref<InventoryPanel> panelRef(&panel);
                const auto chest = listed;
                OnTap(OpenActionButton, Localization::Localize("ID_Open"), [panelRef, chest] {
                    if (InventoryPanel* p = panelRef.Get()) p->OpenChest(chest);
                });
            }
            break;
        }
        case ShopItemType::Periodic: {
            Show(RemainingTimeInfoContainer, true);
            SetText(OwnedInfoTitle, Localization::Localize("ID_TimeRemaining"));
            // Without an expiry date the time left is an empty span, which shows as zero.
            const auto left = listed.ExpirationDate ? (*listed.ExpirationDate - DateTime::UtcNow()) : TimeSpan{};
            // Whole minutes, seconds cut off, and never below zero once the item has expired. For
            // example 1505 minutes show as 1 day (1505 / 1440), 1 hour (25 % 24) and 5 minutes
            // (1505 % 60).
            const auto minutes = std::max<std::int64_t>(0, static_cast<std::int64_t>(left.TotalSeconds()) / 60);
            SetText(OwnedInfo, Localization::Format(Localization::Localize("ID_Abr_DayHourMinute"),
                                                    {std::to_string(minutes / 1440), std::to_string(minutes / 60 % 24),
                                                     std::to_string(minutes % 60)}));
            Show(PayActionButton, false);
            break;
        }
        case ShopItemType::Permanent:
            Show(RemainingTimeInfoContainer, true);
            SetText(OwnedInfoTitle, "");
            SetText(OwnedInfo, Localization::Localize("ID_Permanent"));
            Show(PayActionButton, false);
            break;
        case ShopItemType::Charged: {
            Show(ChargeInfoContainer, true);
            SetText(ChargeText, std::to_string(listed.CurrentAmount));
            if (UI::Image* battery = ChargeImage.Get())
                battery->SetSprite(lobby.GetChargeAmountSprite(listed.CurrentAmount));
            Show(AutoRechargeButton, true);
            if (UI::Image* face = AutoRechargeImage.Get())
                face->SetSprite(lobby.GetAutoRechargeSprite(owned->AutoRecharge.has_value()));
            // The cell refers to itself through a Ref, not a bare this, so a tap or a late answer
            // from the currency box can find out that the cell is gone.
            Ref<InventoryItemCell> self(this);
            Ref<InventoryPanel> panelRef(&panel);
            const Guid id = item.ItemId;
            OnTap(AutoRechargeButton, [self, panelRef, id] {
                InventoryItemCell* cell = self.Get();
                InventoryPanel* p = panelRef.Get();
                LobbyManager* l = p ? p->Lobby() : nullptr;
                if (!cell || !p || !l) return;
                // The switch flips the listed flag; on, the currency box asks which currency pays.
                const bool on = !cell->mShown.IsAutoRecharge.value_or(false);
                // The flag is set on the cell's copy and on the panel's matching entries, so the
                // two agree and the next tap flips from the new value.
                cell->mShown.IsAutoRecharge = on;
                for (auto& data : p->Datas)
                    if (data.ItemData && data.ItemData->ItemId == id) data.IsAutoRecharge = on;
                if (on) {
                    // The box answers later through the callback, so the references are checked
                    // once more there. The button's face changes only with that answer, according
                    // to what was chosen.
                    l->ShowRechargeItemMessage(cell->mShown, [self, panelRef](bool chosen) {
                        InventoryItemCell* c = self.Get();
                        InventoryPanel* pp = panelRef.Get();
                        if (c && pp && pp->Lobby())
                            if (UI::Image* face = c->AutoRechargeImage.Get())
                                face->SetSprite(pp->Lobby()->GetAutoRechargeSprite(chosen));
                    });
                } else {
                    // Switching off needs no currency, so the request goes to the panel at once
                    // with no price type, and the face changes right away.
                    p->AddAutoRechargeRequest(id, std::nullopt);
                    if (UI::Image* face = cell->AutoRechargeImage.Get())
                        face->SetSprite(l->GetAutoRechargeSprite(false));
                }
            });
            // A full item cannot be recharged: at 50 of 50 the button is disabled, at 49 of 50 it
            // can be tapped.
            Interactable(PayActionButton, listed.CurrentAmount != fullCharge);
            Ref<LobbyManager> lobbyRef(&lobby);
            const auto shown = listed;
            OnTap(PayActionButton, Localization::Localize("ID_Recharge"), [lobbyRef, shown] {
                if (LobbyManager* l = lobbyRef.Get()) {
                    l->PlaySound(SoundType::Info, true);
                    l->ShowBuyItemMessage(shown, QuendraService::TransactionOrigin::Inventory, PanelType::Inventory);
                }
            });
            break;
        }
        default: break;
        }
    } else {
        // An item on sale: its prices and a buy button per currency it is sold in.
        Show(PriceContainer, true);
        // A price of zero or less means not sold in that currency. With both prices set they stand
        // on two lines, chips first; with one there is no line break.
        std::string price;
        if (listed.ChipPrice > 0) price += std::to_string(listed.ChipPrice) + " " + Localization::Localize("ID_Chips");
        if (listed.GoldPrice > 0)
            price += (price.empty() ? "" : "\n") + std::to_string(listed.GoldPrice) + " " +
                     Localization::Localize("ID_Gold");
        SetText(PriceText, price);
        Ref<LobbyManager> lobbyRef(&lobby);
        const auto shown = listed;
        // Chips take precedence: an item priced at 500 chips and 5 gold is bought with chips here,
        // and gold is used only when there is no chip price.
        const auto currency = listed.ChipPrice > 0 ? QuendraService::PriceType::Chip : QuendraService::PriceType::Gold;
        OnTap(PayActionButton, Localization::Localize("ID_Buy"), [lobbyRef, shown, currency] {
            if (LobbyManager* l = lobbyRef.Get())
                l->BuyItem(shown, currency, QuendraService::TransactionOrigin::Shop, PanelType::Inventory);
        });
    }
    // Stats: none for boosters, tickets and chests; passive cells for a charged item without charge.
    const bool noStats = item.ItemClass == ItemClassType::Booster || item.ItemClass == ItemClassType::Ticket ||
                         item.ItemClass == ItemClassType::Chest;
    Show(StatsContainer, !noStats);
    if (!noStats) {
        // Only an owned charged item counts as spent, and only at exactly zero charges. The stat
        // values stay the same; just the bar sprites change.
        const bool spent = owned && owned->ItemData && owned->ItemData->ItemType &&
                           owned->ItemData->ItemType->ShopItemType == ShopItemType::Charged &&
                           listed.CurrentAmount == 0;
        const int stats[] = {item.Power, item.Spin, item.Helper, item.Time};
        // The images are matched to the stats by position, so their order in the cell must be
        // power, spin, helper, time.
        for (std::size_t i = 0; i < StatImages.size(); ++i)
            if (UI::Image* bar = StatImages[i].Get())
                bar->SetSprite(spent ? lobby.GetStatPassiveBarSprite(stats[i]) : lobby.GetStatBarSprite(stats[i]));
    }
    // The one-time "new" mark the reward popup left.
    const std::string newKey = std::string(InventoryPanel::NewItemKeyPrefix) + item.ItemId.ToString();
    if (SettingsStore::Shared().GetString(newKey) == "new") {
        Show(InventoryNewItemMark, true);
        // Deleting the key as soon as it is read makes the mark show once: it stays until this
        // cell is next reset, and a later fill finds no key. The save keeps the deletion in the
        // stored settings.
        SettingsStore::Shared().DeleteKey(newKey);
        SettingsStore::Shared().Save();
    }
    // Equip: equipable owned items; an equipped cue stick cannot be taken off, only replaced.
    if (owned && InventoryItemList::IsEquipable(item.ItemClass)) {
        const bool cue = item.ItemClass == ItemClassType::CueStick;
        // Hidden only for a cue that is equipped; an unequipped cue offers to equip, and other
        // equipable classes offer both directions.
        Show(EquipActionButton, !(equipped && cue));
        Ref<InventoryPanel> panelRef(&panel);
        Ref<LobbyManager> lobbyRef(&lobby);
        const auto data = item;
        OnTap(EquipActionButton, Localization::Localize(equipped ? "ID_Unequip" : "ID_Equip"),
              [panelRef, lobbyRef, data] {
                  InventoryPanel* p = panelRef.Get();
                  LobbyManager* l = lobbyRef.Get();
                  if (!p || !l || !l->GetWebConnection()) return;
                  l->PlaySound(SoundType::ButtonClick, true);
                  auto user = l->GetWebConnection()->PlayerData ? l->GetWebConnection()->PlayerData->UserData : nullptr;
                  if (!user) return;
                  QuendraService::UserItemData* mine = nullptr;
                  // The player's current items are searched at the time of the tap, because the
                  // equipped state may have changed since the cell was filled. The entry found,
                  // not the button's caption, decides which way the tap goes.
                  for (auto& o : *user->UserItems)
                      if (o.Equals(data)) {
                          mine = &o;
                          break;
                      }
                  if (!mine) return;
                  // The class is tested again here, so a cue equipped since the fill is left alone
                  // even though its button still shows.
                  if (!mine->Equipped) p->EquipItem(data);
                  else if (data.ItemClass != ItemClassType::CueStick) p->UnequipItem(*mine);
              });
    } else {
        Show(EquipActionButton, false);
    }
}

} // namespace Quendra
