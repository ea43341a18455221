#pragma once
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class Graphic;
}

// Pulses graphics between two colours, one leg FromColor to ToColor in TotalTime seconds and the next
// back. Stopping leaves every graphic at FromColor; starting again goes on with the leg where it stopped.
class ColorAnimationController : public KorvelBehaviour {
public:
    std::vector<Ref<UI::Graphic>> ColorGraphics;
    Color FromColor = Color::White();
    Color ToColor = Color::White();
    float TotalTime = 0.5f;

    void SetColorAnimation(bool enabled);
    bool IsAnimating() const { return mAnimation; }

protected:
    void Update() override;

private:
    void Paint(Color colour);

    bool mAnimation = false;
    float mTimePassed = 0.0f;
    bool mToAnimationColor = true;
};

} // namespace Quendra
