#pragma once
#include "frame/panels/panel_type.h"

namespace Quendra {

class GameObject;
class KorvelPanel;
class MainPanel;
namespace UI {
class RectTransform;
}

// The lobby panels of the season pass, the tournaments, the mini games and the ranked popups.
struct ProgressionPanels {
    // The panel of that type under `parent`, or nullptr when the type is not one of these.
    static KorvelPanel* Build(UI::RectTransform* parent, PanelType type);
    // The season's missions on the main panel: the tab bar, the two lists and the pass progress.
    static void BuildMissions(MainPanel* mainPanel);
    // The division emblems and names on the lobby controller's object.
    static void AddDivisionManager(GameObject* lobbyObject);
    // The popups of level-ups, division rises, trophies and season ranks, from the server's pushes.
    static void AttachPushes();
};

} // namespace Quendra
