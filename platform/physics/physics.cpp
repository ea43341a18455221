/*
 * Forwards static queries to the world of the current PhysicsScene. The casts and the overlap test
 * go through Synced first, so they see transforms and colliders changed since the last step. The
 * fixed-capacity variants run the vector-returning ones and copy the result out with Fill.
 * ColliderOf and IgnoreLayerCollision reach the scene without a sync.
 */
#include "platform/physics/physics.h"
#include <algorithm>
#include "platform/physics/physics_scene.h"

namespace Quendra {

namespace {
// Sync can rebuild bodies, so a query may invalidate body handles obtained before it.
PhysicsWorld* Synced() {
    PhysicsScene* s = PhysicsScene::Current();
    if (!s) return nullptr;
    s->Sync();
    return &s->World();
}
int Fill(const std::vector<RaycastHit>& found, RaycastHit* hits, int capacity) {
    // A negative capacity counts as 0. With room for 5, 3 found hits fill slots 0 to 2, reset
    // slots 3 and 4 and return 3; 7 found hits return 5 and the last two are dropped.
    const int n = std::min(static_cast<int>(found.size()), std::max(capacity, 0));
    for (int i = 0; i < std::max(capacity, 0); ++i) hits[i] = i < n ? found[i] : RaycastHit{};
    return n;
}
} // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
    PhysicsWorld* w = Synced();
    // Without a scene the && stops here and hit keeps what the caller had in it.
    return w && w->Raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            bool hitTriggers) {
    PhysicsWorld* w = Synced();
    return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers) : std::vector<RaycastHit>{};
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, RaycastHit* hits, int capacity, float maxDistance,
                             int layerMask) {
    // hitTriggers is left at its default, so trigger colliders are reported as well.
    return Fill(RaycastAll(origin, direction, maxDistance, layerMask), hits, capacity);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, bool hitTriggers) {
    PhysicsWorld* w = Synced();
    return w && w->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, bool hitTriggers) {
    PhysicsWorld* w = Synced();
    return w ? w->SphereCastAll(origin, radius, direction, maxDistance, layerMask, hitTriggers)
             : std::vector<RaycastHit>{};
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, RaycastHit* hits, int capacity,
                                float maxDistance, int layerMask) {
    return Fill(SphereCastAll(origin, radius, direction, maxDistance, layerMask), hits, capacity);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, bool hitTriggers) {
    PhysicsWorld* w = Synced();
    std::vector<Collider*> result;
    if (!w) return result;
    // The result holds component pointers, so a shape whose collider component is gone is left
    // out.
    for (ColliderRef r : w->OverlapSphere(center, radius, layerMask, hitTriggers))
        if (Collider* c = PhysicsScene::Current()->ColliderOf(r)) result.push_back(c);
    return result;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsScene* s = PhysicsScene::Current()) s->World().IgnoreLayerCollision(layerA, layerB, ignore);
}

Collider* Physics::ColliderOf(const RaycastHit& hit) {
    PhysicsScene* s = PhysicsScene::Current();
    // Deliberately no Sync: a rebuild would replace the body named by the hit, and the lookup
    // would then return nullptr.
    return s ? s->ColliderOf(hit.Collider) : nullptr;
}

} // namespace Quendra
