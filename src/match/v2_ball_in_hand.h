#pragma once
#include <functional>
#include <optional>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;
class IngameUIBase;
class Renderer;
class Transform;
class V2MatchView;

// Ball in hand on a table: the player on this device drags a marker kept inside the area the table's
// geometry allows, the marker shows whether the cue ball may go down there, and a release on a free,
// allowed spot drops the cue ball. While the other client places, the marker eases towards the relayed
// positions, and the own placement is reported once a second while it moves. Each table's component
// brings its geometry (the area, where the marker starts) and its pointer; the orchestrator starts,
// relays and ends it. Main thread.
class V2BallInHand : public KorvelBehaviour {
public:
    static constexpr float RaycastDistance = 5.0f;
    static constexpr float SyncUpdateRate = 1.0f;
    static constexpr float SyncLerpSpeed = 3.0f;
    static constexpr int BallLayerMask = 512;

    // Scene references of the table.
    Ref<Camera> TopCamera;
    Ref<Transform> SimulatedRepositionMarker;
    Ref<Transform> RenderedRepositionMarker;
    Ref<Renderer> RepositionHandRenderer;
    // Whether a release at the marker would drop the cue ball (the table's geometry decides).
    bool CanDrop = false;

    void InitReferences(V2MatchView* gameManager);
    // A player on this device is placing the cue ball.
    bool IsActive() const { return mIsActive; }
    bool IsSyncing() const { return mIsSyncing; }
    // Whether the marker shows the blocked colour (a ball under it or balls still rolling).
    bool IsMarkerBlocked() const { return mBlocked; }
    // The marker in its own colour, or red where the cue ball may not go down (a computer placing).
    void ShowMarkerFree(bool free);
    // Drops the cue ball at the marker.
    void EndReposition();
    // Ends ball in hand without a drop (this player's timer ran out while placing).
    void DisableReposition();
    // Ball in hand ends: marker, hand and area hidden, no report due.
    void OnEndReposition();
    // Mirroring of the other client's placement.
    void StartRepositionSync();
    void ApplyRepositionSync(Vector3 position);
    void StopRepositionSync();
    Vector3 RepositionSyncTarget() const { return mRepositionSync; }
    // Reports the marker when it moved since the last report (online only, through the orchestrator).
    void SendRepositionSync();
    void TryInvokeSendRepositionSync();

protected:
    void Awake() override;
    void Update() override;

    // The table's geometry: moves the marker towards a point of the simulated table, keeping it inside
    // the allowed area, and sets CanDrop.
    virtual void Confine(Transform& marker, Vector3 point) = 0;
    // The radius of the cue ball the marker stands for.
    virtual float MarkerRadius() const = 0;
    // Hides the area drawn for the ball in hand that ends.
    virtual void HideArea() = 0;
    // One frame of this device's player placing: reads the table's pointer and tracks it.
    virtual void TrackInput(V2MatchView& gameManager) = 0;
    // Whether this frame's pointer is the table's and not a HUD control's.
    virtual bool TakesPointer(IngameUIBase&) const { return true; }
    // The render scale the rendered marker follows the simulated one at.
    virtual float MarkerRenderScale() const;

    // One pointer sample at a point of the simulated table: confines and tests the marker, and drops
    // when `release` comes over a free spot where the geometry allows a drop. Returns whether it dropped.
    bool Track(Vector3 simulatedPoint, bool release);
    // Ball in hand starts for this device's player with the marker at the clear spot nearest `start`
    // that `allowed` accepts.
    void Begin(std::optional<Vector3> start, const std::function<bool(Vector3)>& allowed);
    // Where a screen point meets the horizontal plane at `height` (render world), if it does.
    bool ScreenToTable(Vector2 screen, float height, Vector3& out) const;

    Ref<V2MatchView> mGameManager;
    Vector3 mRepositionSync;
    Vector3 mLastSentRepositionSync;
    Color mDefaultRepBallColor = Color::White();
    bool mIsSyncing = false;
    bool mIsActive = false;
    bool mBlocked = false;

private:
    void ShowMarker(bool shown);
    void ShowHand(bool shown);
    // Whether the cue ball may not go down at the marker; the rendered marker turns red then.
    bool ShowBlocked(Vector3 at);
    void SetMarkerColour(Color colour);
};

} // namespace Quendra
