/*
 * Copies a source transform's pose onto this object's own, with the mode deciding which of scale,
 * rotation and position are taken and whether the position is local or world. Initialize only
 * stores the settings and turns copying on; the first pose arrives with the next SyncUpdate.
 */
#include "table/synchronized_render_object.h"
#include "platform/engine/transform.h"
#include "table/ball_state.h"

namespace Quendra {

const char* BallStateName(BallState state) {
    // The names are the enumeration's own string literals, so their data is terminated.
    const std::string_view name = EnumName(state);
    return name.empty() ? "Unknown" : name.data();
}

void SynchronizedRenderObject::Initialize(Transform* source, SynchronizationMode mode, float renderScaleMultiplier) {
    Source = Ref<Transform>(source);
    Mode = mode;
    RenderScaleMultiplier = renderScaleMultiplier;
    IsSynchronizing = true;
}

Vector3 SynchronizedRenderObject::GetUpdatedPosition() {
    SyncUpdate();
    return transform()->Position();
}

// A stopped sync or a lost source leaves the last copied pose in place, and GetUpdatedPosition
// then returns that old position.
void SynchronizedRenderObject::SyncUpdate() {
    Transform* source = Source.Get();
    if (!IsSynchronizing || !source) return;
    Transform* self = transform();
    const float m = RenderScaleMultiplier;
    switch (Mode) {
    // The one mode that ignores the multiplier, so scaling can come only from the parent.
    case SynchronizationMode::ScaleFromParent:
        self->SetLocalScale(source->LocalScale());
        self->SetLocalRotation(source->LocalRotation());
        self->SetLocalPosition(source->LocalPosition());
        break;
    case SynchronizationMode::World:
        self->SetLocalScale(source->LocalScale() * m);
        self->SetLocalRotation(source->LocalRotation());
        self->SetPosition(source->Position() * m);
        break;
    case SynchronizationMode::Camera:
        self->SetLocalRotation(source->LocalRotation());
        self->SetPosition(source->Position() * m);
        break;
    // With a multiplier of 10, a source at local (0.5, 0, 1) puts the copy at local (5, 0, 10).
    case SynchronizationMode::Ball:
        self->SetLocalRotation(source->LocalRotation());
        self->SetLocalPosition(source->LocalPosition() * m);
        break;
    }
}

} // namespace Quendra
