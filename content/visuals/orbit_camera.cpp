/*
 * Advances an angle by frame time and places the object on a level circle around the target; at 6
 * degrees per second a turn takes a minute.
 */
#include "content/visuals/orbit_camera.h"

#include <cmath>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace Quendra {

void OrbitCamera::Apply() {
    const float a = Angle * 3.14159265f / 180.0f;
    GetTransform()->SetPosition(Target + Vector3{std::sin(a) * Radius, Height, std::cos(a) * Radius});
    GetTransform()->LookAt(Target);
}

void OrbitCamera::LateUpdate() {
    Angle = std::fmod(Angle + Speed * Time::DeltaTime(), 360.0f);
    Apply();
}

} // namespace Quendra
