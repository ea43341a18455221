/*
 * Looks for the camera manager by object name, "CameraManager" first, and returns the first
 * component there that implements ICurrentCamera.
 */
#include "frame/debug/i_current_camera.h"

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace Quendra {

ICurrentCamera* ICurrentCamera::FindInScene(Behaviour** behaviour) {
    for (const char* name : {"CameraManager", "V2CameraManager"})
        if (GameObject* object = GameObject::Find(name))
            if (auto* manager = object->GetComponent<ICurrentCamera>()) {
                // A cross-cast, null when the manager is no Behaviour; if no manager is found, the
                // caller's pointer stays unwritten.
                if (behaviour) *behaviour = dynamic_cast<Behaviour*>(manager);
                return manager;
            }
    return nullptr;
}

} // namespace Quendra
