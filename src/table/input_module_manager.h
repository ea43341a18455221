#pragma once
#include "platform/engine/behaviour.h"

namespace Quendra {

// Renews the interface event system's input module on its own object: on creation the module there (if
// any) is switched off and removed, and a fresh one (with the hover sound of the match's controls) is added.
class InputModuleManager : public Behaviour {
protected:
    void Awake() override;
};

} // namespace Quendra
