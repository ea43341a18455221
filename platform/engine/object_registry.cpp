#include "platform/engine/object_registry.h"

namespace Quendra {

ObjectId ObjectRegistry::Register(Object* object) {
    std::uint32_t index;
    if (!sFree.empty()) {
        index = sFree.back();
        sFree.pop_back();
    } else {
        index = static_cast<std::uint32_t>(sSlots.size());
        sSlots.push_back(Slot{});
    }
    sSlots[index].object = object;
    ++sLive;
    return ObjectId{index, sSlots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    if (Resolve(id) == nullptr) return;
    Slot& slot = sSlots[id.index];
    slot.object = nullptr;
    // Skip 0 on wrap-around: it is the null generation.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    sFree.push_back(id.index);
    --sLive;
}

} // namespace Quendra
