#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Transform;
class V2PracticeReposition;

// The drag handle of one ball, on its rendered copy: a touch that begins on the handle's own pick-up
// collider (seen through the top camera) picks the ball up; the end of the touch drops it. Added by
// V2PracticeMode in practice matches. Main thread.
class V2PracticeBall : public KorvelBehaviour {
public:
    // Keeps the ball body and the drag controller and attaches a copy of the pick-up collider template.
    void Initialize(Transform* ballTransform, V2PracticeReposition* practiceReposition,
                    const ObjectTemplate& colliderTemplate);
    Transform* RepositionCollider() const { return mRepositionColliderTransform.Get(); }

protected:
    void Update() override;

private:
    Ref<V2PracticeReposition> mPracticeRep;
    Ref<Transform> mSimulatedBall;
    Ref<Transform> mRepositionColliderTransform;
};

} // namespace Quendra
