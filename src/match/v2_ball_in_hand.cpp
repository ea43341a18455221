/*
 * Runs one placement of the cue ball, either by the player on this device or as a mirror of
 * positions relayed from the other client. Begin puts the marker on a clear spot and raises
 * mIsActive; Update then hands frames to the table's TrackInput, and Track confines, tests and, on
 * release, drops. While mirroring, Update eases the marker towards mRepositionSync instead. The
 * simulated marker holds the position, and the rendered one follows it and carries visibility and
 * colour.
 */
#include "match/v2_ball_in_hand.h"

#include <cmath>

#include "match/v2_camera_manager.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match/ingame_ui_base.h"
#include "platform/core/mathf.h"
#include "platform/core/ray.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "table/cross_platform_input.h"
#include "table/synchronized_render_object.h"

namespace Quendra {

namespace {
const char* const kSendSync = "SendRepositionSync";
constexpr const char* kAlbedo = "_AlbedoColor";

Renderer* RendererOf(Transform* t) { return t ? t->GetGameObject()->GetComponent<Renderer>() : nullptr; }

// The rendered marker's own colour ("_AlbedoColor" when its material has one).
Color DefaultColour(Transform* rendered) {
    if (Renderer* marker = RendererOf(rendered))
        if (const auto material = marker->SharedMaterial())
            return material->HasProperty(kAlbedo) ? material->GetColor(kAlbedo) : material->GetMainColor();
    return Color::White();
}

// The cue ball's spot at `at` is taken by a ball of the ball layer.
bool Taken(Vector3 at, float radius) {
    // The sphere has the ball's own radius and sweeps straight down, so a ball that the cue ball
    // would only overlap at its edge counts too.
    RaycastHit hit;
    return Physics::SphereCast(at, radius, Vector3::Down(), hit, V2BallInHand::RaycastDistance,
                               V2BallInHand::BallLayerMask);
}

// `start` when it is free, else the nearest free spot on rings around it that `allowed` accepts (the
// area's shape); `start` when none is found.
Vector3 ClearSpotNear(Vector3 start, float radius, const std::function<bool(Vector3)>& allowed) {
    if (!Taken(start, radius)) return start;
    constexpr int kRings = 12, kSpokes = 24;
    for (int ring = 1; ring <= kRings; ++ring)
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            // Spokes are 15 degrees apart and rings 2.5 radii apart: with a radius of 0.03 the
            // first ring lies at 0.075 and the twelfth at 0.9. Inner rings are tried first, so the
            // result comes from the nearest ring with a usable spot.
            const float angle = 2.0f * Mathf::PI * static_cast<float>(spoke) / kSpokes;
            const float reach = 2.5f * radius * static_cast<float>(ring);
            const Vector3 at{start.x + std::cos(angle) * reach, start.y, start.z + std::sin(angle) * reach};
            if (allowed(at) && !Taken(at, radius)) return at;
        }
    return start;
}
} // namespace

void V2BallInHand::InitReferences(V2MatchView* gameManager) { mGameManager = Ref<V2MatchView>(gameManager); }

// Awake reads this when it sets up the rendered marker, so the match view must be set by then for
// its multiplier to count.
float V2BallInHand::MarkerRenderScale() const {
    const V2MatchView* gm = mGameManager.Get();
    return gm ? gm->RenderScaleMultiplier() : 1.0f;
}

void V2BallInHand::Awake() {
    mIsSyncing = mIsActive = false;
    mDefaultRepBallColor = DefaultColour(RenderedRepositionMarker.Get());
    if (Transform* simulated = SimulatedRepositionMarker.Get()) mRepositionSync = simulated->Position();
    // The rendered marker follows the simulated one at render scale.
    if (Transform* rendered = RenderedRepositionMarker.Get()) {
        GameObject* go = rendered->GetGameObject();
        auto* copy = go->GetComponent<SynchronizedRenderObject>();
        if (!copy) copy = go->AddComponent<SynchronizedRenderObject>();
        copy->Initialize(SimulatedRepositionMarker.Get(), SynchronizationMode::ScaleFromParent, MarkerRenderScale());
    }
    RegisterInvokable(kSendSync, [this] { SendRepositionSync(); });
}

void V2BallInHand::ShowMarker(bool shown) {
    if (Transform* marker = RenderedRepositionMarker.Get()) marker->GetGameObject()->SetActive(shown);
}

void V2BallInHand::ShowHand(bool shown) {
    if (Renderer* hand = RepositionHandRenderer.Get()) hand->SetEnabled(shown);
}

void V2BallInHand::SetMarkerColour(Color colour) {
    if (Renderer* marker = RendererOf(RenderedRepositionMarker.Get()))
        if (const auto material = marker->GetMaterial()) {
            // Writes the same property that DefaultColour read, so the stored colour can undo the
            // red.
            if (material->HasProperty(kAlbedo)) material->SetColor(kAlbedo, colour);
            else material->SetMainColor(colour);
        }
}

void V2BallInHand::ShowMarkerFree(bool free) { SetMarkerColour(free ? mDefaultRepBallColor : Color::Red()); }

bool V2BallInHand::ShowBlocked(Vector3 at) {
    const V2MatchView* gm = mGameManager.Get();
    const bool blocked = Taken(at, MarkerRadius()) || !gm || !gm->AreBallsResting();
    ShowMarkerFree(!blocked);
    return blocked;
}

void V2BallInHand::Begin(std::optional<Vector3> start, const std::function<bool(Vector3)>& allowed) {
    // Without a start the marker stays where it is. With one, `allowed` must hold a callable,
    // because calling an empty std::function throws.
    if (Transform* marker = SimulatedRepositionMarker.Get(); marker && start)
        marker->SetPosition(ClearSpotNear(*start, MarkerRadius(), allowed));
    // Otherwise the easing in Update could pull the marker away on frames where the pointer is not
    // the table's.
    mIsSyncing = false;
    mIsActive = true;
    ShowMarker(true);
    ShowHand(false);
    if (V2MatchView* gm = mGameManager.Get()) {
        if (V2CameraManager* cameras = gm->Cameras()) cameras->SwitchState(V2CamManagerState::Reposition);
        if (IngameUIBase* ui = gm->UI()) ui->SetEnableMouseAim(false);
    }
}

bool V2BallInHand::ScreenToTable(Vector2 screen, float height, Vector3& out) const {
    const Camera* camera = TopCamera.Get();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    if (std::abs(ray.direction.y) < 1e-6f) return false;
    // From height 3 with direction.y -0.5, the plane at height 1 is met at t = (1 - 3) / -0.5 = 4.
    // A negative t puts the plane behind the ray's origin, and `out` is left untouched.
    const float t = (height - ray.origin.y) / ray.direction.y;
    if (t < 0.0f) return false;
    out = ray.origin + ray.direction * t;
    return true;
}

void V2BallInHand::Update() {
    // Disabled gameplay input halts the mirroring below as well as the player's own placing.
    if (!CrossPlatformInput::IsGameplayInputEnabled()) return;
    V2MatchView* gm = mGameManager.Get();
    IngameUIBase* ui = gm ? gm->UI() : nullptr;
    if (mIsActive && ui && ui->RepositionActive && TakesPointer(*ui)) {
        TrackInput(*gm);
        // The drop may have ended ball in hand; a report is then no longer due.
        if (mIsActive) TryInvokeSendRepositionSync();
        return;
    }
    if (!mIsSyncing || !gm) return;
    // Against the computer on its turn the agent moves the marker itself.
    if (gm->Is(V2MatchKind::VersusAI) && gm->Players() && !gm->Players()->IsItMyTurn()) return;
    // Covers a share of the remaining way: at 60 frames a second 3 / 60 = 5 percent per frame, so
    // the marker glides between reports instead of jumping.
    if (Transform* marker = SimulatedRepositionMarker.Get())
        marker->SetPosition(Vector3::Lerp(marker->Position(), mRepositionSync, Time::DeltaTime() * SyncLerpSpeed));
}

bool V2BallInHand::Track(Vector3 point, bool release) {
    Transform* marker = SimulatedRepositionMarker.Get();
    if (!mIsActive || !marker || !mGameManager) return false;
    // Confine comes first because it sets CanDrop and settles the position that the blocked test
    // looks at; the raw point may lie outside the area.
    Confine(*marker, point);
    mBlocked = ShowBlocked(marker->Position());
    if (mBlocked || !CanDrop || !release) return false;
    EndReposition();
    return true;
}

void V2BallInHand::EndReposition() {
    // Placing ends before the turn logic runs, so mIsActive is already false when the match
    // handles the drop. Only the rendered marker is hidden; the simulated one still supplies the
    // spot.
    OnEndReposition();
    V2MatchView* gm = mGameManager.Get();
    if (!gm) return;
    // The cue ball goes down at the spot: mouse aim back on, the aim camera once it stands, the centre
    // message hidden.
    const Vector3 spot = SimulatedRepositionMarker ? SimulatedRepositionMarker->Position() : Vector3{};
    IngameUIBase* ui = gm->UI();
    if (ui) ui->SetEnableMouseAim(true);
    gm->Turns().EndReposition(spot, [cameras = Ref<V2CameraManager>(gm->Cameras())] {
        if (V2CameraManager* c = cameras.Get()) c->SwitchState(V2CamManagerState::Aim);
    });
    if (ui) ui->HideInfoMessage();
}

void V2BallInHand::DisableReposition() {
    OnEndReposition();
    if (V2MatchView* gm = mGameManager.Get())
        if (IngameUIBase* ui = gm->UI()) ui->HideInfoMessage();
}

void V2BallInHand::OnEndReposition() {
    mIsActive = false;
    ShowMarker(false);
    ShowHand(false);
    HideArea();
    // Forgotten so that the last report cannot suppress the next placement's first one.
    mLastSentRepositionSync = Vector3{};
    CancelInvoke(kSendSync);
}

void V2BallInHand::StartRepositionSync() {
    ShowMarker(true);
    ShowHand(true);
    mIsSyncing = true;
}

void V2BallInHand::ApplyRepositionSync(Vector3 position) {
    // One non-finite component rejects the whole position and keeps the previous target. A NaN
    // would pass through Lerp into the marker and stay there, since each step starts from the
    // marker's last position.
    if (std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z)) mRepositionSync = position;
}

void V2BallInHand::StopRepositionSync() {
    ShowMarker(false);
    ShowHand(false);
    mIsSyncing = false;
}

void V2BallInHand::SendRepositionSync() {
    const Transform* marker = SimulatedRepositionMarker.Get();
    V2MatchView* gm = mGameManager.Get();
    if (!mIsActive || !marker || !gm) return;
    const Vector3 position = marker->Position();
    if (position == mLastSentRepositionSync) return;
    gm->Turns().SendRepositionSync(position);
    mLastSentRepositionSync = position;
}

void V2BallInHand::TryInvokeSendRepositionSync() {
    // Update calls this each frame while placing, but a pending timer blocks a second one, so
    // timed reports are at least SyncUpdateRate seconds apart. The position is read when the timer
    // fires, so a report carries the latest place.
    if (!IsInvoking(kSendSync)) Invoke(kSendSync, SyncUpdateRate);
}

} // namespace Quendra
