#pragma once
#include <cstdint>
#include <vector>
#include "platform/engine/object_id.h"

namespace Quendra {

class Object;

// The process-wide table of live objects behind Ref<T>. A slot's generation is bumped when its object
// goes, so old ids stop resolving; slots are reused, generations never repeat within a slot. Main thread.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);

    // The live object with this id, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectId id) {
        if (id.generation == 0 || id.index >= sSlots.size()) return nullptr;
        const Slot& slot = sSlots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    // Number of live objects (for leak checks in tests and status lines).
    static std::size_t LiveCount() { return sLive; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    static inline std::vector<Slot> sSlots;
    static inline std::vector<std::uint32_t> sFree;
    static inline std::size_t sLive = 0;
};

} // namespace Quendra
