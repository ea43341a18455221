#pragma once
#include "platform/engine/ref.h"
#include "platform/ui/selectable.h"

namespace Quendra {

// The navigation settings shared by the list and grid parameters: whether explicit links are built
// between visible rows, and the targets at the ends of the chain and across it (scene values).
struct KorvelNavigationParams {
    bool ExplicitNavigation = false;
    Ref<UI::Selectable> DefaultLeftNavigation;
    Ref<UI::Selectable> DefaultRightNavigation;
    Ref<UI::Selectable> DefaultUpNavigation;
    Ref<UI::Selectable> DefaultDownNavigation;
};

} // namespace Quendra
