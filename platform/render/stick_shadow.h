#pragma once
#include <optional>

#include "platform/core/vector2.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Quendra {

// The soft shadow of a long thin object (a cue) on a horizontal ground plane, cast along the main
// directional light like the balls' round shadows. The object runs from its origin back along -forward
// for Length; the shadow is cut to the ground's rectangle (the cloth), so nothing of it floats past the rails.
// Switch it off with the enabled flag.
class StickShadow : public Renderer {
public:
    StickShadow();
    StickShadow(const StickShadow& other);

    float GroundHeight = 0.0f;
    float Length = 1.0f;
    // Radii of the object at its origin end and at its far end.
    float FrontRadius = 0.01f, BackRadius = 0.02f;
    float Opacity = 0.5f;
    // The rectangle (world x and z) the shadow may lie on.
    Vector2 AreaMin{-1, -1}, AreaMax{1, 1};

    // One end of the shadow on the ground: where it lies, its full width and its opacity.
    struct End {
        Vector3 Point;
        float Width = 0.0f;
        float Alpha = 0.0f;
    };
    struct Strip {
        End Front, Back;
    };
    // The shadow of the segment front..back with these radii for a light travelling along lightDirection,
    // cut to the area; none when no part of it falls on the area. Ends higher above the ground are wider
    // and fainter, as the round ball shadows are.
    std::optional<Strip> Project(Vector3 front, Vector3 back, Vector3 lightDirection) const;

    Bounds WorldBounds() const override;
    void CollectDraws(const Camera& camera, std::vector<RenderBackend::DrawItem>& out) override;

private:
    MeshPtr mStrip;
};

} // namespace Quendra
