#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/engine/ref.h"
#include "social/friend_item_data.h"

namespace Quendra {

class FriendDetailPanel;
class LobbyManager;
namespace UI {
class Image;
class Text;
} // namespace UI

// One friend row of the friend list: name, level, state tint, unread-chat envelope and pending-duel mark;
// a click opens the friend's detail panel, the delete button asks to remove the friend.
class FriendItem : public KorvelBehaviour {
public:
    FriendItem() = default;
    FriendItem(const FriendItem& other) : KorvelBehaviour(other) {}

    Ref<UI::Text> NameText;
    Ref<UI::Text> LevelText;
    Ref<UI::Image> BusyIndicater;
    Ref<UI::Image> TopPanelImage;
    Ref<UI::Image> BottomPanelImage;
    Ref<GameObject> EnvelopeObject;
    Ref<GameObject> DuelIndicatorObject;
    Color DefaultColor = Color::White();
    Color OfflineColor = Color::White();
    std::string PlayerId;
    Quendra::FriendType FriendType = Quendra::FriendType::OfflineFriend;

    void InitData(LobbyManager* lobby, const UI::FriendItemData& row, FriendDetailPanel* detailPanel);
    const UI::FriendItemData& Row() const { return mRow; }
    void OnFriendButtonClicked();
    void OnDeleteButtonClicked();
    void OnFriendDeleteRequest();
    void UpdateNewMessageIconIfMatch(const std::string& friendId);
    void UpdateDuelTargetIcon(bool shown);
    void SetBusyIndicator(Quendra::FriendType type);
    // The state tint of a friend type.
    static Color BusyColor(Quendra::FriendType type);

private:
    UI::FriendItemData mRow;
    LobbyManager* mLobby = nullptr;
    Ref<FriendDetailPanel> mDetailPanel;
};

} // namespace Quendra
