#pragma once
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;
class GameObject;
class Transform;
class V2CameraManager;

// The table's cameras: registers the top, tournament and side cameras with the camera manager, sizes the
// top view to the screen, and points the side camera at the cue ball or the ball being placed by hand.
class V2TableCamController : public KorvelBehaviour {
public:
    static constexpr float SixteenByNineRatio = 16.0f / 9.0f;
    // Half the top view's height on a 16:9 screen, in world units; narrower screens see the same width.
    float OrthographicSize = 5.0f;
    Ref<Camera> TopCamera, SideCamera, TournamentCamera;
    std::vector<Ref<Transform>> SideCamPositions;
    Ref<GameObject> WhiteBall, RepositionBall;

    void InitReferences(V2CameraManager* cameraManager);
    // The top view's orthographic size for the screen's aspect (a perspective top camera gets an
    // orthographic projection of that size).
    void SetTopCameraSize();
    static float TopCameraSize(float orthographicSize, float aspect);
    void ChangeTargetToRepositionBall();
    void ChangeTargetToWhiteBall();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<V2CameraManager> mCameraManager;
    EventToken mResolutionToken = 0;
};

} // namespace Quendra
