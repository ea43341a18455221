/*
 * Fills one row of the friend list and turns its clicks into lobby actions. InitData has to run
 * first, since it stores the lobby, the row data and the detail panel the handlers use. A click
 * opens the detail popup for this friend. Deleting goes through a message box to a request whose
 * successful reply is handed to the friend list panel.
 */
#include "social/friend_item.h"

#include <algorithm>
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/chat_flow_controller.h"
#include "social/friend_detail_panel.h"
#include "social/friend_list_panel.h"
#include "social/social_texts.h"
#include "records/web/korvel_relation_request.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

Color FriendItem::BusyColor(Quendra::FriendType type) {
    switch (type) {
    // The channels are scaled from 0-255 to 0-1, so 153 becomes 0.6. The float divisor matters: an
    // integer 255 would give 0. A friend request has no case of its own and gets white.
    case Quendra::FriendType::OfflineFriend: return Color(153 / 255.0f, 153 / 255.0f, 153 / 255.0f, 1);
    case Quendra::FriendType::OnlineFriend: return Color(21 / 255.0f, 246 / 255.0f, 4 / 255.0f, 1);
    case Quendra::FriendType::BusyFriend: return Color(233 / 255.0f, 19 / 255.0f, 19 / 255.0f, 1);
    default: return Color::White();
    }
}

void FriendItem::InitData(LobbyManager* lobby, const UI::FriendItemData& row, FriendDetailPanel* detailPanel) {
    mLobby = lobby;
    mRow = row;
    mDetailPanel = Ref<FriendDetailPanel>(detailPanel);
    PlayerId = row.PlayerId;
    FriendType = row.FriendType;
    // A friend request counts as not present, so its panels take OfflineColor.
    const bool present =
        row.FriendType == Quendra::FriendType::OnlineFriend || row.FriendType == Quendra::FriendType::BusyFriend;
    for (UI::Image* panel : {TopPanelImage.Get(), BottomPanelImage.Get()})
        if (panel) panel->SetColor(present ? DefaultColor : OfflineColor);
    if (UI::Text* name = NameText.Get()) name->SetText(row.DisplayName.empty() ? row.PlayerName : row.DisplayName);
    if (UI::Text* level = LevelText.Get()) level->SetText(std::to_string(row.Level));
    // The envelope starts hidden, so UpdateNewMessageIconIfMatch has to be called after InitData
    // to show unread chat. The duel mark is not touched here and keeps its state until
    // UpdateDuelTargetIcon.
    if (GameObject* envelope = EnvelopeObject.Get()) envelope->SetActive(false);
    SetBusyIndicator(row.FriendType);
}

void FriendItem::SetBusyIndicator(Quendra::FriendType type) {
    if (UI::Image* indicator = BusyIndicater.Get()) indicator->SetColor(BusyColor(type));
}

void FriendItem::UpdateNewMessageIconIfMatch(const std::string& friendId) {
    // Rows of other friends ignore the call, so a caller can pass the same id to every row.
    if (friendId != PlayerId || !mLobby || !mLobby->GetWebConnection()) return;
    const auto* chat = mLobby->GetWebConnection()->GetGameObject()->GetComponent<ChatFlowController>();
    const bool unread = chat && std::find(chat->UnreadMessageBoxes.begin(), chat->UnreadMessageBoxes.end(), friendId) !=
                                    chat->UnreadMessageBoxes.end();
    // Works both ways: the envelope is hidden again once the friend's box is no longer listed as
    // unread.
    if (GameObject* envelope = EnvelopeObject.Get()) envelope->SetActive(unread);
}

void FriendItem::UpdateDuelTargetIcon(bool shown) {
    if (GameObject* mark = DuelIndicatorObject.Get()) mark->SetActive(shown);
}

void FriendItem::OnFriendButtonClicked() {
    if (!mLobby) return;
    mLobby->PlaySound(SoundType::Friend, true);
    mLobby->GoToPanel(PanelType::FriendDetail);
    // Passing a FriendType selects the friend form; the overload taking a GameType would show a
    // received duel.
    if (FriendDetailPanel* detail = mDetailPanel.Get())
        detail->InitData(PlayerId, mRow.DisplayName.empty() ? mRow.PlayerName : mRow.DisplayName, FriendType);
}

void FriendItem::OnDeleteButtonClicked() {
    if (!mLobby) return;
    Quendra::MessageBoxPanel* box = mLobby->MessageBoxPanel.Get();
    if (!box) return;
    mLobby->PlaySound(SoundType::Info, true);
    std::vector<MessageBoxButtonData> buttons;
    // Pressing Delete only sends the request; the step back is made when the reply arrives.
    buttons.emplace_back(
        mLobby->Localize("ID_Delete"), nullptr, [this] { OnFriendDeleteRequest(); }, ButtonType::Blue);
    buttons.emplace_back(
        mLobby->Localize("ID_Cancel"), nullptr, [lobby = mLobby] { lobby->Back(); }, ButtonType::Blue);
    box->ShowMessageBox(SocialTexts::Upper(mLobby->Localize("ID_RemoveThisFriend")),
                        Localization::Format(mLobby->Localize("ID_RemoveThisFriendDescription"), {mRow.DisplayName}),
                        buttons);
}

void FriendItem::OnFriendDeleteRequest() {
    if (!mLobby || !mLobby->GetWebConnection()) return;
    QuendraService::KorvelRelationRequest request;
    request.RelationUserId = PlayerId;
    request.RelationStatus = QuendraService::KorvelRelationType::Friend;
    request.RequestType = QuendraService::RelationRequestType::RemoveOrReject;
    // The reply handler captures the lobby and not this row, which may no longer exist by the time
    // the answer comes.
    LobbyManager* lobby = mLobby;
    lobby->GetWebConnection()->PostData(
        std::string(QuendraService::WebRoutes::UpdateRelation), Json::Write(request),
        [lobby](const ResponseResult& reply) {
            // Goes back before the status is tested, so a failed request also leaves the message
            // box, with the list unchanged.
            lobby->Back();
            if (reply.Status != QuendraService::ResponseCode::Success) return;
            if (auto* list = dynamic_cast<FriendListPanel*>(lobby->GetPanel(PanelType::FriendList)))
                list->GetFriendItemsResponse(reply, nullptr, {});
        });
}

} // namespace Quendra
