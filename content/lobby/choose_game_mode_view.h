#pragma once

namespace Quendra {

class ChooseGameModePanel;
namespace UI {
class RectTransform;
}

// The duel's game choice; the friend detail panel confirms eight-ball through it.
ChooseGameModePanel* BuildChooseGameModeView(UI::RectTransform* parent);

} // namespace Quendra
