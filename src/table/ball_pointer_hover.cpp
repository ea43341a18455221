/*
 * Once a frame, projects the listed balls through the current camera, picks the nearest one whose
 * disc on the screen holds the pointer, and compares it with the ball remembered from the frame
 * before. A change sends an exit to the old ball and then an enter to the new one; without a
 * change, only a label already shown is placed again. Disabling the component sends the
 * outstanding exit and forgets the ball.
 */
#include "table/ball_pointer_hover.h"

#include "frame/debug/i_current_camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "table/synchronized_render_object.h"
#include "table/v2_ball.h"
#include "table/v2_pool_ball.h"
#include "table/v2_snooker_ball.h"
#include "table/v2_table_events.h"

namespace Quendra {

GameObject* BallPointerHover::BallUnderPointer() const {
    // With neither a mouse nor a finger present nothing is hovered, so lifting the last finger
    // ends the hover.
    if (!Input::MousePresent() && Input::TouchCount() == 0) return nullptr;
    if (const UI::EventSystem* events = UI::EventSystem::Current(); events && events->IsPointerOverGameObject())
        return nullptr;
    const ICurrentCamera* cameras = ICurrentCamera::FindInScene();
    const Camera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (!camera) return nullptr;
    const Vector2 pointer = Input::PrimaryPointerPosition();
    const V2TableEvents* match = Match.Get();
    const float scale = match ? match->RenderScaleMultiplier() : 1.0f;
    const Vector3 sideways = camera->GetTransform()->Right();
    GameObject* nearest = nullptr;
    float nearestDepth = 0.0f;
    for (const Ref<GameObject>& handle : Balls) {
        GameObject* object = handle.Get();
        const V2Ball* ball = object ? object->GetComponent<V2Ball>() : nullptr;
        const auto* sphere = object ? object->GetComponent<SphereCollider>() : nullptr;
        if (!ball || !sphere || !object->ActiveInHierarchy()) continue;
        SynchronizedRenderObject* rendered = ball->RenderedBall.Get();
        // The rendered copy is what the player sees, so its position is preferred to that of the
        // ball's own object.
        const Vector3 centre = rendered ? rendered->GetUpdatedPosition() : object->GetTransform()->Position();
        const Vector3 screen = camera->WorldToScreenPoint(centre);
        // A centre level with or behind the camera has no valid picture to compare with.
        if (screen.z <= 0.0f) continue;
        // A step of one radius along the camera's right stays parallel to the picture, so its
        // projection gives the radius in pixels. With centre (400, 300) and rim (420, 300), a
        // pointer at (412, 316) gives 144 + 256 = 400 against 400 and still counts as a hit.
        const Vector3 rim = camera->WorldToScreenPoint(centre + sideways * (sphere->Radius() * scale));
        const Vector2 offset{pointer.x - screen.x, pointer.y - screen.y};
        const Vector2 radius{rim.x - screen.x, rim.y - screen.y};
        if (offset.SqrMagnitude() > radius.SqrMagnitude()) continue;
        // At equal depth the ball listed first stays chosen.
        if (!nearest || screen.z < nearestDepth) {
            nearest = object;
            nearestDepth = screen.z;
        }
    }
    return nearest;
}

void BallPointerHover::Tell(GameObject* ball, bool entered) {
    if (!ball) return;
    if (V2PoolBall* pool = ball->GetComponent<V2PoolBall>()) entered ? pool->OnPointerEnter() : pool->OnPointerExit();
    if (V2SnookerBall* snooker = ball->GetComponent<V2SnookerBall>())
        entered ? snooker->OnPointerEnter() : snooker->OnPointerExit();
}

void BallPointerHover::Follow(GameObject* ball) {
    if (!ball) return;
    V2PoolBall* pool = ball->GetComponent<V2PoolBall>();
    if (pool && pool->Info.IsShown()) pool->DislayBallPoint();
    V2SnookerBall* snooker = ball->GetComponent<V2SnookerBall>();
    if (snooker && snooker->Info.IsShown()) snooker->DislayBallPoint();
}

void BallPointerHover::LateUpdate() {
    GameObject* over = BallUnderPointer();
    GameObject* before = mHovered.Get();
    if (over == before) return Follow(over);
    Tell(before, false);
    mHovered = Ref<GameObject>(over);
    Tell(over, true);
}

void BallPointerHover::OnDisable() {
    Tell(mHovered.Get(), false);
    mHovered = nullptr;
}

} // namespace Quendra
