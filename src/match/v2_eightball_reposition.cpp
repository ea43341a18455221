#include "match/v2_eightball_reposition.h"

#include "match/v2_korvel_game_manager.h"
#include "match/v2_player_manager.h"
#include "match/v2_reposition_marker.h"
#include "match/ingame_ui_base.h"
#include "platform/core/mathf.h"
#include "platform/core/ray.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "match/v2_camera_manager.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "table/cross_platform_input.h"
#include "table/synchronized_render_object.h"

namespace Quendra {

namespace {
const char* const kSendSync = "SendRepositionSync";

Renderer* RendererOf(GameObject* object) { return object ? object->GetComponent<Renderer>() : nullptr; }
Renderer* RendererOf(Transform* t) { return t ? RendererOf(t->GetGameObject()) : nullptr; }

// Where a screen point meets the horizontal plane at `height` (render world), if it does.
bool ScreenToTable(const Camera& camera, Vector2 screen, float height, Vector3& out) {
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0.0f});
    if (std::abs(ray.direction.y) < 1e-6f) return false;
    const float t = (height - ray.origin.y) / ray.direction.y;
    if (t < 0.0f) return false;
    out = ray.origin + ray.direction * t;
    return true;
}
} // namespace

void V2EightballReposition::InitReferences(V2KorvelGameManager* gameManager) {
    mGameManager = Ref<V2KorvelGameManager>(gameManager);
}

void V2EightballReposition::Awake() {
    mIsSyncing = false;
    mIsActive = false;
    mDefaultRepBallColor = V2RepositionMarker::DefaultColour(RenderedRepositionMarker.Get());
    if (Transform* simulated = SimulatedRepositionMarker.Get()) mRepositionSync = simulated->Position();
    const V2KorvelGameManager* gm = mGameManager.Get();
    V2RepositionMarker::FollowSimulated(RenderedRepositionMarker.Get(), SimulatedRepositionMarker.Get(),
                                        gm ? gm->RenderScaleMultiplier() : 1.0f);
    RegisterInvokable(kSendSync, [this] { SendRepositionSync(); });
}

void V2EightballReposition::SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void V2EightballReposition::SetShown(Renderer* renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
}

void V2EightballReposition::StartBreakReposition() {
    StartAt(SimulatedBreakRepositionArea.Get(), RenderedBreakRepositionArea.Get());
}

void V2EightballReposition::StartFreeReposition() {
    StartAt(SimulatedFreeRepositionArea.Get(), RenderedFreeRepositionArea.Get());
}

void V2EightballReposition::StartAt(GameObject* simulatedArea, GameObject* renderedArea) {
    Transform* marker = SimulatedRepositionMarker.Get();
    if (Renderer* areaRenderer = RendererOf(simulatedArea)) RepositionBounds = areaRenderer->WorldBounds();
    if (simulatedArea && marker) {
        const Vector3 area = simulatedArea->GetTransform()->Position();
        // Not on a ball that lies at the area's centre (the eight after a foul), where it could not go down.
        const Bounds bounds = RepositionBounds;
        marker->SetPosition(V2RepositionMarker::ClearSpotNear(
            {area.x, marker->Position().y, area.z}, Radius, RaycastDistance, BallLayerMask, [bounds](Vector3 p) {
                const Vector3 min = bounds.Min(), max = bounds.Max();
                return p.x >= min.x && p.x <= max.x && p.z >= min.z && p.z <= max.z;
            }));
    }
    SetShown(renderedArea, true);
    mIsSyncing = false;
    mIsActive = true;
    SetShown(RenderedRepositionMarker ? RenderedRepositionMarker->GetGameObject() : nullptr, true);
    SetShown(RepositionHandRenderer.Get(), false);
    if (V2KorvelGameManager* gm = mGameManager.Get()) {
        if (V2CameraManager* cameras = gm->GameCameraManager.Get()) cameras->SwitchState(V2CamManagerState::Reposition);
        if (IMatchHitPanel* ui = gm->UI()) ui->SetEnableMouseAim(false);
    }
}

void V2EightballReposition::Update() {
    if (!CrossPlatformInput::IsGameplayInputEnabled()) return;
    V2KorvelGameManager* gm = mGameManager.Get();
    IngameUIBase* ui = gm ? gm->UI() : nullptr;
    // A press that began on a HUD control belongs to the interface, also when it is let go over the table.
    if (mIsActive && ui && ui->RepositionActive && !ui->InterfaceHoldsPointer()) {
        Transform* marker = SimulatedRepositionMarker.Get();
        if (Input::TouchCount() == 1 && marker && TopCamera && gm) {
            const Touch touch = Input::GetTouch(0);
            const float scale = gm->RenderScaleMultiplier();
            Vector3 world;
            if (ScreenToTable(*TopCamera, touch.Position, marker->Position().y * scale, world))
                TrackFinger(world / scale, touch.Phase == TouchPhase::Ended);
        }
        // The drop may have ended ball in hand; a report is then no longer due.
        if (mIsActive) TryInvokeSendRepositionSync();
        return;
    }
    if (!mIsSyncing || !gm) return;
    // Against the computer on its turn the agent moves the marker itself.
    const bool computersTurn = gm->IsVersusAI && gm->GamePlayerManager && !gm->GamePlayerManager->IsItMyTurn();
    if (computersTurn) return;
    if (Transform* marker = SimulatedRepositionMarker.Get())
        marker->SetPosition(Vector3::Lerp(marker->Position(), mRepositionSync, Time::DeltaTime() * SyncLerpSpeed));
}

bool V2EightballReposition::TrackFinger(Vector3 point, bool lifted) {
    Transform* marker = SimulatedRepositionMarker.Get();
    V2KorvelGameManager* gm = mGameManager.Get();
    if (!mIsActive || !marker || !gm) return false;
    const float height = marker->Position().y;
    marker->SetPosition({point.x, height, point.z});
    // The drop test uses the marker at the finger, before it is clamped back into the area.
    Renderer* markerRenderer = RendererOf(marker);
    const Bounds at = markerRenderer ? markerRenderer->WorldBounds()
                                     : Bounds(marker->Position(), Vector3{Radius, Radius, Radius} * 2.0f);
    CanDrop = RepositionBounds.Intersects(at);
    const Vector3 min = RepositionBounds.Min(), max = RepositionBounds.Max();
    const Vector3 clamped{Mathf::Clamp(point.x, min.x, max.x), height, Mathf::Clamp(point.z, min.z, max.z)};
    marker->SetPosition(clamped);
    mBlocked = V2RepositionMarker::ShowBlocked(*gm, RenderedRepositionMarker.Get(), clamped, Radius, RaycastDistance,
                                               BallLayerMask, mDefaultRepBallColor);
    if (mBlocked || !CanDrop || !lifted) return false;
    EndReposition();
    return true;
}

void V2EightballReposition::EndReposition() {
    OnEndReposition();
    if (V2KorvelGameManager* gm = mGameManager.Get())
        V2RepositionMarker::Drop(*gm, SimulatedRepositionMarker ? SimulatedRepositionMarker->Position() : Vector3{});
}

void V2EightballReposition::DisableReposition() {
    OnEndReposition();
    V2RepositionMarker::HideMessage(mGameManager.Get());
}

void V2EightballReposition::OnEndReposition() {
    mIsActive = false;
    SetShown(RenderedRepositionMarker ? RenderedRepositionMarker->GetGameObject() : nullptr, false);
    SetShown(RepositionHandRenderer.Get(), false);
    SetShown(RenderedBreakRepositionArea.Get(), false);
    SetShown(RenderedFreeRepositionArea.Get(), false);
    mLastSentRepositionSync = Vector3{};
    CancelInvoke(kSendSync);
}

void V2EightballReposition::StartRepositionSync() {
    SetShown(RenderedRepositionMarker ? RenderedRepositionMarker->GetGameObject() : nullptr, true);
    SetShown(RepositionHandRenderer.Get(), true);
    mIsSyncing = true;
}

void V2EightballReposition::ApplyRepositionSync(Vector3 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return;
    mRepositionSync = position;
}

void V2EightballReposition::StopRepositionSync() {
    SetShown(RenderedRepositionMarker ? RenderedRepositionMarker->GetGameObject() : nullptr, false);
    SetShown(RepositionHandRenderer.Get(), false);
    mIsSyncing = false;
}

void V2EightballReposition::SendRepositionSync() {
    Transform* marker = SimulatedRepositionMarker.Get();
    V2KorvelGameManager* gm = mGameManager.Get();
    if (!mIsActive || !marker || !gm) return;
    const Vector3 position = marker->Position();
    if (position == mLastSentRepositionSync) return;
    gm->SendRepositionSync(position);
    mLastSentRepositionSync = position;
}

void V2EightballReposition::TryInvokeSendRepositionSync() {
    if (!IsInvoking(kSendSync)) Invoke(kSendSync, SyncUpdateRate);
}

} // namespace Quendra
