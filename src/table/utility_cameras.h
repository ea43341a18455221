#pragma once
#include <optional>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;

// Gives its own (perspective) camera a fixed orthographic projection, sized to the screen's aspect each
// frame. Main thread.
class OrthographicProjection : public KorvelBehaviour {
public:
    static constexpr float Size = 1.075361f;
    Ref<Camera> perspectiveCamera;

protected:
    void Awake() override;
    void Update() override;
};

// An orthographic camera moved by touch: one finger pans, two fingers pan, turn about the view axis and
// pinch the size, keeping the point under the fingers under them. Main thread.
class TouchCamera : public Behaviour {
public:
    Ref<Camera> m_OrthographicCamera;
    std::optional<Vector2> oldTouchPositions[2];
    Vector2 oldTouchVector;
    float oldTouchDistance = 0.0f;

protected:
    void Awake() override;
    void Update() override;
};

// A developer's free-flying camera: the mouse turns it, the movement axes fly it. Main thread.
class FlyCam : public Behaviour {
public:
    float Sensitivity = 90.0f;
    float MoveSpeed = 5.0f;

protected:
    void Start() override;
    void Update() override;

private:
    float mYaw = 0.0f, mPitch = 0.0f;
};

} // namespace Quendra
