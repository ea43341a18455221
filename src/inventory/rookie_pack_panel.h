#pragma once
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "records/web/user_item_data.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
class WebApiConnection;
struct ResponseResult;
namespace UI {
class Text;
}

// The one-time gift of starter items for a new player. The server grants the pack when the panel shows
// ("user/giverookiepacks") and the granted items join the owned items at once; the claim button only
// closes the panel.
class RookiePackPanel : public KorvelPanel {
public:
    RookiePackPanel() = default;
    RookiePackPanel(const RookiePackPanel& other) : KorvelPanel(other) {}

    Ref<KorvelButton> ClaimButton;
    Ref<UI::Text> ClaimButtonText, TitleText, DesriptionText, InformationText;
    Ref<GameObject> LogoObject;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    // The guided first match's instance: its hub gives the web connection.
    void Initialize(IIngamePanelHost* ingameUIManager) override;
    // In the guided first match, after the player's first pocketed ball: the pack shows and is granted.
    void ShowIngameRookiePack();
    void ShowPanel() override;
    void OnShown(bool visibleAtBackground) override;
    void HidePanel() override;
    void OnHide() override;
    void OnShownForFirstTime() override;

    void SendEquipRookieItemsRequest();
    void GetRookieItemsResponse(const ResponseResult& reply);
    // The granted items join the owned ones; each unequips the first equipped owned item of its class.
    static void AddGrantedItems(std::vector<QuendraService::UserItemData>& owned,
                                const std::vector<QuendraService::UserItemData>& granted);
    // Whether the login of this web client was shown or granted the pack (none: no login to show it to).
    static bool SeenBy(const WebApiConnection* web);

private:
    LobbyManager* Lobby() const;
    WebApiConnection* Web() const;
    void SetTexts();
    void MarkSeen();
};

} // namespace Quendra
