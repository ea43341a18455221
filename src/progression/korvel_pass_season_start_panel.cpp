/*
 * Announces the season and then leads on to the about pages. SetShowOption has to come before the
 * panel is shown, because SetUIElements uses mIsNewUser to choose between the skip button and the
 * closing timer. The timer and the continue button both close through the lobby's Back, and OnHide
 * opens the next panel. mCloseRunning tells whether mCloseRoutine still has to be stopped.
 */
#include "progression/korvel_pass_season_start_panel.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"

namespace Quendra {

LobbyManager* KorvelPassSeasonStartPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void KorvelPassSeasonStartPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    LobbyManager* lobby = Lobby();
    if (lobby) ProgressionPopups::ShowTopBar(*lobby, false);
    ShowOption = ShowPanelOption::Popup;
    // The number has to be read before SetLocalizations, which builds the season text from it.
    mCurrentSeasonNo = ProgressionPopups::SeasonIndex(lobby ? ProgressionPopups::Player(*lobby) : nullptr);
    SetLocalizations();
}

void KorvelPassSeasonStartPanel::SetLocalizations() {
    mSeasonString = ProgressionPopups::UpperKey("ID_Season") + " " + std::to_string(mCurrentSeasonNo);
    if (UI::Text* text = SeasonText.Get()) text->SetText(mSeasonString);
    if (UI::Text* text = KorvelPassText.Get()) text->SetText(ProgressionPopups::UpperKey("ID_KorvelPass"));
}

void KorvelPassSeasonStartPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    SetUIElements();
}

void KorvelPassSeasonStartPanel::SetUIElements() {
    if (GameObject* welcome = WelcomeText.Get()) welcome->SetActive(mIsNewUser);
    if (KorvelButton* skip = SkipButton.Get()) skip->GetGameObject()->SetActive(mIsNewUser);
    if (mIsNewUser) return;
    // A timer left from an earlier showing would close this one too soon.
    if (mCloseRunning) StopCoroutine(mCloseRoutine);
    mCloseRunning = true;
    mCloseRoutine = StartCoroutine(CloseAfterWait());
}

Routine KorvelPassSeasonStartPanel::CloseAfterWait() {
    co_await Wait::Seconds(AUTO_CLOSE_SECONDS);
    // Cleared before Back, so that OnVisibilityChanged does not stop this coroutine from within
    // itself.
    mCloseRunning = false;
    // Back names no panel, so the timer first makes sure this one is still visible.
    if (LobbyManager* lobby = Lobby(); lobby && IsVisible) lobby->Back();
}

void KorvelPassSeasonStartPanel::OnVisibilityChanged(bool visibility) {
    KorvelPanel::OnVisibilityChanged(visibility);
    // A panel hidden early takes its timer with it, so no late Back reaches the page that follows.
    if (!visibility && mCloseRunning) {
        StopCoroutine(mCloseRoutine);
        mCloseRunning = false;
    }
}

void KorvelPassSeasonStartPanel::OnHide() {
    DefaultHighlightedButton = nullptr;
    KorvelPanel::OnHide();
    // The about pages follow; the top bar comes back when they close.
    if (LobbyManager* lobby = Lobby()) lobby->GoToPanel(PanelType::KorvelPassAboutPanel);
}

void KorvelPassSeasonStartPanel::OnContinueButtonClicked() {
    if (LobbyManager* lobby = Lobby()) lobby->Back();
}

} // namespace Quendra
