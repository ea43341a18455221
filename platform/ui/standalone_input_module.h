#pragma once
#include "platform/ui/base_input_module.h"

namespace Quendra::UI {

// The default input module: the primary pointer (first touch, else the mouse), the wheel, the arrow
// keys and the gamepad's d-pad for navigation, Return / "Submit" and Escape / "Cancel", and typed
// characters from the keyboard keys (US layout).
class StandaloneInputModule : public BaseInputModule {
public:
    UIInputState GatherInput() override;
};

} // namespace Quendra::UI
