#include "platform/render/gpu_release_queue.h"

#include <mutex>

namespace Quendra {
namespace {
struct Pending {
    std::mutex mutex;
    std::vector<uint64_t> textures;
    std::vector<uint64_t> meshes;
};
Pending& Queue() {
    // Leaked on purpose: textures held by statics die after any function-local static would.
    static Pending* pending = new Pending();
    return *pending;
}
} // namespace

void GpuReleaseQueue::ReleaseTexture(uint64_t id) {
    std::lock_guard lock(Queue().mutex);
    Queue().textures.push_back(id);
}

void GpuReleaseQueue::ReleaseMesh(uint64_t id) {
    std::lock_guard lock(Queue().mutex);
    Queue().meshes.push_back(id);
}

void GpuReleaseQueue::Drain(std::vector<uint64_t>& textures, std::vector<uint64_t>& meshes) {
    std::lock_guard lock(Queue().mutex);
    textures.swap(Queue().textures);
    meshes.swap(Queue().meshes);
    Queue().textures.clear();
    Queue().meshes.clear();
}

} // namespace Quendra
