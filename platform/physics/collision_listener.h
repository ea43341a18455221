#pragma once

namespace Quendra {

class Collider;
struct Collision;

// Implemented by components that want contact and trigger callbacks. After each physics step the
// events of the step are dispatched, in the order they were found, to every active and enabled
// listener on the objects of both colliders.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
};

} // namespace Quendra
