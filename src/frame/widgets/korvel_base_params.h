#pragma once
#include "frame/widgets/korvel_navigation_params.h"
#include "platform/ui/list_view_params.h"

namespace Quendra {

// A game list's parameters: the recycled list's own plus the axis rows are linked along and the
// navigation defaults.
struct KorvelBaseParams : UI::ListViewParams, KorvelNavigationParams {
    enum class LayoutType : int { Horizontal = 0, Vertical = 1 };
    LayoutType Layout = LayoutType::Vertical;
};

} // namespace Quendra
