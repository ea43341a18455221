#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector3.h"

namespace Quendra {

// The pulsing marker the nine-ball rules put on the table at the lowest ball; its renderer's material
// tint fades between MinAlpha and MaxAlpha while shown. Main thread.
class V2BallIndicator : public KorvelBehaviour {
public:
    static constexpr float MaxAlpha = 0.7f;
    static constexpr float MinAlpha = 0.1f;
    static constexpr float AlphaSpeed = 1.0f;
    static constexpr float MinPosY = 0.1f;

    // Shows the marker at the position's x and z, MinPosY above the cloth at render scale.
    void EnableIndicator(Vector3 position, float renderScaleMultiplier);
    void DisableIndicator();
    float Alpha() const { return mAlpha; }

protected:
    void Start() override;
    void Update() override;

private:
    float mAlpha = MinAlpha;
    bool mAlphaIncrease = true;
};

} // namespace Quendra
