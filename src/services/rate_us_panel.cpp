/*
 * Decides when the store rating popup is due and handles its two buttons. IsDue compares the
 * stored date with today, both passed through the same date format. The back button writes that
 * date through DateText, while the rate button opens the store, posts to the server when online
 * and leaves the date as it was.
 */
#include "services/rate_us_panel.h"

#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
constexpr const char* kDateFormat = "%m/%d/%Y";

std::optional<std::time_t> ParseDate(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), kDateFormat, &parts);
    // Text left over after the date counts as unreadable, which IsDue treats as not shown yet.
    if (!end || *end != '\0') return std::nullopt;
    const std::time_t at = timegm(&parts);
    return at == -1 ? std::nullopt : std::optional(at);
}
} // namespace

bool RateUsPanel::IsDue(bool proposalActive, const std::string& storedDate, std::time_t nowUtc) {
    if (!proposalActive) return false;
    const auto shown = ParseDate(storedDate);
    if (!shown) return true;
    // Going through DateText drops the time of day, so both values are UTC midnights and the
    // difference is whole days: dismissed on the 1st, 3 > 3 fails on the 4th and 4 > 3 passes on
    // the 5th.
    const auto today = ParseDate(DateText(nowUtc));
    return !today || (*today - *shown) / 86400 > DAYS_BETWEEN;
}

std::string RateUsPanel::DateText(std::time_t nowUtc) {
    std::tm parts{};
    gmtime_r(&nowUtc, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, kDateFormat, &parts);
    return text;
}

std::string RateUsPanel::StoreAppLink(const std::string& packageId) { return "market://details?id=" + packageId; }
std::string RateUsPanel::StoreWebLink(const std::string& packageId) { return StoreWebAddress + packageId; }

void RateUsPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType) {
    // The panel type passed in is ignored.
    KorvelPanel::Initialize(lobbyManager, Quendra::PanelType::RateUs);
    ShowOption = ShowPanelOption::Popup;
    GuiLocalize::Bind(TitleText.Get(), "ID_RateTitleTessam");
}

void RateUsPanel::OnRateButtonClicked() {
    if (mWebConnection) {
        mWebConnection->OpenUrl(StoreAppLink(WebApiConnection::BundleName), StoreWebLink(WebApiConnection::BundleName));
        if (!WebApiConnection::IsOfflineModeEnabled)
            mWebConnection->PostData(std::string(QuendraService::WebRoutes::UserIsRated), "\"\"");
    }
    if (mLobbyManager) mLobbyManager->Back();
}

void RateUsPanel::OnBackButtonClicked() {
    SettingsStore::Shared().SetString(LastShownKey, DateText(std::time(nullptr)));
    SettingsStore::Shared().Save();
    if (mLobbyManager) mLobbyManager->Back();
}

} // namespace Quendra
