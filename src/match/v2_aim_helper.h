#pragma once
#include <array>
#include <memory>
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "platform/physics/raycast_hit.h"
#include "table/v2_aim_geometry.h"

namespace Quendra {

class GameObject;
class Rigidbody;
class SynchronizedAimLine;
class SynchronizedCollisionMarker;
class Texture;
class V2Cue;
class V2CueBall;
class V2MatchView;

// The aim line on the cue: each frame while the balls rest it predicts the cue ball's first contact along
// the shot direction and draws the ghost ball there, the cue ball's path to it, and the object ball's
// departure (pocket tables) or the cue ball's deflection (carom tables). Its results are read by the
// cameras, the computer opponents and the cue ball's contact enforcement; the geometry it draws with is
// the table's (V2AimGeometry). Main thread.
class V2AimHelper : public KorvelBehaviour, public V2AimGeometry {
public:
    static constexpr int HitBufferSize = 22;

    // Scene references.
    Ref<V2MatchView> GameManager;
    Color QuadColor{1, 1, 1, 0.8f};
    Ref<SynchronizedCollisionMarker> Marker;
    Ref<SynchronizedAimLine> AimLine;

    // Published results.
    Vector3 AimHelperDirection;
    Vector3 TargetBallRenderedPosition{0, -1, 0};
    Ref<Rigidbody> TargetBallRigidBody;
    bool IsBallCollisionNeedsToBeEnsured = false;
    std::string AgentTargetName;
    Event<> AgentTargetLost;
    bool IsRenderEnabled = true;

    void SetCueBall(V2CueBall* cueBall);
    void Enable() { mEnabled = true; }
    void Disable() { mEnabled = false; }
    bool IsEnabled() const { return mEnabled; }
    void DisableRenderers();
    // One prediction and drawing pass (run each frame after the updates while the balls rest).
    void Draw();
    // The centre of a cue ball struck from `origin` along `direction` at its first ball contact, (0, -100, 0)
    // when the first thing touched is not a ball; sets IsBallCollisionNeedsToBeEnsured. Only the shot
    // decides (not this side's cue pose), so both sides of a live match judge a shot alike.
    Vector3 CollisionPosition(Vector3 origin, Vector3 direction);
    bool IsAllowedToHit(GameObject* ball) const;
    void OnAgentTargetLost() { AgentTargetLost.Invoke(); }
    V2CueBall* CueBall() const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool DetectTargetLost(const std::string& name);
    float CueYaw() const;

    Ref<V2Cue> mCue;
    Ref<V2CueBall> mCueBall;
    std::array<RaycastHit, HitBufferSize> mRaycastHits{};
    float mMarkerRadius = 0.0f;
    bool mEnabled = false;
    float mEnsureMaxAngle = 6.0f;
    std::string mLastHitName;
    std::shared_ptr<Texture> mCueBallTexture;
};

} // namespace Quendra
