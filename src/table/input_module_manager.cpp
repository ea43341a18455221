/*
 * On waking, installs a KorvelInputModule on this component's own object, if it has one.
 */
#include "table/input_module_manager.h"

#include "frame/input/korvel_input_module.h"
#include "platform/engine/game_object.h"

namespace Quendra {

void InputModuleManager::Awake() {
    if (GameObject* go = GetGameObject()) KorvelInputModule::InstallOn(*go);
}

} // namespace Quendra
