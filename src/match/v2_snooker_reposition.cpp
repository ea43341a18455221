#include "match/v2_snooker_reposition.h"
#include "match/v2_rule_state_support.h"

#include "frame/localization/localization.h"
#include "match/v2_instantiator.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_reposition_marker.h"
#include "match/ingame_ui_base.h"
#include "platform/core/ray.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "table/cross_platform_input.h"
#include "table/v2_ball.h"
#include "match/v2_camera_manager.h"
#include "table/v2_cue_ball.h"

#include <cmath>

namespace Quendra {

namespace {
const char* const kSendSync = "SendRepositionSync";

void SetShown(Transform* t, bool shown) {
    if (t) t->GetGameObject()->SetActive(shown);
}
void SetShown(Renderer* r, bool shown) {
    if (r) r->SetEnabled(shown);
}
} // namespace

V2SnookerReposition* V2SnookerReposition::Of(const V2KorvelGameManager& gm) {
    const V2Instantiator* instantiator = gm.TableInstantiator.Get();
    GameObject* table = instantiator ? instantiator->SelectedTable() : nullptr;
    return table ? table->GetComponentInChildren<V2SnookerReposition>(true) : nullptr;
}

void V2SnookerReposition::StartForTurn(V2KorvelGameManager& gm) {
    if (V2CueBall* cue = gm.WhiteBall.Get())
        if (V2Ball* ball = cue->BallScript()) ball->MakeInactive(BallState::Out);
    V2SnookerReposition* rep = Of(gm);
    if (rep) rep->InitReferences(&gm);
    const V2PlayerManager* players = gm.GamePlayerManager.get();
    const bool local = players && (players->IsItMyTurn() || players->IsItHotseatsTurn());
    if (rep && local) {
        rep->StartReposition();
        V2RuleStateSupport::BallInHandMessage(gm);
    } else if (rep) {
        rep->StartRepositionSync();
        // The computer's turn: its marker starts on the D's centre and the agent moves it.
        if (gm.Is(V2MatchKind::VersusAI) && players && !players->IsItMyTurn()) {
            if (Transform* marker = rep->SimulatedRepositionMarker.Get()) marker->SetPosition(rep->StartPivotPos());
            if (V2IKorvelAgent* agent = gm.Agent()) agent->BeginRepositionTurn();
        }
    }
    gm.RepositionStarted.Invoke();
}

void V2SnookerReposition::InitReferences(V2KorvelGameManager* gameManager) {
    mGameManager = Ref<V2KorvelGameManager>(gameManager);
}

void V2SnookerReposition::Awake() {
    mIsSyncing = mIsActive = false;
    mDefaultRepBallColor = V2RepositionMarker::DefaultColour(RenderedRepositionMarker.Get());
    const Transform* marker = SimulatedRepositionMarker.Get();
    const Vector3 pivot = PivotPoint ? PivotPoint->Position() : Vector3{};
    mStartPivotPos = {pivot.x, marker ? marker->Position().y : BallRadius, pivot.z};
    mRepositionSync = marker ? marker->Position() : mStartPivotPos;
    V2RepositionMarker::FollowSimulated(RenderedRepositionMarker.Get(), SimulatedRepositionMarker.Get(), 1.0f);
    RegisterInvokable(kSendSync, [this] { SendRepositionSync(); });
}

void V2SnookerReposition::StartReposition() {
    mIsSyncing = false;
    mIsActive = true;
    CanDrop = false;
    // The D's centre is the brown's spot: start beside the brown when it stands there.
    const Vector3 pivot = mStartPivotPos;
    const float reach = PivotRadius;
    if (Transform* marker = SimulatedRepositionMarker.Get())
        marker->SetPosition(V2RepositionMarker::ClearSpotNear(
            pivot, BallRadius, RaycastDistance, BallLayerMask,
            [pivot, reach](Vector3 p) { return p.x < pivot.x && (p - pivot).SqrMagnitude() < reach * reach; }));
    SetShown(RenderedRepositionMarker.Get(), true);
    SetShown(RepositionHandRenderer.Get(), false);
    SetShown(BreakAreaRender.Get(), true);
    if (V2KorvelGameManager* gm = mGameManager.Get()) {
        if (V2CameraManager* cameras = gm->GameCameraManager.Get()) cameras->SwitchState(V2CamManagerState::Reposition);
        if (IngameUIBase* ui = gm->UI()) ui->SetEnableMouseAim(false);
    }
}

void V2SnookerReposition::Update() {
    if (!CrossPlatformInput::IsGameplayInputEnabled()) return;
    V2KorvelGameManager* gm = mGameManager.Get();
    const IngameUIBase* ui = gm ? gm->UI() : nullptr;
    if (mIsActive && ui && ui->RepositionActive) {
        const Transform* marker = SimulatedRepositionMarker.Get();
        // A resting mouse leaves the marker where a pad or the keys put it.
        const bool pointerActive = Input::GetAxisRaw("Mouse X") != 0.0f || Input::GetAxisRaw("Mouse Y") != 0.0f ||
                                   Input::GetMouseButtonDown(0) || Input::TouchCount() > 0;
        if (marker && TopCamera && pointerActive) {
            const float scale = gm->RenderScaleMultiplier();
            const Vector2 pointer = Input::MousePosition();
            const Ray ray = TopCamera->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
            const float height = marker->Position().y * scale;
            if (std::abs(ray.direction.y) > 1e-6f) {
                const float t = (height - ray.origin.y) / ray.direction.y;
                const bool pressed = Input::GetMouseButtonDown(0) ||
                                     (Input::TouchCount() == 1 && Input::GetTouch(0).Phase == TouchPhase::Ended);
                if (t >= 0.0f) TrackPointer((ray.origin + ray.direction * t) / scale, pressed);
            }
        }
        if (mIsActive && !IsInvoking(kSendSync)) Invoke(kSendSync, SyncUpdateRate);
        return;
    }
    if (!mIsSyncing || !gm) return;
    if (gm->Is(V2MatchKind::VersusAI) && gm->GamePlayerManager && !gm->GamePlayerManager->IsItMyTurn()) return;
    if (Transform* marker = SimulatedRepositionMarker.Get())
        marker->SetPosition(Vector3::Lerp(marker->Position(), mRepositionSync, Time::DeltaTime() * SyncLerpSpeed));
}

bool V2SnookerReposition::TrackPointer(Vector3 point, bool pressed) {
    Transform* marker = SimulatedRepositionMarker.Get();
    V2KorvelGameManager* gm = mGameManager.Get();
    if (!mIsActive || !marker || !gm) return false;
    const Vector3 candidate{point.x, marker->Position().y, point.z};
    const Vector3 offset = candidate - mStartPivotPos;
    if (offset.SqrMagnitude() < PivotRadius * PivotRadius) {
        marker->SetPosition(candidate);
        if (mStartPivotPos.x > candidate.x) CanDrop = true;
    } else {
        marker->SetPosition(mStartPivotPos + offset.Normalized() * PivotRadius);
        CanDrop = false;
    }
    // The marker never crosses the D's straight edge.
    if (Vector3 p = marker->Position(); p.x > mStartPivotPos.x) marker->SetPosition({mStartPivotPos.x, p.y, p.z});
    mBlocked = V2RepositionMarker::ShowBlocked(*gm, RenderedRepositionMarker.Get(), marker->Position(), BallRadius,
                                               RaycastDistance, BallLayerMask, mDefaultRepBallColor);
    if (mBlocked || !pressed || !CanDrop) return false;
    EndReposition();
    return true;
}

void V2SnookerReposition::EndReposition() {
    OnEndReposition();
    if (V2KorvelGameManager* gm = mGameManager.Get())
        V2RepositionMarker::Drop(*gm, SimulatedRepositionMarker ? SimulatedRepositionMarker->Position() : Vector3{});
}

void V2SnookerReposition::DisableReposition() {
    OnEndReposition();
    V2RepositionMarker::HideMessage(mGameManager.Get());
}

void V2SnookerReposition::OnEndReposition() {
    mIsActive = false;
    SetShown(RenderedRepositionMarker.Get(), false);
    SetShown(RepositionHandRenderer.Get(), false);
    SetShown(BreakAreaRender.Get(), false);
    mLastSentRepositionSync = Vector3{};
    CancelInvoke(kSendSync);
}

void V2SnookerReposition::StartRepositionSync() {
    SetShown(RenderedRepositionMarker.Get(), true);
    SetShown(RepositionHandRenderer.Get(), true);
    mIsSyncing = true;
}

void V2SnookerReposition::ApplyRepositionSync(Vector3 position) {
    if (std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z)) mRepositionSync = position;
}

void V2SnookerReposition::StopRepositionSync() {
    SetShown(RenderedRepositionMarker.Get(), false);
    SetShown(RepositionHandRenderer.Get(), false);
    mIsSyncing = false;
}

void V2SnookerReposition::SendRepositionSync() {
    const Transform* marker = SimulatedRepositionMarker.Get();
    V2KorvelGameManager* gm = mGameManager.Get();
    if (!mIsActive || !marker || !gm) return;
    const Vector3 position = marker->Position();
    if (position == mLastSentRepositionSync) return;
    gm->SendRepositionSync(position);
    mLastSentRepositionSync = position;
}

} // namespace Quendra
