#pragma once
#include "frame/panels/i_panel_host.h"

namespace Quendra {

class GuiPanel;

// The match scene's interface hub as the in-match panels use it: its list of open panels, which the
// device back button walks from the end.
class IIngamePanelHost : public IPanelHost {
public:
    // Appends a panel to the open-panel list (a panel shown twice is listed twice).
    virtual void AddToPanelList(GuiPanel* panel) = 0;
    // Removes the first occurrence of a panel from the list.
    virtual void RemoveFromPanelList(GuiPanel* panel) = 0;
};

} // namespace Quendra
