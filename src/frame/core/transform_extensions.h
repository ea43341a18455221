#pragma once
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

#include <string>

namespace Quendra {

class Transform;

// Vector and transform helpers shared by the table, the cue and the cameras.
struct TransformExtensions {
    // The position flattened onto the table plane: (x, 0, z).
    static Vector3 Get2DPosition(Vector3 position) { return {position.x, 0.0f, position.z}; }
    // Rotations of a vector about one world axis; the Degree forms multiply by 0.017453292 first.
    static Vector3 RotateXRadian(Vector3 v, float radians);
    static Vector3 RotateYRadian(Vector3 v, float radians);
    static Vector3 RotateZRadian(Vector3 v, float radians);
    static Vector3 RotateXDegree(Vector3 v, float degrees) { return RotateXRadian(v, degrees * kDegree); }
    static Vector3 RotateYDegree(Vector3 v, float degrees) { return RotateYRadian(v, degrees * kDegree); }
    static Vector3 RotateZDegree(Vector3 v, float degrees) { return RotateZRadian(v, degrees * kDegree); }
    // "x, y, z" and "x, y, z, w" with each number in its shortest round-trip form.
    static std::string ToLongString(Vector3 vector);
    static std::string ToLongString(Quaternion rotation);
    // Replace one coordinate of the world position and keep the other two.
    static void SetX(Transform* transform, float x);
    static void SetY(Transform* transform, float y);
    static void SetZ(Transform* transform, float z);

private:
    static constexpr float kDegree = 0.017453292f;
};

} // namespace Quendra
