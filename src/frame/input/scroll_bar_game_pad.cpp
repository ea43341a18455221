/*
 * Looks up the scroll bar once at start; before that, Scrollbar() returns null.
 */
#include "frame/input/scroll_bar_game_pad.h"

#include "platform/engine/game_object.h"
#include "platform/ui/scrollbar.h"

namespace Quendra {

void ScrollBarGamePad::Start() { mScrollbar = Ref<UI::Scrollbar>(GetGameObject()->GetComponent<UI::Scrollbar>()); }

} // namespace Quendra
