#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/i_deselect_handler.h"
#include "platform/ui/i_select_handler.h"
#include "table/hotkey_image.h"

namespace Quendra {

// Ties a control to the button-hint picture it shows. Selection of the control leaves the hint as it is: the
// screens that use hints show and hide them themselves (HotkeyImage).
class HotkeyAdapter : public KorvelBehaviour, public UI::ISelectHandler, public UI::IDeselectHandler {
public:
    Ref<HotkeyImage> HotkeyImageComp;

    void OnSelect(UI::BaseEventData&) override {}
    void OnDeselect(UI::BaseEventData&) override {}
};

} // namespace Quendra
