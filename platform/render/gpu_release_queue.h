#pragma once
#include <cstdint>
#include <vector>

namespace Quendra {

// Ids of textures and meshes destroyed since the backend last looked, so it can free their GPU copies.
// Safe from any thread; the backend drains it on the main thread at the start of a frame. Ids are kept
// only while a backend listens: without one nothing has a GPU copy, and a headless run would pile up
// the id of every texture and mesh it ever dropped.
class GpuReleaseQueue {
public:
    static void ReleaseTexture(uint64_t id);
    static void ReleaseMesh(uint64_t id);
    // Moves the pending ids out.
    static void Drain(std::vector<uint64_t>& textures, std::vector<uint64_t>& meshes);
    // A backend listens from its start to its end; when the last one stops, the pending ids go with it.
    static void Listen();
    static void StopListening();
};

} // namespace Quendra
