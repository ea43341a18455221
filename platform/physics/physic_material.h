#pragma once
#include "platform/physics/billiards_surface.h"
#include "platform/physics/physic_material_combine.h"

namespace Quendra {

// Surface properties of a collider: friction and bounciness for Bullet's contacts, and the billiards
// role that hands a contact to the ball responses instead. A plain value, copied into each collider.
struct PhysicMaterial {
    float DynamicFriction = 0.6f;
    float StaticFriction = 0.6f;
    float Bounciness = 0.0f;
    PhysicMaterialCombine FrictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine BounceCombine = PhysicMaterialCombine::Average;
    BilliardsSurface Surface = BilliardsSurface::None;

    // Combines two values by the stronger of the two modes.
    static float Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB);
};

} // namespace Quendra
