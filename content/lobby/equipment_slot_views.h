#pragma once
#include <array>
#include <functional>

#include "inventory/player_equipments.h"

namespace Quendra {

namespace UI {
class RectTransform;
}

// The five equipment slots, cue stick to watch, side by side in a row under `parent`. Each slot shows its
// item's picture, name, charge and four stat bars, or its class's name when empty; `makeButton` makes the
// slot's button under the slot (`slot`) or its empty-slot content (`empty`) and returns its object.
UI::RectTransform* BuildEquipmentSlots(
    UI::RectTransform* parent, std::array<ProfilePanelEquippedItem, PlayerEquipments::SlotCount>& views,
    const std::function<GameObject*(UI::RectTransform* slot, UI::RectTransform* empty, std::size_t index)>& makeButton);

} // namespace Quendra
