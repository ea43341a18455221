#pragma once
#include "platform/core/vector3.h"
#include "platform/physics/raycast_hit.h"

namespace Quendra {

class GameObject;

// What the cue ball meets first along a flat shot direction.
struct AimContact {
    enum class Kind { None, Ball, Cushion, Other };
    Kind What = Kind::None;
    RaycastHit Hit;
    GameObject* Object = nullptr;
    // The cue-ball centre at the contact.
    Vector3 CueBallCentre;
};

// The aim line's geometry on the table, free of the match: what a shot meets first and which way the
// balls leave a contact. The aim helper draws with it and the computer opponents plan with it.
struct V2AimGeometry {
    static constexpr float LeftAngle = 99.0f;
    static constexpr float RightAngle = -99.0f;
    static constexpr float CastDistance = 100.0f;
    // The balls and the table's two border layers.
    static constexpr int AimLayerMask = 135680;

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
    // Whether a cast hit is the form a cast reports for a collider it overlaps from its start.
    static bool IsStartingOverlap(const RaycastHit& hit, Vector3 direction);
    // The flat unit direction of a yaw in degrees (0 along +z, 90 along +x).
    static Vector3 FromYaw(float degrees);
};

} // namespace Quendra
