/*
 * Shows one of two pages at a time by switching paired text and image objects on and off.
 * mVisiblePanelIndex is the shared state: the navigation and continue handlers change it first and
 * then call the refresh methods, which only read it. The continue button changes its job with the
 * page, first turning to the second page and after that going back through the lobby. Showing the
 * panel turns the top bar off and hiding it turns the bar on again, so the two calls belong
 * together.
 */
#include "progression/korvel_pass_about_panel.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"

namespace Quendra {

// Gives null when no lobby is set or when it is of another type, so callers check the result
// before using it.
LobbyManager* KorvelPassAboutPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void KorvelPassAboutPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    LobbyManager* lobby = Lobby();
    if (lobby) ProgressionPopups::ShowTopBar(*lobby, false);
    // Set before the refresh calls below, which read it.
    mVisiblePanelIndex = 0;
    ShowOption = ShowPanelOption::Popup;
    UpdatePanelButtons();
    UpdatePanelImages();
    UpdatePanelTexts();
    mCurrentSeasonNo = ProgressionPopups::SeasonIndex(lobby ? ProgressionPopups::Player(*lobby) : nullptr);
    if (UI::Text* text = SeasonText.Get())
        text->SetText(Localization::Format(ProgressionPopups::UpperKey("ID_SeasonKorvelPass"),
                                           {std::to_string(mCurrentSeasonNo)}));
}

void KorvelPassAboutPanel::ShowPage(const std::vector<Ref<GameObject>>& page) {
    // Empty references are skipped. With index 1, entry 0 goes off and entry 1 goes on.
    for (std::size_t i = 0; i < page.size(); ++i)
        if (GameObject* go = page[i].Get()) go->SetActive(static_cast<int>(i) == mVisiblePanelIndex);
}

void KorvelPassAboutPanel::UpdatePanelTexts() { ShowPage(PanelTexts); }
void KorvelPassAboutPanel::UpdatePanelImages() { ShowPage(PanelImages); }

void KorvelPassAboutPanel::UpdatePanelButtons() {
    if (KorvelButton* button = ContinueButton.Get(); button && mVisiblePanelIndex == 0)
        button->GetGameObject()->SetActive(true);
}

void KorvelPassAboutPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    Ref<KorvelPassAboutPanel> self(this);
    // Set on each showing, because the previous one may have left the button with its close label
    // and action.
    if (KorvelButton* button = ContinueButton.Get())
        button->SetButtonProperties(Localization::Localize("ID_Continue"), [self] {
            if (KorvelPassAboutPanel* p = self.Get()) p->OnContinueButtonClicked();
        });
}

void KorvelPassAboutPanel::OnContinueButtonClicked() {
    mVisiblePanelIndex = 1;
    UpdatePanelImages();
    UpdatePanelTexts();
    UpdatePanelButtons();
    Ref<KorvelPassAboutPanel> self(this);
    if (KorvelButton* button = ContinueButton.Get())
        button->SetButtonProperties(Localization::Localize("ID_KorvelPassAboutClose"), [self] {
            if (KorvelPassAboutPanel* p = self.Get(); p && p->Lobby()) p->Lobby()->Back();
        });
}

void KorvelPassAboutPanel::OnNavigateToLeftButtonClicked() {
    // On page 0 the step gives -1, which is clamped back to 0.
    mVisiblePanelIndex = std::max(0, mVisiblePanelIndex - 1);
    UpdatePanelTexts();
    UpdatePanelImages();
    UpdatePanelButtons();
}

void KorvelPassAboutPanel::OnNavigateToRightButtonClicked() {
    // On page 1 the step gives 2, which is clamped back to PAGE_COUNT - 1 = 1.
    mVisiblePanelIndex = std::min(PAGE_COUNT - 1, mVisiblePanelIndex + 1);
    UpdatePanelTexts();
    UpdatePanelImages();
    UpdatePanelButtons();
}

void KorvelPassAboutPanel::OnHide() {
    DefaultHighlightedButton = nullptr;
    KorvelPanel::OnHide();
    mVisiblePanelIndex = 0;
    if (LobbyManager* lobby = Lobby()) ProgressionPopups::ShowTopBar(*lobby, true);
}

} // namespace Quendra
