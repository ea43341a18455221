#pragma once

namespace Quendra {

class FriendDetailPanel;
namespace UI {
class RectTransform;
}

// The friend detail popup: the friend's name, the duel's game type and countdown, chat and two actions.
FriendDetailPanel* BuildFriendDetailView(UI::RectTransform* parent);

} // namespace Quendra
