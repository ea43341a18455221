#pragma once
#include <functional>
#include <string>

#include "frame/panels/korvel_panel.h"
#include "platform/render/sprite.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
namespace UI {
class Image;
class Text;
} // namespace UI

// The popup that tells the player one item has expired: its name, picture and stat bars. The popup queue
// shows one per expired item, one after another.
class ExpiredItemsPanel : public KorvelPanel {
public:
    ExpiredItemsPanel() = default;
    ExpiredItemsPanel(const ExpiredItemsPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> TitleText, ItemTitleText, ContinueButtonText;
    Ref<UI::Image> ItemRawImage, PowerImage, SpinImage, HelperImage, TimeImage;
    Ref<KorvelButton> ContinueButton, CloseButton;
    std::function<SpritePtr(const std::string&)> ItemSprite;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;

private:
    LobbyManager* Lobby() const;
};

} // namespace Quendra
