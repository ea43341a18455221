/*
 * Holds back an action while a duel request the player sent is still pending. Initialize installs
 * the lobby's OpenDuelWarning hook, which shows the popup and passes InitData the target player
 * and a continuation. InitData stores both and posts for the target's details; the reply fills the
 * two name tags. Yes takes the continuation out, cancels the pending request and lets the
 * continuation run once the page underneath is visible, while hiding the popup drops it. mShowing
 * ties a reply to the showing that asked for it.
 */
#include "social/duel_warning_panel.h"

#include <memory>
#include <utility>
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "platform/json/json.h"
#include "social/chat_flow_panel.h"
#include "social/duel_controller.h"
#include "social/profile_tag_panel.h"
#include "web/player_data.h"
#include "records/web/get_player_details_request.h"
#include "records/web/player_detail_data.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

void DuelWarningPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType) {
    KorvelPanel::Initialize(lobbyManager, Quendra::PanelType::DuelWarningPanel);
    ShowOption = ShowPanelOption::Popup;
    if (auto* lobby = dynamic_cast<LobbyManager*>(lobbyManager))
        lobby->OpenDuelWarning = [lobby, self = Ref<DuelWarningPanel>(this)](const std::string& targetId,
                                                                             std::function<void()> continuation) {
            DuelWarningPanel* panel = self.Get();
            // With the panel gone the call ends here, and the continuation is not run.
            if (!panel) return;
            // The page switch comes before InitData: HidePanel clears the continuation and moves
            // the counter, so data filled in first would be lost if the switch hid this panel.
            lobby->GoToPanel(Quendra::PanelType::DuelWarningPanel);
            panel->InitData(targetId, std::move(continuation));
        };
}

void DuelWarningPanel::HidePanel() {
    KorvelPanel::HidePanel();
    // A request sent at showing 1 carries 1; hiding moves the counter to 2, so the late reply
    // compares unequal and is ignored.
    ++mShowing;
    mContinuation = nullptr;
}

void DuelWarningPanel::InitData(const std::string& playerId, std::function<void()> continuation) {
    mPlayerId = playerId;
    mContinuation = std::move(continuation);
    const int showing = ++mShowing;
    // Until the reply: nobody, rather than whoever an earlier warning showed.
    for (const Ref<ProfileTagPanel>& tag : {LeftPlayerPanel, RightPlayerPanel})
        if (ProfileTagPanel* t = tag.Get()) t->Clear();
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    // Without a connection the tags stay cleared, but Yes still works because the continuation is
    // already stored.
    if (!web) return;
    UI::GetPlayerDetailsRequest request;
    request.UserId = playerId;
    request.IncludeEquippedItems = true;
    web->PostData(std::string(QuendraService::WebRoutes::GetPlayerDetails), Json::Write(request),
                  [self = Ref<DuelWarningPanel>(this), showing](const ResponseResult& reply) {
                      DuelWarningPanel* panel = self.Get();
                      if (panel && panel->mShowing == showing) panel->OnPlayerDetailsResponse(reply);
                  });
}

void DuelWarningPanel::OnPlayerDetailsResponse(const ResponseResult& reply) {
    // Both tags are filled only after a readable reply, so a failure leaves the player's own tag
    // empty too.
    if (reply.Status != QuendraService::ResponseCode::Success) {
        Logger::Log("DuelWarningPanel::InitData " + std::string(EnumName(reply.Status)));
        return;
    }
    const auto read = Json::Read<QuendraService::PlayerDetailData>(reply.Data);
    if (!read.Ok()) {
        Logger::LogWarning("DuelWarningPanel: unreadable player details");
        return;
    }
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    const PlayerData* session = web ? web->PlayerData.get() : nullptr;
    if (ProfileTagPanel* left = LeftPlayerPanel.Get(); left && session && session->UserData)
        left->InitData(mLobbyManager, ProfileTagPanel::PlayerDetailOf(*session->UserData, session->GameData.get()),
                       TAG_SIZE, TAG_SIZE);
    if (ProfileTagPanel* right = RightPlayerPanel.Get())
        right->InitData(mLobbyManager, read.Value(), TAG_SIZE, TAG_SIZE);
}

void DuelWarningPanel::OnYesButtonClicked() {
    // Once: a second press while the warning hides finds nothing to run.
    std::function<void()> next = std::exchange(mContinuation, nullptr);
    // With nothing to run, Yes does nothing at all: no sound, no cancel request and no page
    // change.
    if (!next) return;
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::Duel, true);
    if (DuelController* duel = lobby ? lobby->GetGameObject()->GetComponent<DuelController>() : nullptr)
        duel->SendDuelCanceledRequest();
    KorvelPanel* below = lobby ? lobby->GetPreviousPanel() : nullptr;
    if (!below) {
        next();
        return;
    }
    // The way on starts from the page the warning was opened over once that page shows again: a tier's entry
    // that is answered while the page is still covered would not lead on to its rounds.
    auto token = std::make_shared<EventToken>(0);
    *token = below->VisibilityChanged.Add(below, [below = Ref<KorvelPanel>(below), token, next](bool visible) {
        // The first visibility change ends the wait, whichever way it goes: true runs the
        // continuation, false drops it. The token is shared because Add returns it only after this
        // handler has been built.
        if (KorvelPanel* page = below.Get()) page->VisibilityChanged.Remove(*token);
        if (visible) next();
    });
    // Going back comes last, since the handler has to be registered before the page below shows
    // again.
    lobby->Back();
}

void DuelWarningPanel::OnNoButtonClicked() {
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->CloseAllPopups();
}

void DuelWarningPanel::OnChatButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->PlaySound(SoundType::ButtonClick, true);
    lobby->GoToPanel(Quendra::PanelType::ChatFlow);
    // mPlayerId is not cleared by HidePanel, so it still names the friend after the switch to the
    // chat page.
    if (auto* chat = dynamic_cast<ChatFlowPanel*>(lobby->GetPanel(Quendra::PanelType::ChatFlow)))
        chat->SetFriend(mPlayerId);
}

} // namespace Quendra
