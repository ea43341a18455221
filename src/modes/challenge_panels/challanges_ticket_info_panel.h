#pragma once
#include "frame/panels/korvel_panel.h"

namespace Quendra {

// The small popup that explains challenge tickets.
class ChallangesTicketInfoPanel : public KorvelPanel {
public:
    ChallangesTicketInfoPanel() = default;
    ChallangesTicketInfoPanel(const ChallangesTicketInfoPanel& other) : KorvelPanel(other) {}

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    // The click sound, then the popup hides.
    void CloseButtonClicked();
};

} // namespace Quendra
