#pragma once
#include "frame/widgets/korvel_navigation_params.h"
#include "platform/ui/grid_view_params.h"

namespace Quendra {

// A game grid's parameters: the recycled grid's own plus the navigation defaults.
struct KorvelGridBaseParams : UI::GridViewParams, KorvelNavigationParams {
    enum class LayoutType : int { Grid = 0 };
    LayoutType Layout = LayoutType::Grid;
};

} // namespace Quendra
