#pragma once

namespace Quendra {

class IngameHUD;
class IngameUIManager;

// The match HUD as a scene editor would hold it: a canvas with the menu button, the menu group and its
// close controls, the precise-aim buttons, the power bar and the spin selector, and the two turn banners beside the player panels.
struct MatchHudBuilder {
    // Builds the HUD into the active scene and hands the turn indicators to the hub; returns the HUD.
    static IngameHUD* Build(IngameUIManager& ui);
};

} // namespace Quendra
