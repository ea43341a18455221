#pragma once
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class GameObject;
class V2TableEvents;

// Gives the balls of a pool or snooker table the pointer's hover: the ball under the pointer, as the current
// camera shows it, is told the pointer came onto it, and told again when the pointer leaves it (for the cloth,
// another ball or a control of the interface). On the table's object, made when the table is bound.
class BallPointerHover : public KorvelBehaviour {
public:
    std::vector<Ref<GameObject>> Balls;
    Ref<V2TableEvents> Match;

    GameObject* Hovered() const { return mHovered.Get(); }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The nearest ball whose picture covers the pointer; none over the cloth or the interface.
    GameObject* BallUnderPointer() const;
    static void Tell(GameObject* ball, bool entered);
    // The label of the ball still under the pointer keeps beside it as it rolls and the camera moves.
    static void Follow(GameObject* ball);

    Ref<GameObject> mHovered;
};

} // namespace Quendra
