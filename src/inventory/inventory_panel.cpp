/*
 * Runs the inventory page from server replies: selecting a tab posts for its items, and the reply
 * is checked, arranged into Datas and painted into the cells one page at a time. The item pictures
 * load on their own and neither request waits for the other, so both end by refilling the cells.
 * The owned items live in the connection's user data, which the equip and auto-recharge code
 * changes in place and the stat bars, marks and names are drawn from. Callbacks hold a Ref and do
 * nothing when it no longer yields the panel.
 */
#include "inventory/inventory_panel.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "inventory/inventory_item_cell.h"
#include "inventory/inventory_item_list.h"
#include "inventory/open_chest_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/equip_item_request.h"
#include "records/web/equip_item_response.h"
#include "records/web/get_user_item_data_request.h"
#include "records/web/get_user_item_data_response.h"
#include "records/web/update_auto_recharge_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"
#include "frame/tools/helper_manager.h"

namespace Quendra {

namespace {

using QuendraService::ItemClassType;
using QuendraService::PriceType;
namespace Routes = QuendraService::WebRoutes;

// The same five classes as in InventoryItemList::IsEquipable, so the two lists have to change
// together. A class left out here never lights its silhouette mark.
constexpr ItemClassType kEquipable[] = {ItemClassType::CueStick, ItemClassType::Glove, ItemClassType::Glass,
                                        ItemClassType::Chalk, ItemClassType::Watch};

// Null when the connection, its player data or the user data is absent. The returned shared
// pointer keeps the user data alive while a caller walks the owned items.
std::shared_ptr<QuendraService::UserData> UserOf(WebApiConnection* web) {
    return web && web->PlayerData ? web->PlayerData->UserData : nullptr;
}

} // namespace

// Null when the host is not a LobbyManager, so each use in this class tests the result.
LobbyManager* InventoryPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void InventoryPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    for (std::size_t i = 0; i < TabButtons.size(); ++i)
        if (KorvelButton* tab = TabButtons[i].Get()) {
            Ref<InventoryPanel> self(this);
            // Copied per button, because the handler runs long after the loop variable is gone.
            const int index = static_cast<int>(i);
            tab->SetButtonProperties([self, index] {
                if (InventoryPanel* panel = self.Get()) panel->SetTabSelectedIndex(index);
            });
        }
    Ref<InventoryPanel> self(this);
    if (KorvelButton* b = PreviousPageButton.Get())
        b->SetButtonProperties([self] {
            if (InventoryPanel* p = self.Get()) p->ChangePage(-1);
        });
    if (KorvelButton* b = NextPageButton.Get())
        b->SetButtonProperties([self] {
            if (InventoryPanel* p = self.Get()) p->ChangePage(1);
        });
    if (LobbyManager* lobby = Lobby()) {
        // Lets code that knows just the lobby, not this panel, hand over an auto-recharge choice.
        // This is an assignment, so a panel initialized later takes the place of this one.
        lobby->AddAutoRechargeRequest = [self](const Guid& id, std::optional<PriceType> price) {
            if (InventoryPanel* p = self.Get()) p->AddAutoRechargeRequest(id, price);
        };
        statManager.GetStatBarSprites(lobby->StatSprites);
        // The tour's second inventory step points at the item grid of the cue page.
        const bool cues = std::any_of(TabClasses.begin(), TabClasses.end(), [](const auto& classes) {
            return std::find(classes.begin(), classes.end(), ItemClassType::CueStick) != classes.end();
        });
        // The grid has no field of its own: it is found as the parent of the first cell, so the
        // cells must sit directly under it for the tour to point at the right object.
        InventoryItemCell* first = Cells.empty() ? nullptr : Cells.front().Get();
        if (Transform* grid = first ? first->GetTransform()->Parent() : nullptr; cues && grid)
            lobby->Tour.Highlight(grid->GetGameObject(), QuendraService::TutorialState::Module4, 2, false);
        // The session's owned items as the server has them, for the bars here and the next match.
        lobby->SendGetUserItemsRequest();
    }
}

void InventoryPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    UpdateUserStats();
    // Choices a former visit left in the list, for instance because no reply came, are dropped
    // here and not posted again.
    mAutoRechargeRequests.clear();
}

void InventoryPanel::OnShown(bool visibleAtBackground) {
    // Shown merely behind another panel, the page keeps its tab, page and list. Coming to the
    // front selects the current tab again, which reloads it from the first page.
    if (!visibleAtBackground) TabManager_OnButtonPressed(SelectedIndex);
    KorvelPanel::OnShown(visibleAtBackground);
}

void InventoryPanel::OnEnable() {
    if (LobbyManager* lobby = Lobby()) {
        // Paired with the Remove in OnDisable, so purchases reload the list just while the panel
        // is enabled.
        lobby->ItemBought.Add(this, &InventoryPanel::OnItemBought);
        Ref<InventoryPanel> self(this);
        lobby->SendGetUserItemsRequest([self] {
            if (InventoryPanel* p = self.Get()) p->UpdateEquippedItemButtons();
        });
    }
    mUpdateLocalAutoRechargeData = false;
}

void InventoryPanel::OnDisable() {
    // The last chance to post the choices made on this visit; a tab change is the other moment
    // they go out.
    SendAutoRechargeRequests();
    if (LobbyManager* lobby = Lobby()) lobby->ItemBought.Remove(this, &InventoryPanel::OnItemBought);
}

void InventoryPanel::SetTabSelectedIndex(int index) {
    if (LobbyManager* lobby = Lobby()) lobby->PlaySound(SoundType::MenuClick, true);
    TabManager_OnButtonPressed(index);
}

void InventoryPanel::OnInfoButtonClicked() {
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    lobby->GoToPanel(PanelType::EquipmentInfo);
}

void InventoryPanel::TabManager_OnButtonPressed(int index) {
    // Without tabs the clamp below would get an upper bound of -1, under its lower bound, which
    // std::clamp does not allow.
    if (TabClasses.empty()) return;
    mUpdateLocalAutoRechargeData = false;
    SendAutoRechargeRequests();
    // With three tabs, index 7 selects tab 2 and index -1 selects tab 0. The new index must be
    // stored before UpdateItems, which takes the classes to ask for from it.
    SelectedIndex = std::clamp(index, 0, static_cast<int>(TabClasses.size()) - 1);
    PageIndex = 0;
    // The selected tab's own button is switched off, the others on, so a press always leads to a
    // different tab.
    for (std::size_t i = 0; i < TabButtons.size(); ++i)
        if (KorvelButton* tab = TabButtons[i].Get()) tab->SetInteractable(static_cast<int>(i) != SelectedIndex);
    UpdateItems();
    if (LobbyManager* lobby = Lobby()) {
        Ref<InventoryPanel> self(this);
        lobby->SendGetUserItemsRequest([self] {
            if (InventoryPanel* p = self.Get()) p->UpdateEquippedItemButtons();
        });
    }
}

void InventoryPanel::UpdateItems() {
    if (!mWebConnection || !mWebConnection->PlayerData || TabClasses.empty()) return;
    QuendraService::Request::GetUserItemDataRequest request;
    request.ItemClassTypeList = TabClasses[static_cast<std::size_t>(SelectedIndex)];
    Ref<InventoryPanel> self(this);
    // Captured by value in both callbacks as the tab the request was made for; comparing it with
    // SelectedIndex on arrival tells a late reply from a current one.
    const int tab = SelectedIndex;
    std::vector<std::string> bundles;
    // The picture bundles are named after the item classes, one bundle for each class of the tab.
    for (const QuendraService::ItemClassType itemClass : *request.ItemClassTypeList)
        bundles.emplace_back(EnumName(itemClass));
    mWebConnection->LoadItemSprites(bundles, [self, tab](const WebApiConnection::SpriteList& sprites) {
        InventoryPanel* p = self.Get();
        // Pictures for a tab left since, or a page closed meanwhile, are not taken.
        if (!p || !p->IsActiveAndEnabled() || tab != p->SelectedIndex) return;
        p->mItemSprites = sprites;
        // The list may be on screen already, so the cells are filled again to pick up the
        // pictures.
        p->UpdateAllVisibleItems();
    });
    mWebConnection->PostData(std::string(Routes::GetUserItems), Json::Write(request),
                             [self, tab](const ResponseResult& reply) {
                                 if (InventoryPanel* p = self.Get()) p->GetInventoryItemsCallback(reply, tab);
                             });
}

// Works as a row of gates: status, tab, readable data, sane values. Datas, the page and the cells
// change after the last gate, so a rejected reply leaves the page as it was.
void InventoryPanel::GetInventoryItemsCallback(const ResponseResult& reply, int tab) {
    if (reply.Status != QuendraService::ResponseCode::Success) {
        Logger::Log("InventoryItemScrollAdapter.GetInventoryItemsCallback : " + std::string(EnumName(reply.Status)),
                    Logger::LogLevel::Always);
        return;
    }
    // A reply for a tab the player has left since is not shown.
    if (tab != SelectedIndex) return;
    const auto read = Json::Read<QuendraService::GetUserItemDataResponse>(reply.Data);
    if (!read.Ok() || !read.Value().UserItems) {
        Logger::LogError("InventoryItemScrollAdapter.GetInventoryItemsCallback: unreadable list, the cells are kept");
        return;
    }
    const auto& list = *read.Value().UserItems;
    // One bad entry rejects the whole list. An empty list passes, since all_of is true for no
    // elements, and leads to the empty-tab notice.
    const bool sane = std::all_of(list.begin(), list.end(), [](const QuendraService::PurchasableItemData& item) {
        return item.ItemData && item.ItemData->ItemType && item.CurrentAmount >= 0 && item.ChipPrice >= 0 &&
               item.GoldPrice >= 0;
    });
    if (!sane) {
        Logger::LogError(
            "InventoryItemScrollAdapter.GetInventoryItemsCallback: an unknown item, a negative count or price; the "
            "cells are kept");
        return;
    }
    const auto user = UserOf(mWebConnection);
    const auto& classes = TabClasses[static_cast<std::size_t>(SelectedIndex)];
    // With no user data an empty owned list is passed, so the items are sorted but none is moved
    // to the front as equipped.
    Datas = InventoryItemList::Arrange(list, user ? *user->UserItems : std::vector<QuendraService::UserItemData>{},
                                       classes);
    PageIndex = 0;
    UpdateAllVisibleItems();
    // Set on every accepted reply, so the notice also goes away again once the tab has items. Its
    // text names the first class of the tab, even when the tab covers several.
    if (GameObject* notice = NoItemsGO.Get()) notice->SetActive(Datas.empty());
    if (Datas.empty())
        if (UI::Text* text = NoItemsText.Get())
            text->SetText(Localization::Format(Localization::Localize("ID_EmptyItemCategoryDescription"),
                                               {Tools::HelperManager::GetLocalizedItemType(classes.front())}));
    UpdateLocalAutoRechargeData();
    UpdateUserStats();
}

void InventoryPanel::UpdateAllVisibleItems() {
    LobbyManager* lobby = Lobby();
    const auto user = UserOf(mWebConnection);
    if (!lobby || !user) return;
    const std::size_t perPage = Cells.size();
    for (std::size_t i = 0; i < perPage; ++i) {
        InventoryItemCell* cell = Cells[i].Get();
        if (!cell) continue;
        // With 8 cells, page 1 and 10 items, cells 0 and 1 take items 8 and 9, and cells 2 to 7
        // are cleared.
        const std::size_t index = static_cast<std::size_t>(PageIndex) * perPage + i;
        if (index >= Datas.size()) {
            cell->Clear();
            continue;
        }
        // The owned entry is looked up anew on each refill, because the pointer leads into the
        // owned list and would dangle if that list were replaced.
        cell->Fill(*this, *lobby, Datas[index], InventoryItemList::OwnedEntry(*user->UserItems, Datas[index]));
    }
    // Rounds up: 10 items in 8 cells give (10 + 7) / 8 = 2 pages. An empty list gives 0, which
    // leaves both arrows off, and the test for no cells avoids a division by zero.
    const int pages = perPage == 0 ? 1 : static_cast<int>((Datas.size() + perPage - 1) / perPage);
    if (KorvelButton* b = PreviousPageButton.Get()) b->SetInteractable(PageIndex > 0);
    if (KorvelButton* b = NextPageButton.Get()) b->SetInteractable(PageIndex + 1 < pages);
}

SpritePtr InventoryPanel::LoadedItemSprite(const std::string& imageName) const {
    // A plain search by name; the first match wins, and a name not loaded yet gives null until the
    // pictures arrive and the cells are refilled.
    for (const auto& [name, sprite] : mItemSprites)
        if (name == imageName) return sprite;
    return nullptr;
}

void InventoryPanel::ChangePage(int delta) {
    const std::size_t perPage = std::max<std::size_t>(1, Cells.size());
    // At least one page even for an empty list, so the clamp gets the valid range 0 to 0. On page
    // 0 a step of -1 stays on page 0.
    const int pages = std::max(1, static_cast<int>((Datas.size() + perPage - 1) / perPage));
    PageIndex = std::clamp(PageIndex + delta, 0, pages - 1);
    UpdateAllVisibleItems();
}

void InventoryPanel::OpenChest(const QuendraService::PurchasableItemData& chest) {
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    lobby->GoToPanel(PanelType::OpenChestPanel);
    // The panel is fetched after the switch to it and is filled just when it really is an
    // OpenChestPanel; otherwise the chest is not passed on.
    if (auto* panel = dynamic_cast<OpenChestPanel*>(lobby->GetPanel(PanelType::OpenChestPanel)))
        panel->UpdateOpenChestPanel(chest);
}

// Does not test the connection itself: UnequipItem does so first, and the callback in EquipItem
// gets here with user data in hand, which UserOf cannot give without a connection.
void InventoryPanel::PostEquip(const QuendraService::ItemData& item, bool equip) {
    QuendraService::EquipItemRequest request;
    request.ItemData = item;
    request.Equip = equip;
    Ref<InventoryPanel> self(this);
    mWebConnection->PostData(std::string(Routes::EquipItem), Json::Write(request), [self](const ResponseResult& reply) {
        if (InventoryPanel* p = self.Get()) p->EquipItemResponse(reply);
    });
}

void InventoryPanel::EquipItem(const QuendraService::ItemData& item) {
    LobbyManager* lobby = Lobby();
    if (!lobby || !mWebConnection) return;
    UpdateLocalAutoRechargeData();
    Ref<InventoryPanel> self(this);
    // The fresh list decides which item of the class is equipped now; offline or a failed read drops the equip.
    lobby->SendGetUserItemsRequest([self, item] {
        // Runs later, so the item was captured by value and the user data is fetched again here,
        // after the re-read. Pointers taken before the request could lead into an old list.
        InventoryPanel* p = self.Get();
        const auto user = p ? UserOf(p->mWebConnection) : nullptr;
        if (!user) return;
        QuendraService::UserItemData* chosen = nullptr;
        for (auto& owned : *user->UserItems)
            if (owned.Equals(item)) {
                chosen = &owned;
                break;
            }
        // An item the player no longer owns is not equipped, and the one in use stays equipped.
        if (!chosen) return;
        QuendraService::UserItemData* previous = nullptr;
        // Leaving out the chosen entry matters when it is equipped already: it would otherwise
        // count as its own predecessor and be unequipped right after being equipped.
        for (auto& owned : *user->UserItems)
            if (&owned != chosen && owned.Equipped && owned.ItemData && owned.ItemData->ItemClass == item.ItemClass) {
                previous = &owned;
                break;
            }
        // Example: with cue A equipped, choosing cue B marks B and posts it as equipped, then
        // unmarks A and posts it as unequipped. Both flags change locally without waiting for a
        // reply.
        chosen->Equipped = true;
        p->PostEquip(*chosen->ItemData, true);
        if (previous) {
            previous->Equipped = false;
            p->PostEquip(*previous->ItemData, false);
        }
    });
}

void InventoryPanel::UnequipItem(QuendraService::UserItemData& item) {
    if (!mWebConnection || !item.ItemData) return;
    // Cleared before UpdateUserStats, which reads this flag for the marks and the names.
    item.Equipped = false;
    PostEquip(*item.ItemData, false);
    UpdateUserStats();
}

void InventoryPanel::EquipItemResponse(const ResponseResult& reply) {
    if (reply.Status != QuendraService::ResponseCode::Success) return;
    const auto read = Json::Read<QuendraService::EquipItemResponse>(reply.Data);
    const auto user = UserOf(mWebConnection);
    if (!read.Ok() || !read.Value().ItemData || !user) return;
    for (auto& owned : *user->UserItems)
        if (owned.Equals(*read.Value().ItemData)) {
            // The server's answer replaces the flag that was set ahead of the post. One reply
            // speaks for one item, so an equip that pushes out another item comes through here
            // twice.
            owned.Equipped = read.Value().IsEquipped;
            break;
        }
    // The cells are refilled just while the page is visible, whereas the bars, marks and names are
    // brought up to date in either case.
    if (IsVisible) UpdateAllVisibleItems();
    UpdateUserStats();
}

void InventoryPanel::AddAutoRechargeRequest(const Guid& itemId, std::optional<PriceType> priceType) {
    // The list holds at most one entry per item: a second choice removes the first instead of
    // joining it, and a third starts anew.
    const auto pending =
        std::find_if(mAutoRechargeRequests.rbegin(), mAutoRechargeRequests.rend(),
                     [&](const QuendraService::UpdateAutoRechargeData& d) { return d.ItemId == itemId; });
    if (pending == mAutoRechargeRequests.rend()) {
        QuendraService::UpdateAutoRechargeData choice;
        choice.ItemId = itemId;
        choice.IsAutoRecharge = priceType;
        mAutoRechargeRequests.push_back(choice);
        return;
    }
    // A second choice cancels the pending one; the local copy, already changed, flips back.
    if (mUpdateLocalAutoRechargeData)
        if (const auto user = UserOf(mWebConnection)) {
            const auto listed = std::find_if(Datas.begin(), Datas.end(),
                                             [&](const auto& d) { return d.ItemData && d.ItemData->ItemId == itemId; });
            // The price kind to restore comes from the shown list: a chip price of 500 gives Chip,
            // a chip price of 0 gives Gold, and so does an item not in Datas.
            const bool chips = listed != Datas.end() && listed->ChipPrice != 0;
            for (auto& owned : *user->UserItems) {
                if (!owned.ItemData || owned.ItemData->ItemId != itemId) continue;
                // A set price kind means the switch is on, so it is cleared; anything else is
                // turned on with the kind chosen above.
                if (owned.AutoRecharge == PriceType::Chip || owned.AutoRecharge == PriceType::Gold)
                    owned.AutoRecharge.reset();
                else owned.AutoRecharge = chips ? PriceType::Chip : PriceType::Gold;
            }
        }
    // base() of a reverse iterator points one element past the one it stands for. With pending at
    // index 1, pending.base() is index 2 and std::next(pending).base() is index 1, the entry to
    // erase.
    mAutoRechargeRequests.erase(std::next(pending).base());
}

void InventoryPanel::UpdateLocalAutoRechargeData() {
    if (mAutoRechargeRequests.empty()) return;
    // Remembers that the local copies carry the pending choices, so that AddAutoRechargeRequest
    // has to flip them back on a cancel. A tab change and OnEnable reset it.
    mUpdateLocalAutoRechargeData = true;
    const auto user = UserOf(mWebConnection);
    if (!user) return;
    // Writes the chosen value instead of toggling, so running this again with the same choices
    // changes nothing. Every owned entry with the item's id gets it.
    for (const auto& choice : mAutoRechargeRequests)
        for (auto& owned : *user->UserItems)
            if (owned.ItemData && owned.ItemData->ItemId == choice.ItemId) owned.AutoRecharge = choice.IsAutoRecharge;
}

void InventoryPanel::SendAutoRechargeRequests() {
    // Without a connection the choices stay in the list for a later call.
    if (mAutoRechargeRequests.empty() || !mWebConnection) return;
    QuendraService::UpdateAutoRechargeRequest request;
    request.UpdateAutoRechargeList = mAutoRechargeRequests;
    Ref<InventoryPanel> self(this);
    // The status is not looked at: whatever the reply says, the list is emptied.
    mWebConnection->PostData(std::string(Routes::SetAutoRecharge), Json::Write(request), [self](const ResponseResult&) {
        if (InventoryPanel* p = self.Get()) p->mAutoRechargeRequests.clear();
    });
}

void InventoryPanel::UpdateUserStats() {
    const auto user = UserOf(mWebConnection);
    if (!user) return;
    // The bar sprites are taken from the lobby before UpdateStats, so the bars are drawn with the
    // current set.
    if (LobbyManager* lobby = Lobby()) statManager.GetStatBarSprites(lobby->StatSprites);
    statManager.UpdateStats(*user->UserItems, UserPowerStatBars, UserSpinStatBars, UserHelperStatBars,
                            UserTimeStatBars);
    UpdateSilhouette();
    UpdateEquippedItemButtons();
}

void InventoryPanel::UpdateSilhouette() {
    const auto user = UserOf(mWebConnection);
    std::map<ItemClassType, bool> status;
    // All classes start as not equipped, so a mark goes out when its item is unequipped, and all
    // go out when there is no user data.
    for (ItemClassType c : kEquipable) status[c] = false;
    if (user)
        for (const auto& owned : *user->UserItems)
            if (owned.Equipped && owned.ItemData && status.count(owned.ItemData->ItemClass))
                status[owned.ItemData->ItemClass] = true;
    for (auto& [type, logo] : EquippedLogos)
        if (GameObject* go = logo.Get()) go->SetActive(status[type]);
}

void InventoryPanel::UpdateEquippedItemButtons() {
    const auto user = UserOf(mWebConnection);
    // Every name is reset to a dash before the user data is tested, so a class with nothing
    // equipped, or a player without data, shows no stale name.
    for (auto& [type, name] : EquippedItemNames)
        if (UI::Text* text = name.Get()) text->SetText("-");
    if (!user) return;
    for (const auto& owned : *user->UserItems) {
        if (!owned.Equipped || !owned.ItemData) continue;
        // Uses find, not the index operator, which would add an empty entry to the map for a class
        // the scene gave no text. If two entries of a class are equipped, the later one's text
        // stays.
        const auto it = EquippedItemNames.find(owned.ItemData->ItemClass);
        if (it != EquippedItemNames.end())
            if (UI::Text* text = it->second.Get()) text->SetText(Localization::Localize(owned.ItemData->Description));
    }
}

} // namespace Quendra
