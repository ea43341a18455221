#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/ray.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/engine/behaviour.h"
#include "platform/render/matrix4x4.h"
#include "platform/render/rect.h"
#include "platform/render/texture.h"

namespace Quendra {

// What a camera clears before drawing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A view into the scene, drawn in depth order (lowest first) every frame while enabled. Screen points are
// pixels with the origin at the bottom-left and z the distance in front of the camera; viewport points
// are 0..1 over the camera's rectangle. Main thread only.
class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other) = default;

    // The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* Main();
    // Every enabled camera, in drawing order.
    static std::vector<Camera*> AllCameras();

    float FieldOfView = 60.0f; // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    bool Orthographic = false;
    float OrthographicSize = 5.0f; // half the view's height in world units
    float Depth = 0.0f;
    uint32_t CullingMask = 0xFFFFFFFFu; // bit per layer
    CameraClearFlags ClearFlags = CameraClearFlags::SolidColor;
    Color BackgroundColor{0.05f, 0.06f, 0.08f, 1};
    // Normalised viewport rectangle on the target.
    Rect ViewportRect{0, 0, 1, 1};
    // Draw into this render-target texture instead of the screen.
    TexturePtr TargetTexture;

    // Width and height of the camera's rectangle in pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    // Replaces the computed projection until ResetProjectionMatrix.
    void SetProjectionMatrix(const Matrix4x4& projection) { mCustomProjection = projection; }
    void ResetProjectionMatrix() { mCustomProjection.reset(); }

    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;
    // The camera's rectangle on its target, in pixels.
    Rect PixelRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Matrix4x4> mCustomProjection;
};

} // namespace Quendra
