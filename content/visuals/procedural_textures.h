#pragma once
#include "content/tables/table_ball.h"
#include "platform/core/color.h"
#include "platform/render/texture.h"

namespace Quendra {

// Textures generated in code for the tables: cloth, wood, and the balls' equirectangular maps.
class ProceduralTextures {
public:
    // Felt: the colour with fine deterministic grain.
    static TexturePtr Cloth(Color colour, int size = 256);
    // Wood with grain running along u.
    static TexturePtr Wood(Color colour, int size = 256);
    // A ball's map for MeshBuilder::Sphere's UVs: solid, or white with a band for stripes, and the number
    // in a white disc on both sides when it has one.
    static TexturePtr Ball(const TableBall& ball, int width = 256);
};

} // namespace Quendra
