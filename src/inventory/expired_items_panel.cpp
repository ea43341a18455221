/*
 * Fills a popup with the name, picture and stats of one expired item and closes it through the
 * lobby host. Initialize wires the close button once, while ShowPopup fills in an entry and wires
 * the continue button each time. Both buttons go back a page and differ in the sound they play.
 */
#include "inventory/expired_items_panel.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_item.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"

namespace Quendra {

// Null when the host is absent or is not a LobbyManager; ShowPopup then leaves the stat bars as
// they are.
LobbyManager* ExpiredItemsPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void ExpiredItemsPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
    Ref<ExpiredItemsPanel> self(this);
    if (KorvelButton* close = CloseButton.Get())
        close->SetButtonProperties([self] {
            ExpiredItemsPanel* p = self.Get();
            if (!p || !p->mLobbyManager) return;
            p->mLobbyManager->PlaySound(SoundType::ButtonClick, true);
            p->mLobbyManager->Back();
        });
}

void ExpiredItemsPanel::ShowPopup(const UI::PopupQueueItem& entry) {
    // An entry without an item changes nothing on the panel and is only logged.
    if (!entry.ItemDetailData || !entry.ItemDetailData->ItemData) {
        Logger::LogError("ExpiredItemsPanel.ShowPopup: an entry without an item");
        return;
    }
    const QuendraService::ItemData& item = *entry.ItemDetailData->ItemData;
    if (UI::Text* text = TitleText.Get()) text->SetText(ProgressionPopups::UpperKey("ID_ItemExpired"));
    if (UI::Text* text = ItemTitleText.Get()) text->SetText(Localization::Localize(item.Description));
    if (UI::Image* image = ItemRawImage.Get()) {
        SpritePtr sprite = ItemSprite ? ItemSprite(item.ImageName) : nullptr;
        image->SetSprite(sprite);
        // With no sprite the image is switched off, so neither an empty frame nor the picture of
        // the previous item appears.
        image->SetEnabled(sprite != nullptr);
    }
    if (LobbyManager* lobby = Lobby()) {
        lobby->SetStatBars({PowerImage.Get(), SpinImage.Get(), HelperImage.Get(), TimeImage.Get()}, item);
    }
    if (UI::Text* text = ContinueButtonText.Get()) text->SetText(Localization::Localize("ID_Ok"));
    // The callback may outlive the panel, so it holds a Ref and checks it on each click.
    Ref<ExpiredItemsPanel> self(this);
    if (KorvelButton* button = ContinueButton.Get())
        button->SetButtonProperties([self] {
            ExpiredItemsPanel* p = self.Get();
            if (!p || !p->mLobbyManager) return;
            p->mLobbyManager->PlaySound(SoundType::MenuClick, true);
            p->mLobbyManager->Back();
        });
}

} // namespace Quendra
