#pragma once
#include "platform/core/vector2.h"
#include "platform/ui/list_view_params.h"

namespace Quendra::UI {

// The settings of a recycled grid: the cell size, the gap between cells in a group, and how many
// cells a group (a row of a vertical grid, a column of a horizontal one) holds; 0 fits as many as
// the viewport's width (or height) allows.
struct GridViewParams : ListViewParams {
    Vector2 cellSize{100.0f, 100.0f};
    float cellSpacing = 0.0f;
    int cellsPerGroup = 0;
};

} // namespace Quendra::UI
