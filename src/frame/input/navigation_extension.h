#pragma once
#include <vector>

#include "platform/ui/navigation.h"

namespace Quendra::UI {

class Selectable;

// Builds explicit d-pad links along a row or a column of controls.
struct NavigationExtension {
    // Links each control to its neighbours left and right (the ends to the defaults). With
    // editDefaults, up and down become the defaults (sliders keep theirs); without, they are copied
    // from the first control. An empty list does nothing.
    static void SetHorizontalNavigation(const std::vector<Selectable*>& items, bool editDefaults,
                                        Selectable* defaultLeft, Selectable* defaultRight, Selectable* defaultUp,
                                        Selectable* defaultDown);
    // The same along a column: up and down to the neighbours, left and right to the defaults.
    static void SetVerticalNavigation(const std::vector<Selectable*>& items, bool editDefaults, Selectable* defaultLeft,
                                      Selectable* defaultRight, Selectable* defaultUp, Selectable* defaultDown);
    // One control's links: each target given replaces the control's own, the others stay (all start empty
    // with setNulls); the navigation takes `mode`.
    static void SetSingleSelectableNavigation(Selectable* selectable, Selectable* defaultLeft, Selectable* defaultRight,
                                              Selectable* defaultUp, Selectable* defaultDown, bool setNulls,
                                              Navigation::Mode mode = Navigation::Mode::Explicit);
};

} // namespace Quendra::UI
