#pragma once
#include "platform/engine/behaviour.h"

namespace Quendra {

// Renews the interface event system's input module on its own object: on creation the standard module
// there (if any) is switched off and removed, and a fresh one is added.
class InputModuleManager : public Behaviour {
protected:
    void Awake() override;
};

} // namespace Quendra
