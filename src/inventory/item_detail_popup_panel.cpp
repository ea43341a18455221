/*
 * Fills the popup from one reward line. ShowPopup hands the line to UpdateItemDetailPopup, which
 * resets the optional parts and then branches: a line that carries ItemData goes to
 * ShowItemDetail, any other to ShowCurrencyItemDetail. Both branches call SetPicture, which
 * requests the picture and takes it when it arrives, at once or later. mItemImageName ties a late
 * picture to the line now shown.
 */
#include "inventory/item_detail_popup_panel.h"

#include "frame/localization/localization.h"
#include "frame/tools/helper_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_item.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quendra {

namespace {

using QuendraService::ShopItemType;

void SetText(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* go = object.Get()) go->SetActive(on);
}

} // namespace

LobbyManager* ItemDetailPopupPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void ItemDetailPopupPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
}

// The table order decides when a line has more than one amount: 0 chips, 250 gold and 40 XP give
// 250 with the ID_Gold name, and the XP is left out.
std::optional<std::string> ItemDetailPopupPanel::CurrencyTitle(const QuendraService::ItemDetailData& line) {
    const std::pair<std::int64_t, const char*> amounts[] = {{line.ChipAmount, "ID_Chips"},
                                                            {line.GoldAmount, "ID_Gold"},
                                                            {line.StarAmount, "ID_Star"},
                                                            {line.XPAmount, "ID_XP_Caps"}};
    for (const auto& [amount, key] : amounts)
        if (amount != 0) return std::to_string(amount) + " " + Localization::Localize(key);
    return std::nullopt;
}

void ItemDetailPopupPanel::UpdateItemDetailPopup(const QuendraService::ItemDetailData& data) {
    // One panel shows line after line, so what the previous line switched on is cleared first; the
    // branches below only switch parts on.
    Show(ChargeContainer, false);
    Show(ItemStatsContainer, false);
    SetText(TextInfo, "");
    if (data.ItemData) ShowItemDetail(*data.ItemData);
    else ShowCurrencyItemDetail(data);
}

void ItemDetailPopupPanel::ShowPopup(const UI::PopupQueueItem& entry) {
    if (entry.ItemDetailData) UpdateItemDetailPopup(*entry.ItemDetailData);
}

void ItemDetailPopupPanel::SetPicture(const std::string& imageName) {
    UI::Image* image = ItemImage.Get();
    if (!image) return;
    // Hidden until the new sprite arrives, so the previous picture does not stand beside the new
    // title; a null sprite leaves it hidden.
    image->SetEnabled(false);
    // Stored before LoadPicture runs, because the callback compares against it and may be called
    // before LoadPicture returns.
    mItemImageName = imageName;
    if (!LoadPicture) return;
    Ref<ItemDetailPopupPanel> self(this);
    LoadPicture(imageName, [self, imageName](SpritePtr sprite) {
        ItemDetailPopupPanel* p = self.Get();
        // A picture of a line shown earlier is dropped.
        if (!p || !sprite || p->mItemImageName != imageName) return;
        if (UI::Image* picture = p->ItemImage.Get()) {
            picture->SetSprite(sprite);
            picture->SetEnabled(true);
        }
    });
}

void ItemDetailPopupPanel::ShowItemDetail(const QuendraService::ItemData& item) {
    SetText(TextTitle, Localization::Localize(item.Description));
    SetPicture(item.ImageName);
    // An item without an ItemType counts as a Bundle and reaches the default case, so the cases
    // that read item.ItemType can rely on it being set.
    const ShopItemType kind = item.ItemType ? item.ItemType->ShopItemType : ShopItemType::Bundle;
    bool stats = false;
    switch (kind) {
    case ShopItemType::Numerable:
        SetText(TextInfo, std::to_string(item.ItemType->ItemValue));
        if (UI::Text* info = TextInfo.Get()) info->GetGameObject()->SetActive(true);
        break;
    case ShopItemType::Periodic: {
        // Whole days, the remainder dropped: 604800 gives 7 with ID_Days, 129600 gives 1 with
        // ID_Day.
        const std::int64_t days = item.ItemType->ItemDuration / 86400;
        SetText(TextInfo, std::to_string(days) + " " + Localization::Localize(days == 1 ? "ID_Day" : "ID_Days"));
        if (UI::Text* info = TextInfo.Get()) info->GetGameObject()->SetActive(true);
        stats = true;
        break;
    }
    case ShopItemType::Permanent: stats = true; break;
    case ShopItemType::Charged:
        Show(ChargeContainer, true);
        // A reward always comes fully charged.
        SetText(ChargeText, "50");
        stats = true;
        break;
    default: break;
    }
    if (stats) SetItemStats(item);
}

void ItemDetailPopupPanel::SetItemStats(const QuendraService::ItemData& item) {
    LobbyManager* lobby = Lobby();
    // Leaves ItemStatsContainer hidden, as UpdateItemDetailPopup set it, so an item that cannot be
    // equipped shows no bars whatever its type.
    if (!Tools::HelperManager::IsEquipable(item.ItemClass) || !lobby) return;
    Show(ItemStatsContainer, true);
    lobby->SetStatBars({PowerImage.Get(), SpinImage.Get(), HelperImage.Get(), TimeImage.Get()}, item);
}

void ItemDetailPopupPanel::ShowCurrencyItemDetail(const QuendraService::ItemDetailData& line) {
    if (const auto title = CurrencyTitle(line)) SetText(TextTitle, *title);
    SetPicture(Tools::HelperManager::GetItemDetailImageName(line));
}

void ItemDetailPopupPanel::OnClickBackground() {
    if (mLobbyManager) mLobbyManager->Back();
}

void ItemDetailPopupPanel::OnHide() {
    if (UI::Image* image = ItemImage.Get()) image->SetSprite(nullptr);
    KorvelPanel::OnHide();
}

} // namespace Quendra
