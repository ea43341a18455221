#pragma once
#include "frame/panels/korvel_panel.h"

namespace Quendra {

class KorvelButton;

// A popup of the popup queue that the continue and close buttons both close, with one click sound.
class ProgressionPopupPanel : public KorvelPanel {
public:
    ProgressionPopupPanel() = default;
    ProgressionPopupPanel(const ProgressionPopupPanel& other) : KorvelPanel(other) {}

    Ref<KorvelButton> ContinueButton;
    Ref<KorvelButton> CloseButton;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;

protected:
    void ClosePopup();
};

} // namespace Quendra
