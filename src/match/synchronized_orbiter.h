#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;
class V2TableEvents;
class V2MouseOrbiter;

// Pairs the simulated cue camera rig with the camera that renders it: on every render-scale change the
// rendered camera follows the rig at the new scale. Main thread.
class SynchronizedOrbiter : public KorvelBehaviour {
public:
    Ref<V2MouseOrbiter> SimulatedCamera;
    Ref<Camera> RenderedCamera;

    // Subscribes to the match's render-scale changes (once; a second call moves the subscription).
    void Initialize(V2TableEvents* match);

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    Ref<V2TableEvents> mGameManager;
    EventToken mRenderScaleToken = 0;
};

} // namespace Quendra
