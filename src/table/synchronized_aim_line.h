#pragma once
#include <array>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "platform/physics/raycast_hit.h"

namespace Quendra {

class LineRenderer;
class V2TableEvents;

// The after-contact line of the aim line: from a physics-scale start along a direction, cut where it
// meets the table's border, drawn on the rendered table. The lane's size follows the shooter's helper
// stat: x of the lane scale is its length in physics units, z a factor on its width.
class SynchronizedAimLine : public KorvelBehaviour {
public:
    // Layers the line stops at: the table's two border layers.
    static constexpr int TrimLayerMask = (1 << 12) | (1 << 17);
    static constexpr float TrimDistance = 100.0f;

    // Scene references and tuning.
    Ref<LineRenderer> Line;
    // The full lane (stat 10, or an extended lane) before the border cuts it.
    Vector3 DefaultLaneScale{5.0f, 1.0f, 1.0f};
    Color LineColor = Color::White();

    void Initialize(V2TableEvents* gameManager);
    void SetMarkerRadius(float radius) { mMarkerRadius = radius; }
    // The line along `direction` (flattened), with the colour's alpha times `opacity`.
    void DrawQuad(Vector3 start, Vector3 direction, float opacity);
    // The same with the line's heading given by `rotation` (its forward), as the carom line turns it.
    void DrawQuad(Vector3 start, Quaternion rotation, Vector3 direction, float opacity);
    void DisableRenderer();

    // A helper stat as a share of the full lane: 1..10 as 0.1..1.
    static float GetFactor(int statCount);
    void UpdateHelperStat(int statCount);
    // Stores the local player's lane (from his equipped items) and shows it.
    void SetItemModifier(int statCount);
    void SetDefaultAimLane() { mQuadScale = mModifiedAimLaneScale; }
    void ExtendAimLane() { mQuadScale = mDefaultAimLaneScale; }
    // Shortens the lane to the border met along `direction`; without a hit the lane keeps its size.
    void TrimAtTableBorder(Vector3 position, Vector3 direction);

    Vector3 QuadScale() const { return mQuadScale; }
    int CurrentPlayerHelperStat() const { return mCurrentPlayerHelperStat; }
    bool IsShown() const { return mShown; }
    // The physics-scale ends of the last line drawn.
    Vector3 LineStart() const { return mStart; }
    Vector3 LineEnd() const { return mEnd; }

private:
    Ref<V2TableEvents> mGameManager;
    Vector3 mDefaultAimLaneScale{5.0f, 1.0f, 1.0f};
    Vector3 mModifiedAimLaneScale{5.0f, 1.0f, 1.0f};
    Vector3 mQuadScale{5.0f, 1.0f, 1.0f};
    float mMarkerRadius = 0.0f;
    // Distance to the border of the last trim, or negative when the ray met nothing.
    float mBorderDistance = -1.0f;
    int mCurrentPlayerHelperStat = 10;
    std::array<RaycastHit, 3> mHits{};
    bool mShown = false;
    Vector3 mStart, mEnd;
};

} // namespace Quendra
