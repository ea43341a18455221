#pragma once
#include <memory>
#include <vector>

#include "platform/ui/abstract_views_holder.h"

namespace Quendra::UI {

// One group (row or column) of a recycled grid: a fixed number of cell holders, of which the first
// NumActiveCells show items (the last group may be partly empty).
template <class TCellViewsHolder>
class CellGroupViewsHolder : public AbstractViewsHolder {
public:
    std::vector<std::unique_ptr<TCellViewsHolder>> ContainingCellViewsHolders;
    int NumActiveCells = 0;
    int Capacity() const { return static_cast<int>(ContainingCellViewsHolders.size()); }
};

} // namespace Quendra::UI
