#pragma once
#include <functional>

#include "frame/core/korvel_behaviour.h"
#include "platform/ui/i_deselect_handler.h"
#include "platform/ui/i_select_handler.h"

namespace Quendra {

// Relays the toolkit's select and deselect of its object to two actions.
class KorvelEventHandler : public KorvelBehaviour, public UI::ISelectHandler, public UI::IDeselectHandler {
public:
    // Sets each action that is given; an empty one keeps the action it had.
    void Initialize(std::function<void()> selectAction, std::function<void()> deselectAction) {
        if (selectAction) mSelectAction = std::move(selectAction);
        if (deselectAction) mDeselectAction = std::move(deselectAction);
    }
    void OnSelect(UI::BaseEventData&) override {
        if (mSelectAction) mSelectAction();
    }
    void OnDeselect(UI::BaseEventData&) override {
        if (mDeselectAction) mDeselectAction();
    }

private:
    std::function<void()> mSelectAction;
    std::function<void()> mDeselectAction;
};

} // namespace Quendra
