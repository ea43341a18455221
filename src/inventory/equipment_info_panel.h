#pragma once
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "frame/widgets/info_page_strip.h"

namespace Quendra {

class GamePadAdapter;
class PlayerEquipments;
namespace UI {
class Text;
}

// The information popup of the inventory: what equipment does, with the player's five slots, and how
// charges work. It keeps the page last shown while the lobby lives.
class EquipmentInfoPanel : public KorvelPanel {
public:
    EquipmentInfoPanel() = default;
    EquipmentInfoPanel(const EquipmentInfoPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> TitleText;
    std::vector<Ref<GameObject>> Panels;
    InfoPageStrip PageStrip;
    Ref<GamePadAdapter> GamePad;
    // The player's equipped items on the first page.
    Ref<PlayerEquipments> Equipments;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShownForFirstTime() override;
    void OnShown(bool visibleAtBackground) override;
    void OnNavigateToLeftButtonClicked();
    void OnNavigateToRightButtonClicked();
    void OnToggleButtonClicked(int index);
    void UpdateUI();

    int VisiblePanelIndex() const { return mVisiblePanelIndex; }

private:
    void ShowEquipments();

    int mVisiblePanelIndex = 0;
};

} // namespace Quendra
