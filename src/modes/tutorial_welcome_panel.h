#pragma once
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class Text;
}

// The lobby's welcome popup of the guided tour: a welcome text with the game's name. While it shows,
// the top bar and its back button step aside. Main thread.
class TutorialWelcomePanel : public KorvelPanel {
public:
    TutorialWelcomePanel() = default;
    TutorialWelcomePanel(const TutorialWelcomePanel& other) : KorvelPanel(other), WelcomeText(other.WelcomeText) {}

    Ref<UI::Text> WelcomeText;

    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;

private:
    void ShowTopBar(bool shown);
    bool mBackButtonWasShown = false;
};

} // namespace Quendra
