/*
 * Runs a paged information popup whose current page is kept in mVisiblePanelIndex. Arrow buttons,
 * gamepad and toggles all change that index and call UpdateUI, which shows the page and sets its
 * title. Separately, each OnShown rebuilds the strip of equipped items from the player data, so a
 * change of equipment appears at the next opening.
 */
#include "inventory/equipment_info_panel.h"

#include "frame/input/game_pad_adapter.h"
#include "frame/localization/localization.h"
#include "inventory/player_equipments.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

void EquipmentInfoPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
    PageStrip.BindGamepad(
        GamePad.Get(), [this] { OnNavigateToLeftButtonClicked(); }, [this] { OnNavigateToRightButtonClicked(); });
    // A language change before the first showing needs no work, since OnShownForFirstTime writes
    // the title in the language then in use.
    Localization::OnLocalizeChanged().Add(this, [this] {
        if (FirstTimeShown) UpdateUI();
    });
}

void EquipmentInfoPanel::OnShownForFirstTime() {
    KorvelPanel::OnShownForFirstTime();
    mVisiblePanelIndex = 0;
    UpdateUI();
}

void EquipmentInfoPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    ShowEquipments();
}

void EquipmentInfoPanel::ShowEquipments() {
    PlayerEquipments* strip = Equipments.Get();
    const PlayerData* player = mWebConnection ? mWebConnection->PlayerData.get() : nullptr;
    // Without player data the strip keeps its previous content.
    if (!strip || !player || !player->UserData) return;
    // The bar pictures are the lobby's, made with its scene.
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) {
        strip->StatImages = lobby->Bars;
        strip->NoEnergyStatImages = lobby->PassiveBars;
    }
    std::vector<QuendraService::UserItemData> equipped;
    // A missing item list is treated as an empty one, which still initializes the strip with no
    // equipped items.
    for (const auto& item : player->UserData->UserItems.value_or(std::vector<QuendraService::UserItemData>{}))
        if (item.Equipped) equipped.push_back(item);
    // A slot leads to the inventory, where that class is equipped.
    strip->Initialize(mWebConnection, std::move(equipped), [this](int) {
        if (mLobbyManager) mLobbyManager->Back();
    });
}

void EquipmentInfoPanel::UpdateUI() {
    // The arrow handlers step the index without a range check, so -1 can arrive here; the index
    // ShowPage returns replaces it before the title is chosen.
    mVisiblePanelIndex = PageStrip.ShowPage(Panels, mVisiblePanelIndex);
    // Pages past the second keep the title they had.
    const char* key = mVisiblePanelIndex == 0   ? "ID_Information"
                      : mVisiblePanelIndex == 1 ? "ID_ChargeInformationTitle"
                                                : nullptr;
    if (UI::Text* title = TitleText.Get(); title && key)
        title->SetText(Localization::Localize(key, GuiLocalizeCaseType::AllUpper));
}

void EquipmentInfoPanel::OnNavigateToLeftButtonClicked() {
    --mVisiblePanelIndex;
    UpdateUI();
}

void EquipmentInfoPanel::OnNavigateToRightButtonClicked() {
    ++mVisiblePanelIndex;
    UpdateUI();
}

void EquipmentInfoPanel::OnToggleButtonClicked(int index) {
    mVisiblePanelIndex = index;
    UpdateUI();
}

} // namespace Quendra
