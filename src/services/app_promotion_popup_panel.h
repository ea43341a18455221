#pragma once
#include <functional>
#include <string>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"
#include "records/web/game_type.h"

namespace Quendra {

namespace UI {
class Image;
class Text;
} // namespace UI

// The popup that promotes the makers' carom and snooker games, filled for the game type it was given.
class AppPromotionPopupPanel : public KorvelPanel {
public:
    AppPromotionPopupPanel() = default;
    AppPromotionPopupPanel(const AppPromotionPopupPanel& other) : KorvelPanel(other) {}

    Ref<UI::Image> ImageAppLogo;
    SpritePtr ImageCaromAppLogo;
    SpritePtr ImageSnookerAppLogo;
    Ref<UI::Text> TextTitle, TitleInfo, TextAppName, TextButton;
    // The sibling games' package ids (this deployment's).
    std::string CaromPackageId = "com.tessam.caromkorvel3d";
    std::string SnookerPackageId = "com.tessam.snookerkorvel3d";
    // Closes every lobby popup (the lobby sets it).
    std::function<void()> CloseAllPopups;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void HidePanel() override;
    void SetGameType(QuendraService::GameType gameType) { mGameType = gameType; }
    void UpdateUI(QuendraService::GameType gameType);
    void OnPlayButtonClicked();
    void OnCloseButtonClicked() override;

private:
    QuendraService::GameType mGameType = QuendraService::GameType::Carom;
    bool mClosingPopups = false;
};

} // namespace Quendra
