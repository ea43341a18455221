#pragma once
#include "table/input_method.h"

namespace Quendra {

// Mouse and keyboard controls through the engine's named buttons and axes. Pointer queries count only
// while the mouse is inside the screen. Holds no state.
class StandaloneInputMethod : public InputMethod {
public:
    bool GetSubmitButtonDown() override;
    bool GetBackButtonDown() override;
    bool GetOptionButtonDown() override;
    bool GetInfoButtonDown() override;
    bool GetLeftShoulderButtonDown() override;
    bool GetRightShoulderButtonDown() override;
    bool GetMenuButtonDown() override;
    float GetZoomAxisValue() override;
    bool GetPrimaryHitInputDown() override;
    // The excluded phases mean nothing to a mouse and are ignored.
    bool GetPrimaryHitInput(std::optional<TouchPhaseFlag> excludedPhases = std::nullopt) override;
    bool GetPrimaryHitInputUp() override;
    Vector3 GetPrimaryInputPosition() override;
    Vector3 GetAxis() override;
    bool GetPowerInput() override;
    bool GetPowerInputDown() override;
    bool GetPowerInputUp() override;
    bool GetPreciseAimInput() override;
    bool GetSpinInput() override;
    bool GetCameraChangeInputDown() override;
    bool GetQuickCameraInput() override;
    bool GetMouseButton(int button) override;

    // Whether the mouse is within 0..width and 0..height of the screen.
    static bool PointerInsideScreen();
};

} // namespace Quendra
