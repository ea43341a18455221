#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/bounds.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;
class Renderer;
class Transform;
class V2MatchView;

// Practice ball dragging: while on, a ball picked up through the top camera is held at DefaultY and
// follows the pointer inside the free-reset area. Pick-up and drop are only recorded during a frame
// and carried out at the next physics step, where the body changes between kinematic and dynamic.
// One per table object. Main thread.
class V2PracticeReposition : public KorvelBehaviour {
public:
    static constexpr float PickRayLength = 1048576.0f;

    // Scene values of the table.
    float DefaultY = 0.0f;
    float AreaExtension = 0.0f;
    Ref<Renderer> FreeResetArea;

    // Stores both; called by the table's start-up.
    void InitReferences(V2MatchView* gameManager, Camera* topCamera);
    void StartReposition();
    // Drops a held ball first.
    void StopReposition();
    // Pick-up and drop requests; ignored while reposition mode is off.
    void SelectTargetBall(Transform* ball);
    void DropTargetBall();
    // Moves the held ball to the pointer, clamped into the extended area (once per frame, after the rest).
    void RepositionUpdate();

    Camera* TopCamera() const;
    bool IsEnabled() const { return mIsEnabled; }
    bool BallSelected() const { return mBallSelected; }
    Transform* TargetBall() const;
    const Bounds& RepositionBounds() const { return mRepositionBounds; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override { RepositionUpdate(); }

private:
    Ref<V2MatchView> mGameManager;
    Ref<Camera> mTopCamera;
    Ref<Transform> mTargetBall;
    Bounds mRepositionBounds;
    bool mSelectRequest = false;
    bool mDropRequest = false;
    bool mIsEnabled = false;
    bool mBallSelected = false;
};

} // namespace Quendra
