#pragma once
#include <memory>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Renderer;
class Texture;
class Transform;
class SynchronizedRenderObject;
class V2TableEvents;

// The ghost ball of the aim line: a simulated marker placed where the cue ball will touch, and its
// rendered copy that shows the ghost ball (or, for a ball that may not be struck, the invalid sign).
class SynchronizedCollisionMarker : public KorvelBehaviour {
public:
    // Scene references.
    Ref<Transform> SimulatedMarker;
    Ref<SynchronizedRenderObject> RenderedMarker;
    Ref<Renderer> GhostRenderer;
    Ref<Renderer> InvalidRenderer;

    // Binds the rendered copy to the simulated marker at the match's render scale.
    void Initialize(V2TableEvents* gameManager);
    void SetSimulatedMarkerScale(Vector3 scale);
    Vector3 SimulatedPosition() const;
    // Places and shows the marker; `texture` (may be null) is the cue ball's surface.
    void Draw(Vector3 position, Quaternion rotation, const std::shared_ptr<Texture>& texture, bool valid);
    void DisableRenderers();
    // The rendered marker's position, synchronised now.
    Vector3 RenderedPosition();
    bool IsShown() const { return mShown; }
    bool IsValid() const { return mValid; }

protected:
    void OnDestroy() override;

private:
    Ref<V2TableEvents> mGameManager;
    EventToken mRenderScaleToken = 0;
    bool mShown = false;
    bool mValid = false;
};

} // namespace Quendra
