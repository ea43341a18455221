#pragma once
#include "frame/panels/i_panel_host.h"
#include "frame/panels/panel_type.h"

namespace Quendra {

class GameObject;
enum class ObjectiveType : int;

// The lobby controller as its panels use it: page navigation, the input blocker, mission visits.
class ILobbyPanelHost : public IPanelHost {
public:
    // Opens a panel by its key (a routine of the lobby; does nothing for the current panel).
    virtual void GoToPanel(PanelType panelType) = 0;
    // Goes back one page (or offers to quit on the last one).
    virtual void Back() = 0;
    // Reports a page-visit mission objective.
    virtual void HandleObjectiveProgress(ObjectiveType objectiveType) = 0;
    // The full-screen input-blocker object, or nullptr.
    virtual GameObject* GetBlocker() = 0;
};

} // namespace Quendra
