#include "platform/render/gpu_release_queue.h"

#include <mutex>

namespace Quendra {
namespace {
struct Pending {
    std::mutex mutex;
    int listeners = 0;
    std::vector<uint64_t> textures;
    std::vector<uint64_t> meshes;
};
Pending& Queue() {
    // Leaked on purpose: textures held by statics die after any function-local static would.
    static Pending* pending = new Pending();
    return *pending;
}
void Push(std::vector<uint64_t> Pending::*list, uint64_t id) {
    Pending& q = Queue();
    std::lock_guard lock(q.mutex);
    if (q.listeners > 0) (q.*list).push_back(id);
}
} // namespace

void GpuReleaseQueue::ReleaseTexture(uint64_t id) { Push(&Pending::textures, id); }

void GpuReleaseQueue::ReleaseMesh(uint64_t id) { Push(&Pending::meshes, id); }

void GpuReleaseQueue::Drain(std::vector<uint64_t>& textures, std::vector<uint64_t>& meshes) {
    std::lock_guard lock(Queue().mutex);
    textures.swap(Queue().textures);
    meshes.swap(Queue().meshes);
    Queue().textures.clear();
    Queue().meshes.clear();
}

void GpuReleaseQueue::Listen() {
    std::lock_guard lock(Queue().mutex);
    ++Queue().listeners;
}

void GpuReleaseQueue::StopListening() {
    Pending& q = Queue();
    std::lock_guard lock(q.mutex);
    if (q.listeners > 0 && --q.listeners == 0) {
        // Released, not just emptied: the lists may have grown large during a long run.
        std::vector<uint64_t>().swap(q.textures);
        std::vector<uint64_t>().swap(q.meshes);
    }
}

} // namespace Quendra
