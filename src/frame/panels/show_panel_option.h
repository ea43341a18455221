#pragma once

namespace Quendra {

// How the lobby's page stack shows a panel over the one below it.
enum class ShowPanelOption : int { HidePrevious = 0, DontHidePrevious = 1, Popup = 2, PopupHidePrevious = 3 };

} // namespace Quendra
