#pragma once
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/mesh.h"

namespace Quendra {

class MeshFilter;

// Builds the energy blade's mesh when it starts: a truncated cone body with a narrower cone tip on top,
// both with caps, along the object's up axis. Main thread.
class LaserCuePBladeCreator : public Behaviour {
public:
    static constexpr int numberOfHeightSegments = 10;
    static constexpr float twoPI = 6.2831855f;

    // Scene values.
    Ref<Quendra::MeshFilter> MeshFilter;
    float BladeHeight = 1.0f;
    float BottomRadius = 0.05f;
    float TopRadius = 0.04f;
    float BladeTipPercent = 0.1f;
    float BladeTipRadiusPercent = 0.3f;
    int NumberOfSides = 12;

    void RecreateBlade();
    // One cone of `sides` sides from radius `bottom` at height 0 to `top` at `height`, with the caps asked
    // for: the centres and rings of both ends, then (top, bottom) ring pairs round the side and a seam pair.
    static MeshPtr Cone(int sides, float bottom, float top, float height, bool bottomCap, bool topCap);

protected:
    void Start() override { RecreateBlade(); }
};

} // namespace Quendra
