#pragma once
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"
#include "social/friend_item_data.h"
#include "records/web/friend_state_update_data.h"
#include "web/response_result.h"

namespace Quendra {

class ChatFlowController;
class FriendFinder;
class FriendItem;
namespace UI {
class Button;
class RectTransform;
} // namespace UI

// The lobby's friend list: the find-friends cell, then the friends online, busy and offline, each group
// by name; queried on show and every 60 s while shown. The server decides every relation; the panel
// shows the list each reply carries.
class FriendListPanel : public KorvelPanel {
public:
    FriendListPanel() = default;
    FriendListPanel(const FriendListPanel& other) : KorvelPanel(other) {}

    static constexpr float REFRESH_SECONDS = 60.0f;

    // The friends of the last reply, in reply order.
    std::vector<UI::FriendItemData> FriendsDataList;
    std::vector<Ref<FriendItem>> FriendItemsList;
    bool HasFriendItemDataResponse = false;
    // Scene parts: where the rows go, how a row is made, and the find-friends cell's button.
    Ref<UI::RectTransform> RowsRoot;
    std::function<FriendItem*(UI::RectTransform* parent)> MakeRow;
    Ref<UI::Button> FindFriendsButton;
    // Raised after every relation reply was taken in.
    Event<> RelationsReceived;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void HidePanel() override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;

    // Posts the relation query; the reply makes `chatButton` interactable when `opponentId` is a friend.
    void SendGetFriendItemsRequest(UI::Button* chatButton = nullptr, const std::string& opponentId = {});
    void GetFriendItemsResponse(const ResponseResult& reply, UI::Button* chatButton, const std::string& opponentId);
    // The row record of a friend of the last successful reply, or nullptr.
    const UI::FriendItemData* GetFriendItemData(const std::string& playerId) const;
    void UpdateFriendState(const QuendraService::FriendStateUpdateData& update);
    void ChatFlowController_FriendRemoved(const std::string& userId);
    void OnFindFriendsButtonClicked();
    // The search of the social network's friends, under a box without buttons.
    void BeginSearchingFriends();
    // The search's result box: how many friends it added.
    void ShowNewFriendsAddedMessage(int newFriends);
    FriendFinder* Finder() const { return mFinder.get(); }

    // The grid's cells: an empty find-friends cell, then online, busy and offline friends, each group in
    // the name order (equal names keep their order); friend requests are left out.
    static std::vector<std::optional<UI::FriendItemData>> OrderedCells(const std::vector<UI::FriendItemData>& friends);
    const std::vector<std::optional<UI::FriendItemData>>& Cells() const { return mCells; }

protected:
    void OnDestroy() override;

private:
    void UpdateFriendItems();
    void Subscribe();
    void Unsubscribe();
    ChatFlowController* Chat() const;

    std::vector<std::optional<UI::FriendItemData>> mCells;
    EventToken mStateToken = 0;
    EventToken mRemovedToken = 0;
    std::shared_ptr<FriendFinder> mFinder;
};

} // namespace Quendra
