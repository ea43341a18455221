#pragma once
#include <functional>

#include "platform/render/material.h"

namespace Quendra {

// The material of a soft shadow on the ground: black, with the alpha `coverage` gives at each texture
// coordinate (u, v in 0..1), blended over the cloth before the other transparent things.
MaterialPtr MakeShadowMaterial(const char* name, const std::function<float(float u, float v)>& coverage);

} // namespace Quendra
