#pragma once
#include "records/web/user_item_data.h"

#include <memory>
#include <optional>

namespace Quendra {

struct ObjectTemplate;

// The equipped cue of one match player: the owned item and, once its bundle has loaded, the cue model to build.
// Held by the session model for the player and the opponent; no behaviour of its own. Main thread only.
struct EquippedItemData {
    std::optional<QuendraService::UserItemData> EquippedCueStick;
    std::shared_ptr<const ObjectTemplate> EquippedCueStickModel;
};

} // namespace Quendra
