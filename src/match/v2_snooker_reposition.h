#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;
class Renderer;
class Transform;
class V2KorvelGameManager;

// Ball in hand on the snooker table: the player drags a marker that stays inside the D; a press over a
// free spot in the D drops the cue ball there. While the other client places, its marker eases towards
// the relayed positions. One per snooker table. Main thread.
class V2SnookerReposition : public KorvelBehaviour {
public:
    static constexpr float RaycastDistance = 5.0f;
    static constexpr float SyncUpdateRate = 1.0f;
    static constexpr float SyncLerpSpeed = 3.0f;
    static constexpr int BallLayerMask = 512;

    // Scene references of the table.
    Ref<Camera> TopCamera;
    float BallRadius = 0.2625f;
    // Radius of the D, and the centre of its straight edge (the baulk line).
    float PivotRadius = 2.92f;
    Ref<Transform> SimulatedRepositionMarker;
    Ref<Transform> RenderedRepositionMarker;
    Ref<Renderer> RepositionHandRenderer;
    Ref<Renderer> BreakAreaRender;
    Ref<Transform> PivotPoint;
    // The marker has been inside the D since it last left the circle.
    bool CanDrop = false;

    // Takes the cue ball off the table and starts ball in hand for the player on turn on this device,
    // or mirrors the other client's placement.
    static void StartForTurn(V2KorvelGameManager& gameManager);
    // The snooker table's ball-in-hand component of the match, none on other tables.
    static V2SnookerReposition* Of(const V2KorvelGameManager& gameManager);

    void InitReferences(V2KorvelGameManager* gameManager);
    bool IsActive() const { return mIsActive; }
    Vector3 StartPivotPos() const { return mStartPivotPos; }
    void StartReposition();
    void EndReposition();
    void DisableReposition();
    void StartRepositionSync();
    void ApplyRepositionSync(Vector3 position);
    void StopRepositionSync();
    void SendRepositionSync();
    // One pointer sample at a point of the simulated table: moves and clamps the marker into the D,
    // tests the spot, and drops when `pressed` over a free spot. Returns whether it dropped.
    bool TrackPointer(Vector3 simulatedPoint, bool pressed);
    bool IsMarkerBlocked() const { return mBlocked; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnEndReposition();

    Ref<V2KorvelGameManager> mGameManager;
    Vector3 mStartPivotPos;
    Vector3 mRepositionSync;
    Vector3 mLastSentRepositionSync;
    Color mDefaultRepBallColor = Color::White();
    bool mIsSyncing = false;
    bool mIsActive = false;
    bool mBlocked = false;
    bool mInitialized = false;
};

} // namespace Quendra
