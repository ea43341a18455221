/*
 * Handles the marker shown while a player has ball in hand: its colour, its link to the simulated
 * ball, the test for a free spot and the final drop. The functions keep no state, so the caller
 * remembers the free colour and passes it back in. ShowBlocked and ClearSpotNear use the same
 * downward sphere cast, so with equal radius, distance and mask they agree on what blocks a spot.
 */
#include "match/v2_reposition_marker.h"

#include <cmath>

#include "match/v2_korvel_game_manager.h"
#include "match/ingame_ui_base.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "table/synchronized_render_object.h"
#include "match/v2_camera_manager.h"

namespace Quendra {

namespace {
// Gives null both for a null transform and for an object without a renderer, so callers need one
// check.
Renderer* RendererOf(Transform* t) { return t ? t->GetGameObject()->GetComponent<Renderer>() : nullptr; }
constexpr const char* kAlbedo = "_AlbedoColor";
} // namespace

Color V2RepositionMarker::DefaultColour(Transform* rendered) {
    if (Renderer* marker = RendererOf(rendered))
        if (const auto material = marker->SharedMaterial())
            return material->HasProperty(kAlbedo) ? material->GetColor(kAlbedo) : material->GetMainColor();
    // White stands in when there is no renderer or no material to read.
    return Color::White();
}

void V2RepositionMarker::SetColour(Transform* rendered, Color colour) {
    if (Renderer* marker = RendererOf(rendered))
        if (const auto material = marker->GetMaterial()) {
            if (material->HasProperty(kAlbedo)) material->SetColor(kAlbedo, colour);
            else material->SetMainColor(colour);
        }
}

void V2RepositionMarker::FollowSimulated(Transform* rendered, Transform* simulated, float renderScale) {
    if (!rendered) return;
    GameObject* go = rendered->GetGameObject();
    auto* copy = go->GetComponent<SynchronizedRenderObject>();
    // An existing component is reused, so repeated calls re-initialise it and do not stack up
    // copies.
    if (!copy) copy = go->AddComponent<SynchronizedRenderObject>();
    copy->Initialize(simulated, SynchronizationMode::ScaleFromParent, renderScale);
}

bool V2RepositionMarker::ShowBlocked(const V2KorvelGameManager& gm, Transform* rendered, Vector3 at, float radius,
                                     float rayDistance, int layerMask, Color freeColour) {
    RaycastHit hit;
    const bool blocked =
        Physics::SphereCast(at, radius, Vector3::Down(), hit, rayDistance, layerMask) || !gm.AreBallsResting;
    // The colour is set on each call, so the marker turns back from red as soon as the spot is
    // free and the balls rest.
    SetColour(rendered, blocked ? Color::Red() : freeColour);
    return blocked;
}

// Searches outwards ring by ring, so the first match lies on the innermost ring that has one. The
// start itself is not put to the allowed test, only the spots on the rings.
Vector3 V2RepositionMarker::ClearSpotNear(Vector3 start, float radius, float rayDistance, int layerMask,
                                          const std::function<bool(Vector3)>& allowed) {
    RaycastHit hit;
    const auto clear = [&](Vector3 at) {
        return !Physics::SphereCast(at, radius, Vector3::Down(), hit, rayDistance, layerMask);
    };
    if (clear(start)) return start;
    constexpr int kRings = 12, kSpokes = 24;
    for (int ring = 1; ring <= kRings; ++ring)
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            // 24 spokes stand 15 degrees apart; spoke 0 points along +x and spoke 6 along +z.
            const float angle = 2.0f * Mathf::PI * static_cast<float>(spoke) / kSpokes;
            // Rings lie 2.5 radii apart, wider than a ball's diameter of 2. With a radius of 0.03
            // the first is at 0.075 and the twelfth at 0.9.
            const float reach = 2.5f * radius * static_cast<float>(ring);
            const Vector3 at{start.x + std::cos(angle) * reach, start.y, start.z + std::sin(angle) * reach};
            if (allowed(at) && clear(at)) return at;
        }
    // The start may still be blocked here, so a caller cannot take the result as proof of a free
    // spot.
    return start;
}

void V2RepositionMarker::HideMessage(V2KorvelGameManager* gm) {
    if (IMatchMessages* ui = gm ? gm->UI() : nullptr) ui->HideInfoMessage();
}

void V2RepositionMarker::Drop(V2KorvelGameManager& gm, Vector3 spot) {
    IngameUIBase* ui = gm.UI();
    if (ui) ui->SetEnableMouseAim(true);
    // The callback holds its own copy of the camera reference and checks it when it runs, as the
    // camera manager may be gone by then.
    gm.EndReposition(spot, [cameras = gm.GameCameraManager] {
        if (V2CameraManager* c = cameras.Get()) c->SwitchState(V2CamManagerState::Aim);
    });
    if (ui) ui->HideInfoMessage();
}

} // namespace Quendra
