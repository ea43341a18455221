#pragma once
#include <string>
#include "frame/panels/panel_type.h"
#include "platform/render/sprite.h"

namespace Quendra {

class InventoryPanel;
class LobbyManager;
class MainPanel;
class OpenChestPanel;
class PaymentPanel;
class RewardPopupPanel;
namespace UI {
class RectTransform;
}

// The lobby's item screens built in code: the inventory page, the chest page and the reward popup, the
// generated sprites the item screens share (stat bars, batteries, rarity frames, currencies) and a
// picture for every catalogue item, drawn from its picture name.
struct ShopScreens {
    // The lobby's sprite sets of the item screens.
    static void SetLobbySprites(LobbyManager& lobby);
    // The picture of a catalogue item or currency amount by picture name (never none); "Crown" is the
    // final round's crown.
    static SpritePtr ItemPicture(const std::string& imageName);
    static InventoryPanel* BuildInventory(UI::RectTransform* parent);
    static OpenChestPanel* BuildOpenChest(UI::RectTransform* parent);
    static RewardPopupPanel* BuildRewardPopup(UI::RectTransform* parent);
    // The chip panel (chips) or the gold panel (gold).
    static PaymentPanel* BuildPayment(UI::RectTransform* parent, bool gold);
    // The main page's ways to the inventory and the chip and gold panels.
    static void AddMainPanelButtons(LobbyManager& lobby, MainPanel& main);
    // Opens the chip or the gold panel as a page (not as the shortage popup).
    static void OpenShopPage(LobbyManager& lobby, PanelType page);
};

} // namespace Quendra
