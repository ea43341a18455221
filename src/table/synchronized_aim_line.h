#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"

namespace Quendra {

class LineRenderer;
class V2TableEvents;

// The after-contact line of the aim line: from a physics-scale start along a direction, cut where it
// meets the table's border, drawn on the rendered table.
class SynchronizedAimLine : public KorvelBehaviour {
public:
    // Layers the line stops at: the table's two border layers.
    static constexpr int TrimLayerMask = (1 << 12) | (1 << 17);

    // Scene references and tuning.
    Ref<LineRenderer> Line;
    // Length of the line at physics scale, before the border cuts it.
    float Length = 0.0f;
    Color LineColor = Color::White();

    void Initialize(V2TableEvents* gameManager);
    void SetMarkerRadius(float radius) { mMarkerRadius = radius; }
    // The line along `direction` (flattened), with the colour's alpha times `opacity`.
    void DrawQuad(Vector3 start, Vector3 direction, float opacity);
    // The same with the line's heading given by `rotation` (its forward), as the carom line turns it.
    void DrawQuad(Vector3 start, Quaternion rotation, Vector3 direction, float opacity);
    void DisableRenderer();
    bool IsShown() const { return mShown; }
    // The physics-scale ends of the last line drawn.
    Vector3 LineStart() const { return mStart; }
    Vector3 LineEnd() const { return mEnd; }

private:
    Ref<V2TableEvents> mGameManager;
    float mMarkerRadius = 0.0f;
    bool mShown = false;
    Vector3 mStart, mEnd;
};

} // namespace Quendra
