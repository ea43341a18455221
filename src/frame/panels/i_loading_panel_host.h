#pragma once
#include "frame/panels/i_panel_host.h"

namespace Quendra {

// The start-up screen's controller as the panels it shows use it.
class ILoadingPanelHost : public IPanelHost {};

} // namespace Quendra
