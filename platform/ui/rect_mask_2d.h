#pragma once
#include "platform/engine/behaviour.h"

namespace Quendra::UI {

// Clips its children to its rectangle without needing a graphic (scroll view viewports).
class RectMask2D : public Behaviour {};

} // namespace Quendra::UI
