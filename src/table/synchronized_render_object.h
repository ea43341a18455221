#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "table/synchronization_mode.h"

namespace Quendra {

class Transform;

// A visible object that sits where a simulated one is, at render scale: it copies its source once per
// frame after all updates (and whenever GetUpdatedPosition is read), positions times the multiplier.
class SynchronizedRenderObject : public KorvelBehaviour {
public:
    bool IsSynchronizing = false;
    Ref<Transform> Source;
    SynchronizationMode Mode = SynchronizationMode::World;
    float RenderScaleMultiplier = 1.0f;

    // Starts following `source`.
    void Initialize(Transform* source, SynchronizationMode mode, float renderScaleMultiplier);
    void UpdateMultiplier(float multiplier) { RenderScaleMultiplier = multiplier; }
    // Synchronises at once and returns the copy's world position.
    Vector3 GetUpdatedPosition();
    void SyncUpdate();

protected:
    void LateUpdate() override { SyncUpdate(); }
};

} // namespace Quendra
