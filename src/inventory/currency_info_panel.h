#pragma once
#include "frame/panels/korvel_panel.h"

namespace Quendra {

// A fixed page about chips, gold and season stars, opened from the chip and gold panels. In a match it is
// not on the lobby's page stack and shows and hides itself.
class CurrencyInfoPanel : public KorvelPanel {
public:
    CurrencyInfoPanel() = default;
    CurrencyInfoPanel(const CurrencyInfoPanel& other) : KorvelPanel(other) {}

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void Show();
    void Hide();
    void OnCloseButtonClicked() override;
};

} // namespace Quendra
