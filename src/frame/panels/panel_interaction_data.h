#pragma once
#include <functional>
#include <map>

#include "frame/input/game_pad_action_type.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace Quendra {

// One entry of the in-match hub's interaction stack: a panel, its gamepad actions, the object to
// select while it is on top, and the hub's menu-button-on-top flag for it.
class PanelInteractionData {
public:
    using ActionMap = std::map<GamePadActionType, std::function<void()>>;

    PanelInteractionData(GameObject* panelObject, ActionMap gamepadActions, GameObject* highlightedObject,
                         bool isMenuButtonTop)
        : PanelObject(panelObject),
          GamepadActions(std::move(gamepadActions)),
          HighlightedObject(highlightedObject),
          IsMenuButtonTop(isMenuButtonTop) {}

    Ref<GameObject> PanelObject;
    ActionMap GamepadActions;
    Ref<GameObject> HighlightedObject;
    bool IsMenuButtonTop = false;
};

} // namespace Quendra
