/*
 * Asks the player to confirm replacing a mission and sends the request. GetReplaceMissionId must
 * supply the mission first; confirming posts its id, and the reply marks the day's replacement as
 * used, notifies the connection and closes the popup.
 */
#include "progression/replace_mission_panel.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "platform/json/json.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

void ReplaceMissionPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
}

// Stores the mission for a later confirm and shows its description; nothing is sent yet.
void ReplaceMissionPanel::GetReplaceMissionId(const std::string& id, const std::string& description) {
    mReplaceMissionId = id;
    if (UI::Text* text = ObjectiveText.Get()) text->SetText(description);
}

void ReplaceMissionPanel::OnConfirmButtonClicked() {
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    GetReplaceMissionRequest();
}

void ReplaceMissionPanel::OnDeclineButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    mLobbyManager->Back();
}

void ReplaceMissionPanel::GetReplaceMissionRequest() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    // An empty id means no mission is waiting. The reply clears the id, so confirming again then
    // sends nothing.
    if (!web || mReplaceMissionId.empty()) return;
    Ref<ReplaceMissionPanel> self(this);
    web->PostData(std::string(QuendraService::WebRoutes::ReplaceUserObjective), Json::Write(mReplaceMissionId),
                  [self](const ResponseResult& reply) {
                      if (ReplaceMissionPanel* panel = self.Get()) panel->GetReplaceMissionResponse(reply);
                  });
}

void ReplaceMissionPanel::GetReplaceMissionResponse(const ResponseResult& reply) {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    if (reply.Status == QuendraService::ResponseCode::Success && web) {
        if (web->PlayerData && web->PlayerData->UserData) {
            auto& season = web->PlayerData->UserData->UserSeasonProgressData;
            // Creates the season record if there is none, so the flag has somewhere to live.
            if (!season) season = QuendraService::UserSeasonProgressData();
            season->IsObjectiveReplacedThisDay = true;
        }
        web->OnUserMissionReplace();
    } else {
        Logger::Log("ReplaceUserObjective: " + std::string(EnumName(reply.Status)));
    }
    mReplaceMissionId.clear();
    // A reply can arrive after the popup was closed; going back then would leave whichever panel
    // is showing.
    if (IsVisible && mLobbyManager) mLobbyManager->Back();
}

} // namespace Quendra
