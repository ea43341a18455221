#pragma once
#include "platform/core/vector3.h"
#include "platform/engine/behaviour.h"

namespace Quendra {

// Circles its object (a camera) slowly round a point, looking at it: the table's showcase view.
class OrbitCamera : public Behaviour {
public:
    Vector3 Target;
    float Radius = 30.0f;
    float Height = 16.0f;
    // Degrees per second.
    float Speed = 6.0f;
    float Angle = 200.0f;
    // Places the camera for the current angle.
    void Apply();

protected:
    void Start() override { Apply(); }
    void LateUpdate() override;
};

} // namespace Quendra
