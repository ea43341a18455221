/*
 * Fills the popup's welcome text at initialization and takes the lobby's top bar away between
 * OnShown and OnHide. Both go through ShowTopBar, which remembers the back button's state on the
 * way in and uses it on the way out.
 */
#include "modes/tutorial_welcome_panel.h"

#include "frame/localization/localization.h"
#include "frame/tools/other_extensions.h"
#include "lobby/lobby_manager.h"
#include "lobby/top_bar.h"
#include "frame/input/korvel_button.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace Quendra {

void TutorialWelcomePanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
    if (UI::Text* text = WelcomeText.Get())
        text->SetText(Localization::Format(Localization::Localize("ID_TutorialWelcome"),
                                           {OtherExtensions::TitleCase(Localization::Localize("ID_GameName"))}));
}

void TutorialWelcomePanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    ShowTopBar(false);
}

void TutorialWelcomePanel::OnHide() {
    KorvelPanel::OnHide();
    ShowTopBar(true);
}

// Does nothing when the host is not a LobbyManager or has no top bar. The bar's object stays
// active: its canvas group turns it transparent and stops it taking input.
void TutorialWelcomePanel::ShowTopBar(bool shown) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    TopBar* bar = lobby ? lobby->TopBar.Get() : nullptr;
    if (!bar) return;
    if (UI::CanvasGroup* group = bar->GetGameObject()->GetComponent<UI::CanvasGroup>()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
    KorvelButton* back = bar->BackButton.Get();
    if (!back) return;
    // The back button comes back only if it was there before.
    if (!shown) mBackButtonWasShown = back->GetGameObject()->ActiveSelf();
    // Hiding always switches the button off; showing leaves it off if it was inactive when the
    // popup opened.
    back->GetGameObject()->SetActive(shown && mBackButtonWasShown);
}

} // namespace Quendra
