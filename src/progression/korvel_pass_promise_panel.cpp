/*
 * Shows a popup whose text names the previous and the current season and a number of free stars.
 * Each showing hides the top bar and asks the server for the season; the text is written only when
 * a readable reply arrives, and hiding the panel brings the top bar back.
 */
#include "progression/korvel_pass_promise_panel.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "platform/json/json.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"
#include "records/web/season_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

LobbyManager* KorvelPassPromisePanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void KorvelPassPromisePanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    if (LobbyManager* lobby = Lobby()) ProgressionPopups::ShowTopBar(*lobby, false);
    ShowOption = ShowPanelOption::Popup;
    GetSeasonDataRequest();
}

void KorvelPassPromisePanel::GetSeasonDataRequest() {
    LobbyManager* lobby = Lobby();
    WebApiConnection* web = lobby ? lobby->GetWebConnection() : nullptr;
    if (!web) return;
    // The reply may arrive after the panel is gone; the Ref then gives null and the reply is
    // dropped.
    Ref<KorvelPassPromisePanel> self(this);
    web->PostData(std::string(QuendraService::WebRoutes::GetSeasonData), Json::Write(std::string()),
                  [self](const ResponseResult& reply) {
                      if (KorvelPassPromisePanel* p = self.Get()) p->GetSeasonDataResponse(reply);
                  });
}

void KorvelPassPromisePanel::GetSeasonDataResponse(const ResponseResult& reply) {
    // A failed request is dropped without a log entry, and the text keeps its earlier content.
    if (reply.Status != QuendraService::ResponseCode::Success) return;
    const auto read = Json::Read<QuendraService::SeasonData>(reply.Data);
    if (!read.Ok()) {
        Logger::LogError("KorvelPassPromisePanel: unreadable season data, the text stays: " + read.Error());
        return;
    }
    mCurrentSeasonNo = read.Value().SeasonIndex;
    SetLocalizations();
}

void KorvelPassPromisePanel::SetLocalizations() {
    // For season 7 with 3 free stars the arguments are "6", "7" and "3". FreeStarCount is read
    // here, so it has to be set before the reply arrives.
    mPromiseTextString = Localization::Format(
        Localization::Localize("ID_KorvelPassPromiseInfo"),
        {std::to_string(mCurrentSeasonNo - 1), std::to_string(mCurrentSeasonNo), std::to_string(FreeStarCount)});
    if (UI::Text* text = PromiseInformationText.Get()) text->SetText(mPromiseTextString);
}

// Claiming only closes the popup; no request is sent from here.
void KorvelPassPromisePanel::OnClaimButtonClicked() {
    if (LobbyManager* lobby = Lobby()) lobby->Back();
}

void KorvelPassPromisePanel::OnHide() {
    DefaultHighlightedButton = nullptr;
    KorvelPanel::OnHide();
    // Undoes the hiding done in ShowPanel; the two calls have to stay paired.
    if (LobbyManager* lobby = Lobby()) ProgressionPopups::ShowTopBar(*lobby, true);
}

} // namespace Quendra
