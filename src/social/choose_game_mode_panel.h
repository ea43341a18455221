#pragma once
#include <string>
#include "frame/panels/korvel_panel.h"
#include "platform/core/event.h"
#include "social/friend_type.h"

namespace Quendra {

class DuelController;

// The checks before a duel request goes out: a busy friend gets a box, a still pending request first
// asks (the duel warning), otherwise the chosen game type is confirmed to the duel controller.
class ChooseGameModePanel : public KorvelPanel {
public:
    ChooseGameModePanel() = default;
    ChooseGameModePanel(const ChooseGameModePanel& other) : KorvelPanel(other) {}

    // Raised with the confirmed game type.
    Event<int> GameTypeSelected;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void InitData(const std::string& opponentId, Quendra::FriendType friendType);
    void OnSelectGameButtonSelected(int gameType);
    void OnOkButtonClicked();
    void CallBackOkButtonClicked();
    int SelectedGameType() const { return mSelectedGameType; }

private:
    DuelController* Duel() const;

    std::string mOpponentId;
    int mSelectedGameType = 0;
    Quendra::FriendType mFriendType = Quendra::FriendType::OfflineFriend;
};

} // namespace Quendra
