#pragma once
#include <functional>
#include <type_traits>
#include <vector>

#include "frame/widgets/korvel_abstract_view_holder.h"
#include "frame/widgets/korvel_adapter_pictures.h"
#include "frame/widgets/korvel_grid_base_params.h"
#include "platform/ui/base_event_data.h"
#include "platform/ui/recycled_grid_view.h"

namespace Quendra {

// Base of the game's recycled grids: explicit gamepad links across the visible cells (rebuilt when a
// group is refilled) and the selection relays of the list base.
template <class TParams, class TCellViewsHolder>
class KorvelGridScrollAdapter : public UI::RecycledGridView<TParams, TCellViewsHolder> {
    static_assert(std::is_base_of_v<KorvelGridBaseParams, TParams>, "parameters derive from KorvelGridBaseParams");
    static_assert(std::is_base_of_v<KorvelAbstractViewHolder, TCellViewsHolder>,
                  "cells derive from KorvelAbstractViewHolder");
    using Base = UI::RecycledGridView<TParams, TCellViewsHolder>;

public:
    using GroupViewsHolder = typename Base::GroupViewsHolder;

    void UpdateViewsHolder(GroupViewsHolder* group) override {
        Base::UpdateViewsHolder(group);
        if (this->Parameters.ExplicitNavigation) SetNavigationsForGrid();
    }

    // Links every cell to its neighbours in its group and to the same cell of the groups around it.
    virtual void SetNavigationsForGrid() {
        const TParams& p = this->Parameters;
        const auto& groups = this->VisibleItems();
        const size_t g = groups.size();
        auto cellAt = [&groups](size_t group, size_t cell) -> UI::Selectable* {
            const auto& cells = groups[group]->ContainingCellViewsHolders;
            return cell < cells.size() ? cells[cell]->NavigatableSelection.Get() : nullptr;
        };
        for (size_t gi = 0; gi < g; ++gi) {
            const size_t capacity = groups[gi]->ContainingCellViewsHolders.size();
            for (size_t c = 0; c < capacity; ++c) {
                UI::Selectable* s = cellAt(gi, c);
                if (!s) continue;
                UI::Navigation nav = s->GetNavigation();
                nav.mode = UI::Navigation::Mode::Explicit;
                nav.selectOnLeft = c == 0 ? p.DefaultLeftNavigation.Get() : cellAt(gi, c - 1);
                nav.selectOnRight = c + 1 == capacity ? p.DefaultRightNavigation.Get() : cellAt(gi, c + 1);
                nav.selectOnDown = gi + 1 == g ? p.DefaultDownNavigation.Get() : cellAt(gi + 1, c);
                nav.selectOnUp = gi == 0 ? p.DefaultUpNavigation.Get() : cellAt(gi - 1, c);
                s->SetNavigation(nav);
            }
        }
    }

    // Registers no listener, as the screens expect; selection reaches cells through OnItemSelected.
    void SetButtonEventTriggers(TCellViewsHolder*, std::function<void(int)>, std::function<void(int)>, GameObject*) {}
    void OnItemSelected(UI::BaseEventData&, int cellIndex, const std::function<void(int)>& action) {
        if (action) action(cellIndex);
    }
    void OnItemDeselected(UI::BaseEventData&, int cellIndex, const std::function<void(int)>& action) {
        if (action) action(cellIndex);
    }
};

} // namespace Quendra
