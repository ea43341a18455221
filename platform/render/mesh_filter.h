#pragma once
#include "platform/engine/component.h"
#include "platform/render/mesh.h"

namespace Quendra {

// Holds the mesh a MeshRenderer on the same object draws (and a mesh collider may use).
class MeshFilter : public Component {
public:
    MeshPtr SharedMesh;
};

} // namespace Quendra
