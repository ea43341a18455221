#pragma once

namespace Quendra {

class FriendListPanel;
namespace UI {
class RectTransform;
}

// The friend list page: the find-friends card and one row per friend.
FriendListPanel* BuildFriendListView(UI::RectTransform* parent);

} // namespace Quendra
