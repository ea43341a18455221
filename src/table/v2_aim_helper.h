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

namespace Quendra {

class GameObject;
class Rigidbody;
class SynchronizedAimLine;
class SynchronizedCollisionMarker;
class Texture;
class V2Cue;
class V2CueBall;
class V2KorvelGameManager;

// What the cue ball meets first along a flat shot direction.
struct AimContact {
    enum class Kind { None, Ball, Cushion, Other };
    Kind What = Kind::None;
    RaycastHit Hit;
    GameObject* Object = nullptr;
    // The cue-ball centre at the contact.
    Vector3 CueBallCentre;
};

// The aim line on the cue: each frame while the balls rest it predicts the cue ball's first contact along
// the shot direction and draws the ghost ball there, the cue ball's path to it, and the object ball's
// departure (pocket tables) or the cue ball's deflection (carom tables). Its results are read by the
// cameras, the computer opponents and the cue ball's contact enforcement. Main thread.
class V2AimHelper : public KorvelBehaviour {
public:
    static constexpr float LeftAngle = 99.0f;
    static constexpr float RightAngle = -99.0f;
    static constexpr int HitBufferSize = 22;
    static constexpr float CastDistance = 100.0f;
    // The balls and the table's two border layers.
    static constexpr int AimLayerMask = 135680;

    // Scene references.
    Ref<V2KorvelGameManager> GameManager;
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
    // The cue-ball centre at the first ball contact of the direction, (0, -100, 0) when the first thing
    // touched is not a ball; sets IsBallCollisionNeedsToBeEnsured.
    Vector3 CollisionPosition(Vector3 direction);
    bool IsAllowedToHit(GameObject* ball) const;
    void OnAgentTargetLost() { AgentTargetLost.Invoke(); }
    V2CueBall* CueBall() const;

    // The first contact of a sphere cast along a flat direction, skipping the cast's starting overlaps;
    // `hits` is a caller-owned buffer (no allocation).
    static AimContact FirstContact(Vector3 origin, float radius, Vector3 direction, RaycastHit* hits, int capacity);
    // Extra object-ball turn in degrees for a cut angle (0..90 interpolated; none beyond).
    static float CutCorrection(float cutAngle);
    // The object ball's departure for contact normal `n` (from the object ball to the cue ball) and shot `d`.
    static Vector3 ObjectBallDirection(Vector3 n, Vector3 d);
    // The cue ball's deflection on a carom table.
    static Vector3 CaromDeflection(Vector3 n, Vector3 d);
    // Opacity of the after-contact line for a contact.
    static float LineOpacity(Vector3 n, Vector3 d, float alpha, bool carom);
    static Vector3 RotateYDegree(Vector3 v, float degrees);
    static float GetPositiveAngle(float angle) { return angle < 0.0f ? angle + 360.0f : angle; }
    // Yaws of the carom line and of the cue, made comparable across the 0/360 seam; the line's is clamped
    // so it never swings past the cue's line.
    static void ComparableYaws(bool isLeft, Vector3 deflection, float cueYaw, float& quadYaw, float& comparableCueYaw);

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
