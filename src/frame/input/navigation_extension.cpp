/*
 * Writes the links that the pad and the arrow keys follow between controls. Rows and columns share
 * one walk, which differs only in the axis it chains; a single control goes through its own
 * method. A control's navigation is read as a copy, changed and set back, so nothing takes effect
 * before SetNavigation.
 */
#include "frame/input/navigation_extension.h"

#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace Quendra::UI {
namespace {

// One walk for rows and columns: `along` picks the axis the items are linked on.
void SetNavigation(const std::vector<Selectable*>& items, bool editDefaults, bool horizontal, Selectable* defaultLeft,
                   Selectable* defaultRight, Selectable* defaultUp, Selectable* defaultDown) {
    if (items.empty()) return;
    // Taken before the loop, because the loop changes the first control as well: without
    // editDefaults the items get the cross links that the first one had. A null first entry gives
    // default links.
    const Navigation first = items.front() ? items.front()->GetNavigation() : Navigation{};
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        Selectable* item = items[i];
        if (!item) continue;
        Navigation nav = item->GetNavigation();
        nav.mode = Navigation::Mode::Explicit;
        // In a row A, B, C, A gets defaultLeft and B, B gets A and C, and C gets B and
        // defaultRight. A null neighbour becomes an empty link; the walk does not reach past it.
        Selectable* previous = i > 0 ? items[i - 1] : (horizontal ? defaultLeft : defaultUp);
        Selectable* next = i + 1 < n ? items[i + 1] : (horizontal ? defaultRight : defaultDown);
        // Counts only with editDefaults; without it a slider takes the first control's cross links
        // like the rest.
        const bool keepCross = dynamic_cast<Slider*>(item) != nullptr;
        if (horizontal) {
            nav.selectOnLeft = previous;
            nav.selectOnRight = next;
            if (editDefaults && !keepCross) {
                nav.selectOnUp = defaultUp;
                nav.selectOnDown = defaultDown;
            } else if (!editDefaults) {
                nav.selectOnUp = first.selectOnUp;
                nav.selectOnDown = first.selectOnDown;
            }
        } else {
            nav.selectOnUp = previous;
            nav.selectOnDown = next;
            if (editDefaults && !keepCross) {
                nav.selectOnLeft = defaultLeft;
                nav.selectOnRight = defaultRight;
            } else if (!editDefaults) {
                nav.selectOnLeft = first.selectOnLeft;
                nav.selectOnRight = first.selectOnRight;
            }
        }
        item->SetNavigation(nav);
    }
}

} // namespace

void NavigationExtension::SetHorizontalNavigation(const std::vector<Selectable*>& items, bool editDefaults,
                                                  Selectable* defaultLeft, Selectable* defaultRight,
                                                  Selectable* defaultUp, Selectable* defaultDown) {
    SetNavigation(items, editDefaults, true, defaultLeft, defaultRight, defaultUp, defaultDown);
}

void NavigationExtension::SetVerticalNavigation(const std::vector<Selectable*>& items, bool editDefaults,
                                                Selectable* defaultLeft, Selectable* defaultRight,
                                                Selectable* defaultUp, Selectable* defaultDown) {
    SetNavigation(items, editDefaults, false, defaultLeft, defaultRight, defaultUp, defaultDown);
}

void NavigationExtension::SetSingleSelectableNavigation(Selectable* selectable, Selectable* defaultLeft,
                                                        Selectable* defaultRight, Selectable* defaultUp,
                                                        Selectable* defaultDown, bool setNulls, Navigation::Mode mode) {
    if (!selectable) return;
    // Null targets are not written below, so a link can be emptied only by starting from a blank
    // Navigation.
    Navigation nav = setNulls ? Navigation{} : selectable->GetNavigation();
    nav.mode = mode;
    if (defaultLeft) nav.selectOnLeft = defaultLeft;
    if (defaultRight) nav.selectOnRight = defaultRight;
    if (defaultUp) nav.selectOnUp = defaultUp;
    if (defaultDown) nav.selectOnDown = defaultDown;
    selectable->SetNavigation(nav);
}

} // namespace Quendra::UI
