#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/bounds.h"
#include "platform/core/color.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;
class Renderer;
class Transform;
class V2KorvelGameManager;

// Ball in hand on the pool tables: the player drags a marker (behind the head string before a break,
// anywhere after a foul) and lifting the finger on a free, allowed spot drops the cue ball there. While
// the opponent places the cue ball online, the marker follows the relayed positions. One per pool
// table; the orchestrator starts, relays and ends it. Main thread.
class V2EightballReposition : public KorvelBehaviour {
public:
    static constexpr float RaycastDistance = 5.0f;
    static constexpr float SyncUpdateRate = 1.0f;
    static constexpr float SyncLerpSpeed = 3.0f;
    static constexpr int BallLayerMask = 512;

    // Scene references of the table template.
    Ref<Camera> TopCamera;
    float Radius = 0.28575f;
    Ref<Transform> SimulatedRepositionMarker;
    Ref<Transform> RenderedRepositionMarker;
    Ref<Renderer> RepositionHandRenderer;
    Ref<GameObject> SimulatedBreakRepositionArea, SimulatedFreeRepositionArea;
    Ref<GameObject> RenderedBreakRepositionArea, RenderedFreeRepositionArea;
    // The last frame's drop test: the marker at the finger overlaps the allowed area.
    bool CanDrop = false;
    // The allowed area of the current ball in hand (read by the computer opponents).
    Bounds RepositionBounds;

    void InitReferences(V2KorvelGameManager* gameManager);
    // A player on this device is placing the cue ball.
    bool IsActive() const { return mIsActive; }
    bool IsSyncing() const { return mIsSyncing; }
    void StartBreakReposition();
    void StartFreeReposition();
    // Drops the cue ball at the marker.
    void EndReposition();
    // Ends ball in hand without a drop (this player's timer ran out while placing).
    void DisableReposition();
    void OnEndReposition();
    // Mirroring of the opponent's placement.
    void StartRepositionSync();
    void ApplyRepositionSync(Vector3 position);
    void StopRepositionSync();
    Vector3 RepositionSyncTarget() const { return mRepositionSync; }
    // Reports the marker when it moved since the last report (online only, through the orchestrator).
    void SendRepositionSync();
    void TryInvokeSendRepositionSync();
    // One frame of a single finger at a point of the simulated table: moves, clamps and tests the
    // marker, and drops when the finger was lifted on a valid spot. Returns whether it dropped.
    bool TrackFinger(Vector3 simulatedPoint, bool lifted);
    // Whether the marker shows the blocked colour (a ball under it or balls still rolling).
    bool IsMarkerBlocked() const { return mBlocked; }

protected:
    void Awake() override;
    void Update() override;

private:
    void StartAt(GameObject* simulatedArea, GameObject* renderedArea);
    static void SetShown(GameObject* object, bool shown);
    static void SetShown(Renderer* renderer, bool shown);

    Ref<V2KorvelGameManager> mGameManager;
    Vector3 mRepositionSync;
    Vector3 mLastSentRepositionSync;
    bool mIsSyncing = false;
    bool mIsActive = false;
    bool mBlocked = false;
    Color mDefaultRepBallColor = Color::White();
};

} // namespace Quendra
