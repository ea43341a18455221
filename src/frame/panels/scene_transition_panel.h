#pragma once
#include <string>

#include "frame/panels/gui_panel.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"

namespace Quendra {

// The please-wait overlay while the match scene hands over to the lobby: a localized title with one
// to three dots cycling every second.
class SceneTransitionPanel : public GuiPanel {
public:
    SceneTransitionPanel() = default;
    SceneTransitionPanel(const SceneTransitionPanel& other) : GuiPanel(other), Title(other.Title) {}

    Ref<UI::Text> Title;

    using GuiPanel::ShowPanel;
    void ShowPanel() override;

private:
    Routine Dots();
    std::string mLoadingText;
    Coroutine mDots;
};

} // namespace Quendra
