#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class V2CameraManager;

// Keeps a flat object (a sign, a marker) parallel to the active match camera's view plane. Main thread.
class V2FaceToCamera : public KorvelBehaviour {
public:
    Ref<V2CameraManager> CameraManager;

protected:
    void Update() override;
};

} // namespace Quendra
