#pragma once
#include <vector>
#include "platform/core/vector3.h"
#include "platform/physics/raycast_hit.h"

namespace Quendra {

class Collider;

// Scene queries on the current PhysicsScene, with layer masks (bit n selects layer n). Hits carry
// the collider component in UserData (Physics::ColliderOf). Without a scene every query finds nothing.
struct Physics {
    static constexpr int AllLayers = -1;

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1.0e7f,
                        int layerMask = AllLayers, bool hitTriggers = true);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = 1.0e7f,
                                              int layerMask = AllLayers, bool hitTriggers = true);
    // Fills up to `capacity` hits into `hits`, clears the rest, returns how many were found.
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, RaycastHit* hits, int capacity, float maxDistance,
                               int layerMask = AllLayers);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                           int layerMask = AllLayers, bool hitTriggers = true);
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                 int layerMask = AllLayers, bool hitTriggers = true);
    static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, RaycastHit* hits, int capacity,
                                  float maxDistance, int layerMask = AllLayers);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                bool hitTriggers = true);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // The collider component of a hit, nullptr when it is gone.
    static Collider* ColliderOf(const RaycastHit& hit);
};

} // namespace Quendra
