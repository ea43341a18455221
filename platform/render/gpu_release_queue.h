#pragma once
#include <cstdint>
#include <vector>

namespace Quendra {

// Ids of textures and meshes destroyed since the backend last looked, so it can free their GPU copies.
// Safe from any thread; the backend drains it on the main thread at the start of a frame.
class GpuReleaseQueue {
public:
    static void ReleaseTexture(uint64_t id);
    static void ReleaseMesh(uint64_t id);
    // Moves the pending ids out.
    static void Drain(std::vector<uint64_t>& textures, std::vector<uint64_t>& meshes);
};

} // namespace Quendra
