/*
 * Shows the rookie pack in the lobby or during a match, marks it seen and asks the server to grant
 * it. The lobby route goes through ShowPanel and OnShown, while ShowIngameRookiePack activates the
 * object itself; both lead to SendEquipRookieItemsRequest. Its reply is checked as a whole before
 * AddGrantedItems changes the session's owned items. RookiePackSeen in PlayerData is the shared
 * flag that SeenBy reads.
 */
#include "inventory/rookie_pack_panel.h"

#include <algorithm>

#include "frame/localization/gui_localize.h"
#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"
#include "web/player_data.h"
#include "records/web/player_state.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

LobbyManager* RookiePackPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void RookiePackPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
    SetTexts();
}

void RookiePackPanel::Initialize(IIngamePanelHost* ingameUIManager) {
    KorvelPanel::Initialize(ingameUIManager);
    ShowOption = ShowPanelOption::Popup;
    SetTexts();
}

// Asks the current host each time, so it serves both the lobby and the match. Null without a host
// or a connection.
WebApiConnection* RookiePackPanel::Web() const {
    IPanelHost* host = Host();
    return host ? host->GetWebConnection() : nullptr;
}

// Does the first-time step by hand, then activates the object. If the panel is already active,
// only the marking and the request run again.
void RookiePackPanel::ShowIngameRookiePack() {
    if (GameObject* go = GetGameObject(); !go->ActiveSelf()) {
        if (!FirstTimeShown) {
            FirstTimeShown = true;
            // Runs before activation, so the logo is already hidden when the panel appears.
            OnShownForFirstTime();
        }
        go->SetActive(true);
    }
    MarkSeen();
    SendEquipRookieItemsRequest();
}

// Missing connection or player data counts as seen, so a caller that opens the pack only when it
// is unseen will not open it without a session.
bool RookiePackPanel::SeenBy(const WebApiConnection* web) {
    return !web || !web->PlayerData || web->PlayerData->RookiePackSeen;
}

void RookiePackPanel::MarkSeen() {
    WebApiConnection* web = Web();
    if (web && web->PlayerData) web->PlayerData->RookiePackSeen = true;
}

void RookiePackPanel::SetTexts() {
    if (UI::Text* text = ClaimButtonText.Get()) text->SetText(Localization::Localize("ID_Claim"));
    if (UI::Text* text = TitleText.Get()) text->SetText(ProgressionPopups::UpperKey("ID_RookiePackTitle"));
    GuiLocalize::Bind(DesriptionText.Get(), "ID_RookiePackDescription");
    GuiLocalize::Bind(InformationText.Get(), "ID_RookiePackInformation");
}

void RookiePackPanel::OnShownForFirstTime() {
    KorvelPanel::OnShownForFirstTime();
    if (GameObject* logo = LogoObject.Get()) logo->SetActive(false);
}

void RookiePackPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    LobbyManager* lobby = Lobby();
    // The rest is for the lobby only: in a match Lobby() is null. The top bar hidden here is
    // brought back by OnHide.
    if (!lobby) return;
    ProgressionPopups::ShowTopBar(*lobby, false);
    if (WebApiConnection* web = lobby->GetWebConnection())
        web->SendPlayerState(QuendraService::PlayerState::RookiePackSeen);
}

void RookiePackPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    SendEquipRookieItemsRequest();
}

void RookiePackPanel::HidePanel() {
    KorvelPanel::HidePanel();
    // Repeats the mark made on opening, which is skipped if the player data is not there yet at
    // that time.
    MarkSeen();
}

void RookiePackPanel::OnHide() {
    // The base hide handling is not run here: only the top bar comes back.
    if (LobbyManager* lobby = Lobby()) ProgressionPopups::ShowTopBar(*lobby, true);
    // Set here because the base handling is skipped; without these two steps the panel would still
    // count as active and listeners would not hear that it closed.
    IsActive = false;
    OnHideEvent.Invoke();
}

void RookiePackPanel::SendEquipRookieItemsRequest() {
    // Comes before the offline check, so the pack counts as seen even when no request can be sent.
    MarkSeen();
    WebApiConnection* web = Web();
    if (!web || WebApiConnection::IsOfflineModeEnabled) return;
    Ref<RookiePackPanel> self(this);
    web->PostData(std::string(QuendraService::WebRoutes::GiveRookiePacks), Json::Write(std::string()),
                  [self](const ResponseResult& reply) {
                      if (RookiePackPanel* p = self.Get()) p->GetRookieItemsResponse(reply);
                  });
}

// Each granted item must have ItemData, which GetRookieItemsResponse checks beforehand. For each
// one, the first equipped item of the same class is unequipped: with a cue stick equipped and a
// cue stick and a glove granted, the old cue stick loses its flag and both new items are added
// with the flags the server sent.
void RookiePackPanel::AddGrantedItems(std::vector<QuendraService::UserItemData>& owned,
                                      const std::vector<QuendraService::UserItemData>& granted) {
    for (const auto& item : granted) {
        const auto previous = std::find_if(owned.begin(), owned.end(), [&](const QuendraService::UserItemData& o) {
            return o.Equipped && o.ItemData && o.ItemData->ItemClass == item.ItemData->ItemClass;
        });
        if (previous != owned.end()) previous->Equipped = false;
    }
    // Appended after the loop, so the search sees only items owned before and one granted item
    // cannot unequip another.
    owned.insert(owned.end(), granted.begin(), granted.end());
}

void RookiePackPanel::GetRookieItemsResponse(const ResponseResult& reply) {
    if (reply.Status != QuendraService::ResponseCode::Success) return;
    const auto read = Json::Read<std::vector<QuendraService::UserItemData>>(reply.Data);
    if (!read.Ok()) {
        Logger::LogError("RookiePackPanel: unreadable rookie pack reply, the items are kept: " + read.Error());
        return;
    }
    const auto& granted = read.Value();
    // One bad entry rejects the whole pack, so the owned items are not changed halfway. An empty
    // pack passes this test and is dropped by the check further down.
    const bool sane = std::all_of(granted.begin(), granted.end(), [](const QuendraService::UserItemData& i) {
        return i.ItemData && i.ItemData->ItemType && i.Amount >= 0;
    });
    if (!sane) {
        Logger::LogError("RookiePackPanel: the pack holds an unknown item or a negative amount, the items are kept");
        return;
    }
    WebApiConnection* web = Web();
    PlayerData* player = web ? web->PlayerData.get() : nullptr;
    if (granted.empty() || !player || !player->UserData) return;
    // A player without an item list gets an empty one to append to. This comes after the
    // empty-pack check, so an empty reply does not create a list.
    if (!player->UserData->UserItems) player->UserData->UserItems.emplace();
    AddGrantedItems(*player->UserData->UserItems, granted);
}

} // namespace Quendra
