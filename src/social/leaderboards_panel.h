#pragma once
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"

namespace Quendra {

class FriendsLeaderboardPanel;
class GamePadAdapter;
class KorvelTabManager;
class ServerLeaderboardPanel;

// The leaderboards page (four rankings on four tabs: season, friends, country, global); it returns to
// the tab shown last and fetches each ranking the first time its tab is chosen.
class LeaderboardsPanel : public KorvelPanel {
public:
    LeaderboardsPanel() = default;
    LeaderboardsPanel(const LeaderboardsPanel& other) : KorvelPanel(other) {}

    Ref<ServerLeaderboardPanel> WeeklyLeaderboardPanel;
    Ref<Quendra::FriendsLeaderboardPanel> FriendsLeaderboardPanel;
    Ref<ServerLeaderboardPanel> CountryLeaderboardPanel;
    Ref<ServerLeaderboardPanel> GlobalLeaderboardPanel;
    Ref<KorvelTabManager> TabManager;
    Ref<Quendra::GamePadAdapter> GamePadAdapter;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShown(bool visibleAtBackground) override;
    void OnShownForFirstTime() override;
    void TabManager_OnButtonPressed(int buttonIndex);
    void OnLeagueInformationButtonClicked();
    int CurrentShowingIndex() const { return mCurrrentShowingIndex; }

private:
    int mCurrrentShowingIndex = 0;
    EventToken mTabToken = 0;
};

} // namespace Quendra
