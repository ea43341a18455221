/*
 * Puts the loading overlay on top of the lobby and animates its text. ShowPanel moves the panel to
 * the end of the lobby's children, stores the localized text and starts a coroutine that rewrites
 * the title once a second.
 */
#include "lobby/transition_panel.h"

#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"

namespace Quendra {

void TransitionPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
}

void TransitionPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    // Above every panel and the top bar: nothing under it takes a press while the match loads.
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) {
        GetTransform()->SetParent(lobby->GetTransform(), false);
        GetTransform()->SetAsLastSibling();
    }
    mLoadingText = Localization::Localize("ID_LoadingPleaseWait");
    // Showing the panel again must not leave two routines writing the same title.
    if (mDots.IsRunning()) StopCoroutine(mDots);
    mDots = StartCoroutine(LoadingDots());
}

std::string TransitionPanel::LoadingTitle(const std::string& text, int step) {
    // Steps 0, 1 and 2 give one, two and three dots; step 3 would wrap to one.
    return text + std::string(static_cast<std::size_t>(step % 3 + 1), '.');
}

Routine TransitionPanel::LoadingDots() {
    for (int step = 0;; step = (step + 1) % 3) {
        if (UI::Text* title = Title.Get()) title->SetText(LoadingTitle(mLoadingText, step));
        co_await Wait::Seconds(1.0f);
    }
}

} // namespace Quendra
