/*
 * Keeps the friend list in step with the server and with pushed chat events. A relation reply
 * fills FriendsDataList, from which UpdateFriendItems derives the ordered cells and builds one row
 * object per friend. Between replies, state changes and removals pushed by the chat controller
 * edit FriendsDataList directly and rebuild the rows the same way. OnShown in the foreground
 * starts the event subscriptions and the refresh timer, and HidePanel ends both. The find-friends
 * button runs a search through FriendFinder, whose relation reply goes through the same
 * GetFriendItemsResponse.
 */
#include "social/friend_list_panel.h"

#include "social/lobby_chat_markers.h"
#include "social/friend_finder.h"

#include <algorithm>
#include "frame/log/logger.h"
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "social/chat_flow_controller.h"
#include "social/duel_controller.h"
#include "social/friend_detail_panel.h"
#include "social/friend_item.h"
#include "social/social_texts.h"
#include "web/player_data.h"
#include "records/web/korvel_relation_response.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

// The timer is started and cancelled by this name, so both calls have to use the same constant.
constexpr const char* kRefreshCall = "SendGetFriendItemsRequest";

// Names compare without regard to letter case first, as a reader sorts them.
bool NameBefore(const std::string& a, const std::string& b) {
    // Only A to Z are folded; other bytes, such as those of accented letters, compare as they are.
    // Without the folding "Bea" would come before "anna", since 'B' is 66 and 'a' is 97.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return lower(x) < lower(y); });
}

} // namespace

std::vector<std::optional<UI::FriendItemData>> FriendListPanel::OrderedCells(
    const std::vector<UI::FriendItemData>& friends) {
    // The sort works on a copy because FriendsDataList has to stay in reply order.
    std::vector<UI::FriendItemData> ordered = friends;
    std::stable_sort(ordered.begin(), ordered.end(), [](const UI::FriendItemData& a, const UI::FriendItemData& b) {
        return NameBefore(a.PlayerName, b.PlayerName);
    });
    std::vector<std::optional<UI::FriendItemData>> cells{std::nullopt};
    // Each pass picks one group out of the list already sorted by name, so the order by name holds
    // inside the group. Bob offline, amy online and Cid online give the cells: empty, amy, Cid,
    // Bob. A FriendRequest row matches none of the three groups and so drops out.
    for (const FriendType group : {FriendType::OnlineFriend, FriendType::BusyFriend, FriendType::OfflineFriend})
        for (const auto& row : ordered)
            if (row.FriendType == group) cells.emplace_back(row);
    return cells;
}

// The type passed in is ignored: the panel is set up as FriendList whatever the caller gives.
void FriendListPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType) {
    KorvelPanel::Initialize(lobbyManager, Quendra::PanelType::FriendList);
    FriendItemsList.clear();
    mFinder = std::make_shared<FriendFinder>(mWebConnection);
    if (UI::Button* find = FindFriendsButton.Get()) find->OnClick.Add(this, [this] { OnFindFriendsButtonClicked(); });
}

// The chat controller is a component on the web connection's object. It is looked up on each use
// and can be null, so callers test the result.
ChatFlowController* FriendListPanel::Chat() const {
    return mWebConnection ? mWebConnection->GetGameObject()->GetComponent<ChatFlowController>() : nullptr;
}

void FriendListPanel::ShowPanel() { KorvelPanel::ShowPanel(); }

void FriendListPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    // A panel that is merely visible behind another one sends no query, subscribes to nothing and
    // starts no timer.
    if (!visibleAtBackground) {
        SendGetFriendItemsRequest();
        LobbyChatMarkers::CheckUnreadChat(dynamic_cast<LobbyManager*>(mLobbyManager));
        Subscribe();
        // Cancelling first keeps a second OnShown without a HidePanel between from leaving two
        // timers running. The first repeat waits the full interval because the query above has
        // already gone out.
        CancelInvoke(kRefreshCall);
        InvokeRepeating(kRefreshCall, REFRESH_SECONDS, REFRESH_SECONDS, [this] { SendGetFriendItemsRequest(); });
    }
    // This marks the rows that exist now. Rows built later, when the reply arrives, get their
    // icons in UpdateFriendItems.
    if (ChatFlowController* chat = Chat())
        for (const auto& id : chat->UnreadMessageBoxes)
            for (auto& row : FriendItemsList)
                if (FriendItem* item = row.Get()) item->UpdateNewMessageIconIfMatch(id);
}

void FriendListPanel::HidePanel() {
    Unsubscribe();
    CancelInvoke(kRefreshCall);
    KorvelPanel::HidePanel();
}

void FriendListPanel::OnHide() {
    KorvelPanel::OnHide();
    DefaultHighlightedButton = Ref<UI::Selectable>();
}

void FriendListPanel::OnDestroy() { Unsubscribe(); }

// Attaches both chat handlers together, so mStateToken alone tells whether the panel is
// subscribed. Without that test a second call would add the handlers twice and lose the first
// tokens.
void FriendListPanel::Subscribe() {
    ChatFlowController* chat = Chat();
    if (!chat || mStateToken) return;
    mStateToken = chat->FriendStateReceived.Add(
        this, [this](const QuendraService::FriendStateUpdateData& update) { UpdateFriendState(update); });
    mRemovedToken =
        chat->FriendRemoved.Add(this, [this](const std::string& id) { ChatFlowController_FriendRemoved(id); });
}

void FriendListPanel::Unsubscribe() {
    ChatFlowController* chat = Chat();
    if (chat && mStateToken) {
        chat->FriendStateReceived.Remove(mStateToken);
        chat->FriendRemoved.Remove(mRemovedToken);
    }
    // The tokens are reset even when the chat controller is gone, so that a later Subscribe can
    // attach again. This also makes a repeated call harmless, as when OnDestroy follows HidePanel.
    mStateToken = mRemovedToken = 0;
}

void FriendListPanel::SendGetFriendItemsRequest(UI::Button* chatButton, const std::string& opponentId) {
    // Offline mode posts nothing, so no reply is handled and RelationsReceived is not raised for
    // this call.
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) return;
    // The button is held as a Ref and resolved when the reply comes, because the reply arrives
    // later than this call returns.
    Ref<UI::Button> button(chatButton);
    mWebConnection->PostData(std::string(QuendraService::WebRoutes::GetRelations), "\"relation\"",
                             [this, button, opponentId](const ResponseResult& reply) {
                                 GetFriendItemsResponse(reply, button.Get(), opponentId);
                             });
}

void FriendListPanel::GetFriendItemsResponse(const ResponseResult& reply, UI::Button* chatButton,
                                             const std::string& opponentId) {
    // Set for failed replies too: it tells that an answer came, not that the list could be read.
    HasFriendItemDataResponse = true;
    FriendsDataList.clear();
    if (reply.Status != QuendraService::ResponseCode::Success) {
        Logger::LogWarning("FriendListPanel: relation reply " + std::string(EnumName(reply.Status)));
        // Listeners are told on failure as well, so a caller that waits for the answer is not left
        // waiting.
        RelationsReceived.Invoke();
        return;
    }
    const auto read = Json::Read<QuendraService::KorvelRelationResponse>(reply.Data);
    if (!read.Ok()) {
        Logger::LogWarning("FriendListPanel: unreadable relation list: " + read.Error());
        RelationsReceived.Invoke();
        return;
    }
    // The finder gets every relation of the reply, including those that are not friends; the
    // filter below applies to the panel's own list.
    if (mFinder) mFinder->UpdateUserRelations(read.Value().KorvelRelationItems);
    for (const auto& relation : read.Value().KorvelRelationItems)
        if (relation.KorvelRelationType == QuendraService::KorvelRelationType::Friend)
            FriendsDataList.push_back(UI::FriendItemData::From(relation));
    // Rows are built only while the panel is active and enabled. The data is stored either way,
    // and the next foreground show queries again.
    if (gameObject()->ActiveInHierarchy() && Enabled()) UpdateFriendItems();
    // The button is only ever switched on here; a player who is not a friend leaves it as the
    // caller set it.
    if (chatButton && !opponentId.empty() && GetFriendItemData(opponentId)) chatButton->SetInteractable(true);
    RelationsReceived.Invoke();
}

// The pointer leads into FriendsDataList, so the next reply or removal can invalidate it. Look the
// friend up again instead of keeping it.
const UI::FriendItemData* FriendListPanel::GetFriendItemData(const std::string& playerId) const {
    for (const auto& row : FriendsDataList)
        if (row.PlayerId == playerId) return &row;
    return nullptr;
}

// Rebuilds every row from FriendsDataList. The cells are computed before the scene parts are
// checked, so Cells() is up to date even when no row can be made. Old row objects are destroyed,
// so no FriendItem pointer may be kept across this call.
void FriendListPanel::UpdateFriendItems() {
    mCells = OrderedCells(FriendsDataList);
    UI::RectTransform* root = RowsRoot.Get();
    if (!root || !MakeRow) return;
    for (auto& row : FriendItemsList)
        if (FriendItem* item = row.Get()) GameObject::Destroy(item->GetGameObject());
    FriendItemsList.clear();
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    auto* detail =
        lobby ? dynamic_cast<FriendDetailPanel*>(lobby->GetPanel(Quendra::PanelType::FriendDetail)) : nullptr;
    ChatFlowController* chat = Chat();
    const DuelController* duel = lobby ? lobby->GetGameObject()->GetComponent<DuelController>() : nullptr;
    // Cell 0 is the empty find-friends cell, so the rows start at 1. Every later cell holds a
    // value, which is what allows the dereference below.
    for (size_t i = 1; i < mCells.size(); ++i) {
        FriendItem* item = MakeRow(root);
        if (!item) continue;
        item->InitData(lobby, *mCells[i], detail);
        FriendItemsList.emplace_back(item);
        // A fresh row knows nothing of earlier messages, so the unread marks are applied again
        // after each rebuild.
        if (chat) {
            chat->GetStorage(item->PlayerId);
            for (const auto& id : chat->UnreadMessageBoxes) item->UpdateNewMessageIconIfMatch(id);
        }
        item->UpdateDuelTargetIcon(duel && !duel->LastDuelTargetId().empty() &&
                                   duel->LastDuelTargetId() == item->PlayerId);
    }
    if (UI::Button* find = FindFriendsButton.Get()) DefaultHighlightedButton = Ref<UI::Selectable>(find);
}

void FriendListPanel::UpdateFriendState(const QuendraService::FriendStateUpdateData& update) {
    for (auto& row : FriendsDataList) {
        if (row.PlayerId != update.UserId) continue;
        const FriendType type = UI::FriendItemData::TypeOf(update.CurrentState);
        // An unchanged state ends here and spares the rebuild. A changed one moves the friend to
        // another group, say from the offline rows at the end to the online rows at the front, so
        // the whole list is laid out anew.
        if (type == row.FriendType) return;
        row.FriendType = type;
        UpdateFriendItems();
        return;
    }
}

// Removes the friend at once instead of waiting for the next refresh. An id that is not in the
// list changes nothing.
void FriendListPanel::ChatFlowController_FriendRemoved(const std::string& userId) {
    const auto found = std::find_if(FriendsDataList.begin(), FriendsDataList.end(),
                                    [&](const UI::FriendItemData& row) { return row.PlayerId == userId; });
    if (found == FriendsDataList.end()) return;
    FriendsDataList.erase(found);
    UpdateFriendItems();
}

void FriendListPanel::OnFindFriendsButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby || !mWebConnection || !mWebConnection->PlayerData || !mWebConnection->PlayerData->UserData) return;
    Quendra::MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    if (!box) return;
    const std::string facebook = lobby->Localize("ID_Facebook");
    const std::string game = lobby->Localize("ID_GameName");
    std::vector<MessageBoxButtonData> buttons;
    std::string text;
    // The first button depends on the login: a Facebook login can search at once, any other is
    // offered linking instead. Cancel is added for both.
    if (mWebConnection->CurrentLoginProvider == QuendraService::LoginProvider::Facebook) {
        text = Localization::Format(lobby->Localize("ID_FindMySocialNetworkFriends"), {facebook, game});
        buttons.emplace_back(
            lobby->Localize("ID_Confirm"), nullptr, [this] { BeginSearchingFriends(); }, ButtonType::Yellow);
    } else {
        text = Localization::Format(lobby->Localize("ID_FindMyFacebookFriends"), {facebook, game});
        buttons.emplace_back(
            lobby->Localize("ID_LinkAccountButton"), nullptr,
            [this, lobby] {
                // A guest links a social-network account; any other login leaves for the login screen.
                if (mWebConnection && mWebConnection->CurrentLoginProvider == QuendraService::LoginProvider::Guest)
                    lobby->AccountAction(QuendraService::LoginProvider::Facebook);
                else if (mWebConnection) mWebConnection->LogOut(false, false);
            },
            ButtonType::Blue);
    }
    buttons.emplace_back(
        lobby->Localize("ID_Cancel"), nullptr, [lobby] { lobby->Back(); }, ButtonType::Blue);
    lobby->PlaySound(SoundType::Info, true);
    box->ShowMessageBox(SocialTexts::Upper(lobby->Localize("ID_FindMyFriends")), text, buttons);
}

void FriendListPanel::BeginSearchingFriends() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    Quendra::MessageBoxPanel* box = lobby ? lobby->MessageBoxPanel.Get() : nullptr;
    if (!lobby || !box || !mFinder) return;
    box->ShowMessageBox(SocialTexts::Upper(lobby->Localize("ID_FindMyFriends")), lobby->Localize("ID_Processing"),
                        MessageBoxPanel::ButtonList{});
    // Within this class the blocker is lifted only by ShowNewFriendsAddedMessage, so a search is
    // expected to end there.
    lobby->EnableBlocker();
    // The search may outlast the panel, so its reply handler resolves a Ref instead of using the
    // raw pointer.
    Ref<FriendListPanel> self(this);
    mFinder->GetSocialNetworkFriends(
        [self](const ResponseResult& reply) {
            if (FriendListPanel* panel = self.Get()) panel->GetFriendItemsResponse(reply, nullptr, {});
        },
        this);
}

void FriendListPanel::ShowNewFriendsAddedMessage(int newFriends) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    Quendra::MessageBoxPanel* box = lobby ? lobby->MessageBoxPanel.Get() : nullptr;
    if (!lobby || !box) return;
    lobby->DisableBlocker();
    // Zero has a text of its own; any other count is put into the message, so 3 is passed as "3".
    const std::string text = newFriends == 0 ? lobby->Localize("ID_NotFoundNewFriend")
                                             : Localization::Format(lobby->Localize("ID_FriendsWereAddedToYourList"),
                                                                    {std::to_string(newFriends)});
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        lobby->Localize("ID_Ok"), nullptr, [lobby] { lobby->Back(); }, ButtonType::Blue);
    lobby->PlaySound(SoundType::Info, true);
    box->ShowMessageBox(SocialTexts::Upper(lobby->Localize("ID_FindMyFriends")), text, buttons);
    // Rows are rebuilt from the current data here, without the active and enabled test that
    // GetFriendItemsResponse makes.
    UpdateFriendItems();
}

} // namespace Quendra
