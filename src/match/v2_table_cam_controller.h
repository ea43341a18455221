#pragma once
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;
class GameObject;
class Transform;
class V2CameraManager;

// The table's cameras: registers the top, tournament and side cameras with the camera manager and
// points the side camera at the cue ball or the ball being placed by hand.
class V2TableCamController : public KorvelBehaviour {
public:
    Ref<Camera> TopCamera, SideCamera, TournamentCamera;
    std::vector<Ref<Transform>> SideCamPositions;
    Ref<GameObject> WhiteBall, RepositionBall;

    void InitReferences(V2CameraManager* cameraManager);
    void ChangeTargetToRepositionBall();
    void ChangeTargetToWhiteBall();

private:
    Ref<V2CameraManager> mCameraManager;
};

} // namespace Quendra
