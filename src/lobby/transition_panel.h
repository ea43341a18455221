#pragma once
#include <string>

#include "frame/panels/korvel_panel.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"

namespace Quendra {

namespace UI {
class Text;
}

// The overlay a match start shows until the match scene replaces the lobby: drawn above every panel and
// the top bar, with a "please wait" line whose dots count 1, 2, 3.
class TransitionPanel : public KorvelPanel {
public:
    TransitionPanel() = default;
    TransitionPanel(const TransitionPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> Title;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    // The title with 1 to 3 dots for a step of the dots routine.
    static std::string LoadingTitle(const std::string& text, int step);

private:
    Routine LoadingDots();
    std::string mLoadingText;
    Coroutine mDots;
};

} // namespace Quendra
