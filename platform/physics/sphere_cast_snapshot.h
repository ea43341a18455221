#pragma once
#include <vector>
#include "platform/core/vector3.h"
#include "platform/physics/collider_ref.h"
#include "platform/physics/raycast_hit.h"

namespace Quendra {

// The colliders a sphere cast may hit, copied from a world at one moment (PhysicsWorld::SnapshotForSphereCasts):
// casts against them are answered in closed form, without Bullet, for a search that casts thousands of
// times on a table that does not move meanwhile. Spheres, boxes and planes are copied; a world with any
// other shape among the selected colliders gives an incomplete snapshot, which the caller must not use.
// Casts on one snapshot run on one thread at a time.
class SphereCastSnapshot {
public:
    struct Target {
        ColliderRef Collider;
        void* UserData = nullptr;
        enum class Kind { Sphere, Box, Plane } Type = Kind::Sphere;
        Vector3 Centre;                                         // sphere and box centre; a point of a plane
        Vector3 AxisX{1, 0, 0}, AxisY{0, 1, 0}, AxisZ{0, 0, 1}; // box axes in the world; AxisY is a plane's normal
        Vector3 Half;                                           // box half extents
        float Radius = 0.0f;                                    // sphere radius
        int Group = 0; // targets of one body share a group (a body is skipped as a whole)
    };

    std::vector<Target>& Targets() { return mTargets; }
    const std::vector<Target>& Targets() const { return mTargets; }
    bool Complete() const { return mComplete; }
    void SetIncomplete() { mComplete = false; }

    // As PhysicsWorld::SphereCastAll reports hits: bodies the sphere starts in first (deepest first, at distance
    // 0, point (0, 0, 0), normal against the cast), then one hit per collider met within maxDistance, nearest
    // first. Writes up to `capacity` hits (and, when `targets` is given, each hit's index in Targets()); returns
    // how many. A direction of zero length, bad numbers or no buffer give no hits (logged).
    int CastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, RaycastHit* hits, int* targets,
                int capacity) const;

    // One target met by a cast: the depth of an overlap or the distance of a touch, and where it touches.
    struct Found {
        float key = 0.0f;
        int target = 0;
        Vector3 point, normal;
    };

private:
    std::vector<Target> mTargets;
    bool mComplete = true;
    // Scratch lists of one cast, kept so casts do not allocate (one thread casts at a time).
    mutable std::vector<Found> mOverlaps, mSwept;
    mutable std::vector<int> mStartedIn;
};

} // namespace Quendra
