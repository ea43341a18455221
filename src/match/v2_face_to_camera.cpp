/*
 * Turns the object each frame to match the active camera's view direction.
 */
#include "match/v2_face_to_camera.h"

#include "match/v2_camera_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"

namespace Quendra {

void V2FaceToCamera::Update() {
    const V2CameraManager* cameras = CameraManager.Get();
    const Camera* active = cameras ? cameras->GetCurrentCamera() : nullptr;
    // Without a camera the last rotation stays.
    if (!active) return;
    const Transform* view = active->GetTransform();
    // Aiming at the camera's position instead would tilt objects away from the view's centre.
    transform()->LookAt(transform()->Position() + view->Forward(), view->Up());
}

} // namespace Quendra
