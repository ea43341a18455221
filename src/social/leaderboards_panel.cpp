/*
 * Runs the four-tab rankings page: Initialize hooks up the tab manager and the gamepad, the first
 * showing sets up the ranking panels and the pad's shortcuts, and a tab press then shows one
 * ranking. The index of the last pressed tab ties these together. TabManager_OnButtonPressed
 * stores it and OnShown gives it back to the tab manager, so a return to the page reopens the same
 * tab.
 */
#include "social/leaderboards_panel.h"

#include "frame/input/game_pad_adapter.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "frame/widgets/korvel_tab_manager.h"
#include "platform/engine/game_object.h"
#include "social/friends_leaderboard_panel.h"
#include "social/server_leaderboard_panel.h"
#include "records/web/objective_type.h"

namespace Quendra {

// The panel type passed in is ignored; the page registers as Leaderboards. A new call also puts
// the page back on tab 0, season.
void LeaderboardsPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType) {
    KorvelPanel::Initialize(lobbyManager, Quendra::PanelType::Leaderboards);
    mCurrrentShowingIndex = 0;
    if (!TabManager)
        TabManager = Ref<KorvelTabManager>(GetGameObject()->GetComponentInChildren<KorvelTabManager>(true));
    if (KorvelTabManager* tabs = TabManager.Get()) {
        tabs->Initialize(lobbyManager);
        // The token is kept so that a second Initialize does not add the handler again, which
        // would show the chosen ranking twice per press.
        if (!mTabToken)
            mTabToken = tabs->OnButtonPressed.Add(this, [this](int index) { TabManager_OnButtonPressed(index); });
    }
    if (!GamePadAdapter)
        GamePadAdapter = Ref<Quendra::GamePadAdapter>(GetGameObject()->GetComponent<Quendra::GamePadAdapter>());
    if (Quendra::GamePadAdapter* pad = GamePadAdapter.Get())
        pad->Initialize(Quendra::GamePadAdapter::AdapterType::Selectable);
}

void LeaderboardsPanel::OnShownForFirstTime() {
    KorvelPanel::OnShownForFirstTime();
    // The casts give the braced list one element type, which the loop needs because the panels are
    // of two classes. An unset panel is skipped.
    for (KorvelPanel* kind : {static_cast<KorvelPanel*>(WeeklyLeaderboardPanel.Get()),
                              static_cast<KorvelPanel*>(FriendsLeaderboardPanel.Get()),
                              static_cast<KorvelPanel*>(CountryLeaderboardPanel.Get()),
                              static_cast<KorvelPanel*>(GlobalLeaderboardPanel.Get())})
        if (kind) kind->Initialize(mLobbyManager, Quendra::PanelType::Leaderboards);
    if (Quendra::GamePadAdapter* pad = GamePadAdapter.Get()) {
        pad->AddGamepadAction(GamePadActionType::Menu, [this] { OnLeagueInformationButtonClicked(); });
        pad->AddGamepadAction(GamePadActionType::L1, [this] {
            if (KorvelTabManager* tabs = TabManager.Get()) tabs->OpenLeftTab();
        });
        pad->AddGamepadAction(GamePadActionType::R1, [this] {
            if (KorvelTabManager* tabs = TabManager.Get()) tabs->OpenRightTab();
        });
        pad->AddGamepadAction(GamePadActionType::L3, [this] {
            if (mLobbyManager) mLobbyManager->GoToPanel(Quendra::PanelType::Profile);
        });
    }
    if (mLobbyManager)
        mLobbyManager->HandleObjectiveProgress(
            static_cast<ObjectiveType>(QuendraService::ObjectiveType::VisitLeaderboards));
}

void LeaderboardsPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    if (KorvelTabManager* tabs = TabManager.Get()) tabs->ButtonPressed(mCurrrentShowingIndex, false);
}

void LeaderboardsPanel::TabManager_OnButtonPressed(int buttonIndex) {
    mCurrrentShowingIndex = buttonIndex;
    // Indexes follow the tab order, with season in WeeklyLeaderboardPanel at 0. Any other index
    // shows no panel, though it has already been stored for the next OnShown.
    switch (buttonIndex) {
    case 0:
        if (ServerLeaderboardPanel* season = WeeklyLeaderboardPanel.Get()) season->OnShown();
        break;
    case 1:
        if (Quendra::FriendsLeaderboardPanel* friends = FriendsLeaderboardPanel.Get()) friends->OnShown();
        break;
    case 2:
        if (ServerLeaderboardPanel* country = CountryLeaderboardPanel.Get()) country->OnShown();
        break;
    case 3:
        if (ServerLeaderboardPanel* global = GlobalLeaderboardPanel.Get()) global->OnShown();
        break;
    default: break;
    }
}

void LeaderboardsPanel::OnLeagueInformationButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->GoToPanel(Quendra::PanelType::LeagueInformation);
}

} // namespace Quendra
