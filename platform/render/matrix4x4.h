#pragma once
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace Quendra {

// A column-major 4x4 matrix (m[column*4 + row]), as OpenGL takes it.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // A right-handed OpenGL perspective projection (clip z in -1..1), fov the vertical angle in degrees.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // World to camera space for a camera at `position` looking along its rotated +z (OpenGL view looks down -z).
    static Matrix4x4 View(Vector3 position, Quaternion rotation);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;    // with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const; // affine part only
    Vector3 MultiplyVector(Vector3 v) const;   // rotation and scale only
    // Homogeneous product; w is returned through `w`.
    Vector3 MultiplyPoint4(Vector3 p, float& w) const;
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;
};

} // namespace Quendra
