#include "table/input_module_manager.h"

#include "platform/engine/game_object.h"
#include "platform/ui/standalone_input_module.h"

namespace Quendra {

void InputModuleManager::Awake() {
    GameObject* go = GetGameObject();
    if (!go) return;
    if (UI::StandaloneInputModule* old = go->GetComponent<UI::StandaloneInputModule>()) {
        // Removal waits for the frame end; switch it off now so the event system reads only the new one.
        old->SetEnabled(false);
        go->RemoveComponent(old);
    }
    go->AddComponent<UI::StandaloneInputModule>();
}

} // namespace Quendra
