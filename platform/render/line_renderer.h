#pragma once
#include <vector>

#include "platform/core/color.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Quendra {

// A polyline drawn as a camera-facing strip whose width and colour run from start to end (aim lines,
// guide lines). Without a material it is drawn unlit and alpha blended.
class LineRenderer : public Renderer {
public:
    LineRenderer();
    LineRenderer(const LineRenderer& other);

    int PositionCount() const { return static_cast<int>(mPositions.size()); }
    // Resizes the point list (new points at the origin); negative counts are 0.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (and read as zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { mPositions = std::move(positions); }

    // Points are in world space, or in the object's local space when false.
    bool UseWorldSpace = true;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    float WidthMultiplier = 1.0f;
    Color StartColor = Color::White();
    Color EndColor = Color::White();

    Bounds WorldBounds() const override;
    void CollectDraws(const Camera& camera, std::vector<RenderBackend::DrawItem>& out) override;

private:
    std::vector<Vector3> WorldPoints() const;
    std::vector<Vector3> mPositions;
    MeshPtr mStrip;
};

} // namespace Quendra
