#pragma once
#include "platform/engine/ref.h"
#include "platform/ui/abstract_views_holder.h"
#include "platform/ui/selectable.h"

namespace Quendra {

// A row or cell holder of the game's lists: the selectable that stands for the row in gamepad
// navigation (set by the concrete holder when it collects its views).
class KorvelAbstractViewHolder : public UI::AbstractViewsHolder {
public:
    Ref<UI::Selectable> NavigatableSelection;
};

} // namespace Quendra
