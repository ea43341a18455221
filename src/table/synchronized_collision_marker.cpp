/*
 * Moves a simulated marker and keeps its rendered copy and two renderers in step with it.
 * Initialize binds the copy to the marker and subscribes to the manager's render scale. After that
 * Draw places and shows the marker, and DisableRenderers hides it.
 */
#include "table/synchronized_collision_marker.h"

#include "table/v2_table_events.h"
#include "platform/engine/transform.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "table/synchronized_render_object.h"

namespace Quendra {

void SynchronizedCollisionMarker::Initialize(V2TableEvents* gameManager) {
    // A repeated Initialize drops the earlier subscription first, or the old manager would go on
    // sending its scale here. Token 0 stands for no subscription.
    if (V2TableEvents* previous = mGameManager.Get(); previous && mRenderScaleToken)
        previous->RenderScaleUpdated.Remove(mRenderScaleToken);
    mRenderScaleToken = 0;
    mGameManager = Ref<V2TableEvents>(gameManager);
    const float scale = gameManager ? gameManager->RenderScaleMultiplier() : 1.0f;
    if (SynchronizedRenderObject* rendered = RenderedMarker.Get())
        rendered->Initialize(SimulatedMarker.Get(), SynchronizationMode::World, scale);
    if (gameManager)
        mRenderScaleToken =
            gameManager->RenderScaleUpdated.Add(this, [this, self = Ref<SynchronizedCollisionMarker>(this)](float m) {
                if (!self) return;
                if (SynchronizedRenderObject* rendered = RenderedMarker.Get()) rendered->UpdateMultiplier(m);
            });
    DisableRenderers();
}

void SynchronizedCollisionMarker::OnDestroy() {
    // The event belongs to the manager, so the handler, which captures this, is taken out before
    // the marker goes.
    if (V2TableEvents* gm = mGameManager.Get(); gm && mRenderScaleToken)
        gm->RenderScaleUpdated.Remove(mRenderScaleToken);
    mRenderScaleToken = 0;
}

void SynchronizedCollisionMarker::SetSimulatedMarkerScale(Vector3 scale) {
    if (Transform* marker = SimulatedMarker.Get()) marker->SetLocalScale(scale);
}

Vector3 SynchronizedCollisionMarker::SimulatedPosition() const {
    const Transform* marker = SimulatedMarker.Get();
    return marker ? marker->Position() : Vector3{};
}

void SynchronizedCollisionMarker::Draw(Vector3 position, Quaternion rotation, const std::shared_ptr<Texture>& texture,
                                       bool valid) {
    if (Transform* marker = SimulatedMarker.Get()) marker->SetPositionAndRotation(position, rotation);
    // Runs after the marker has moved, so the copy follows the new pose and not the last one.
    if (SynchronizedRenderObject* rendered = RenderedMarker.Get()) rendered->SyncUpdate();
    if (Renderer* ghost = GhostRenderer.Get()) {
        // A null texture leaves the material's present one in place.
        if (texture)
            if (MaterialPtr material = ghost->GetMaterial()) material->SetMainTexture(texture);
        // Enabled for an invalid target too; `valid` decides only whether the sign appears with
        // it.
        ghost->SetEnabled(true);
    }
    if (Renderer* invalid = InvalidRenderer.Get()) invalid->SetEnabled(!valid);
    mShown = true;
    mValid = valid;
}

void SynchronizedCollisionMarker::DisableRenderers() {
    if (Renderer* ghost = GhostRenderer.Get()) ghost->SetEnabled(false);
    if (Renderer* invalid = InvalidRenderer.Get()) invalid->SetEnabled(false);
    // mValid keeps the value of the last Draw, so read it together with IsShown.
    mShown = false;
}

Vector3 SynchronizedCollisionMarker::RenderedPosition() {
    SynchronizedRenderObject* rendered = RenderedMarker.Get();
    return rendered ? rendered->GetUpdatedPosition() : SimulatedPosition();
}

} // namespace Quendra
