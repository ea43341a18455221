/*
 * Fills a lobby popup with the logo, title and texts of one of two sibling games and sends the
 * player to that game's store page. SetGameType only stores the type, so it has to come before
 * ShowPanel, which hands the stored type to UpdateUI. The play button reads the same stored type
 * when it is clicked. Hiding the popup also runs the lobby's close-all callback, when one is set.
 */
#include "services/app_promotion_popup_panel.h"

#include "frame/localization/localization.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/rate_us_panel.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::GameType;

namespace {
// Three-cushion is promoted with the carom game, so both types give the carom logo, texts and
// package id.
bool IsCarom(GameType type) { return type == GameType::Carom || type == GameType::ThreeCushion; }
} // namespace

void AppPromotionPopupPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType) {
    KorvelPanel::Initialize(lobbyManager, Quendra::PanelType::AppPromotionPopupPanel);
    ShowOption = ShowPanelOption::Popup;
}

void AppPromotionPopupPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    UpdateUI(mGameType);
}

void AppPromotionPopupPanel::UpdateUI(GameType gameType) {
    const bool carom = IsCarom(gameType);
    // A type that is neither carom nor snooker leaves the widgets as they were.
    if (!carom && gameType != GameType::Snooker) return;
    const std::string appName = carom ? "Carom Korvel 3D" : "Snooker Korvel 3D";
    if (UI::Image* logo = ImageAppLogo.Get()) logo->SetSprite(carom ? ImageCaromAppLogo : ImageSnookerAppLogo);
    if (UI::Text* t = TextTitle.Get())
        t->SetText(Localization::Format(Localization::Localize("ID_AppPromotion"),
                                        {carom ? "CAROM KORVEL 3D" : "SNOOKER KORVEL 3D"}));
    if (UI::Text* t = TitleInfo.Get())
        t->SetText(Localization::Localize(carom ? "ID_AppPromotionTitleInfoCarom" : "ID_AppPromotionTitleInfoSnooker"));
    if (UI::Text* t = TextAppName.Get()) t->SetText(appName);
    if (UI::Text* t = TextButton.Get()) t->SetText(Localization::Localize("ID_Play") + " " + appName);
}

void AppPromotionPopupPanel::OnPlayButtonClicked() {
    const bool carom = IsCarom(mGameType);
    if (!carom && mGameType != GameType::Snooker) return;
    const std::string& package = carom ? CaromPackageId : SnookerPackageId;
    if (mWebConnection) mWebConnection->OpenUrl(RateUsPanel::StoreAppLink(package), RateUsPanel::StoreWebLink(package));
}

void AppPromotionPopupPanel::OnCloseButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->Back();
}

void AppPromotionPopupPanel::HidePanel() {
    KorvelPanel::HidePanel();
    // Closing the popups hides this one again; once is enough.
    if (mClosingPopups || !CloseAllPopups) return;
    mClosingPopups = true;
    CloseAllPopups();
    // Lowered again so that the next hide of this panel runs the callback too.
    mClosingPopups = false;
}

} // namespace Quendra
