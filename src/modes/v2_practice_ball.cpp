/*
 * Lets a touch pick up and drop one ball. Initialize hangs a collider under this object, and
 * Update casts a ray through the top camera to see whether a new touch hit it. The selection
 * itself is kept by the V2PracticeReposition given to Initialize.
 */
#include "modes/v2_practice_ball.h"

#include "modes/v2_practice_reposition.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"

namespace Quendra {

void V2PracticeBall::Initialize(Transform* ballTransform, V2PracticeReposition* practiceReposition,
                                const ObjectTemplate& colliderTemplate) {
    mPracticeRep = Ref<V2PracticeReposition>(practiceReposition);
    mSimulatedBall = Ref<Transform>(ballTransform);
    GameObject* collider = Object::Instantiate(colliderTemplate);
    // Without a collider the handle stays in place but can pick up nothing, as Update returns on
    // the empty reference.
    if (!collider) return;
    Transform* t = collider->GetTransform();
    t->SetParent(transform(), false);
    t->SetLocalPosition({});
    t->SetLocalRotation(Quaternion::Identity());
    t->SetLocalScale({1, 1, 1});
    mRepositionColliderTransform = Ref<Transform>(t);
}

void V2PracticeBall::Update() {
    V2PracticeReposition* rep = mPracticeRep.Get();
    if (!rep || Input::TouchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    if (!rep->BallSelected() && touch.Phase == TouchPhase::Began) {
        const Camera* top = rep->TopCamera();
        const Transform* own = mRepositionColliderTransform.Get();
        if (!top || !own) return;
        const Ray ray = top->ScreenPointToRay({touch.Position.x, touch.Position.y, 0.0f});
        RaycastHit hit;
        if (Physics::Raycast(ray.origin, ray.direction, hit, V2PracticeReposition::PickRayLength)) {
            const Collider* hitCollider = Physics::ColliderOf(hit);
            // A hit on another object's collider selects nothing here, so a handle answers only
            // for its own ball.
            if (hitCollider && hitCollider->GetGameObject() == own->GetGameObject())
                rep->SelectTargetBall(mSimulatedBall.Get());
        }
        return;
    }
    // The drop does not ask whose ball is selected, so a handle can end a drag that another one
    // began.
    if (touch.Phase == TouchPhase::Ended && rep->BallSelected()) rep->DropTargetBall();
}

} // namespace Quendra
