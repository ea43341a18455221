#pragma once
#include <functional>
#include <optional>
#include <string>

#include "frame/panels/korvel_panel.h"
#include "platform/render/sprite.h"
#include "records/web/item_detail_data.h"

namespace Quendra {

class LobbyManager;
namespace UI {
class Image;
class Text;
} // namespace UI

// The popup that describes one reward line tapped in a list: an item with its picture, name, amount,
// days or charge and stat bars, or an amount of chips, gold, stars or XP with its picture.
class ItemDetailPopupPanel : public KorvelPanel {
public:
    ItemDetailPopupPanel() = default;
    ItemDetailPopupPanel(const ItemDetailPopupPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> TextTitle, TextInfo;
    Ref<GameObject> ChargeContainer;
    Ref<UI::Text> ChargeText;
    Ref<UI::Image> ItemImage;
    Ref<GameObject> ItemStatsContainer;
    Ref<UI::Image> PowerImage, SpinImage, HelperImage, TimeImage;
    // The picture of an item or an amount by picture name; it may come later (`arrived` runs then).
    std::function<void(const std::string&, std::function<void(SpritePtr)> arrived)> LoadPicture;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void UpdateItemDetailPopup(const QuendraService::ItemDetailData& data);
    // The lobby's way in (ShowItemDetail): the entry's reward line.
    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;
    void OnClickBackground();
    void OnHide() override;

    // The title of a currency line: its first non-zero amount with the currency's name, or none.
    static std::optional<std::string> CurrencyTitle(const QuendraService::ItemDetailData& line);
    const std::string& ItemImageName() const { return mItemImageName; }

private:
    LobbyManager* Lobby() const;
    void ShowItemDetail(const QuendraService::ItemData& item);
    void ShowCurrencyItemDetail(const QuendraService::ItemDetailData& line);
    void SetPicture(const std::string& imageName);
    void SetItemStats(const QuendraService::ItemData& item);

    std::string mItemImageName;
};

} // namespace Quendra
