#pragma once

namespace Quendra {

class EquipmentInfoPanel;
class GameModeRulesInfoPanel;
namespace UI {
class RectTransform;
}

// The paged information popups: the rules of each game type and the equipment information.
GameModeRulesInfoPanel* BuildGameModeRulesInfoView(UI::RectTransform* parent);
EquipmentInfoPanel* BuildEquipmentInfoView(UI::RectTransform* parent);

} // namespace Quendra
