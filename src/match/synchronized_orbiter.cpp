/*
 * Relays render-scale changes from the match to the rendered camera's SynchronizedRenderObject.
 * Initialize subscribes, the handler initializes that copy again with the rig's transform and the
 * new scale, and OnDestroy unsubscribes.
 */
#include "match/synchronized_orbiter.h"

#include "frame/log/logger.h"
#include "table/v2_table_events.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "table/synchronization_mode.h"
#include "table/synchronized_render_object.h"
#include "match/v2_mouse_orbiter.h"

namespace Quendra {

void SynchronizedOrbiter::Initialize(V2TableEvents* match) {
    // Has to run before mGameManager is replaced, since Unsubscribe removes the token from the
    // match held there. A null match therefore just ends the old subscription.
    Unsubscribe();
    mGameManager = Ref<V2TableEvents>(match);
    if (!match) return;
    mRenderScaleToken = match->RenderScaleUpdated.Add(this, [self = Ref<SynchronizedOrbiter>(this)](float m) {
        if (!self) return;
        V2MouseOrbiter* rig = self->SimulatedCamera.Get();
        Camera* rendered = self->RenderedCamera.Get();
        if (!rig || !rendered) return;
        SynchronizedRenderObject* copy = rendered->GetComponent<SynchronizedRenderObject>();
        if (!copy) {
            Logger::LogError("SynchronizedOrbiter: the rendered camera has no SynchronizedRenderObject");
            return;
        }
        copy->Initialize(rig->transform(), SynchronizationMode::Camera, m);
    });
}

void SynchronizedOrbiter::Unsubscribe() {
    if (V2TableEvents* gm = mGameManager.Get(); gm && mRenderScaleToken)
        gm->RenderScaleUpdated.Remove(mRenderScaleToken);
    // Zero means no subscription, so a repeated call removes nothing.
    mRenderScaleToken = 0;
}

void SynchronizedOrbiter::OnDestroy() { Unsubscribe(); }

} // namespace Quendra
