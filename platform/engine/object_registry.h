#pragma once
#include <cstdint>
#include <vector>
#include "platform/engine/object_id.h"

namespace Quendra {

// One engine's table of live objects behind Ref<T>, and the counter of its instance ids. Its slots come
// in blocks that outlive it: when the engine goes they are cleared and kept for the next table, so a
// reference into a gone engine reads a free (or reused, differently stamped) slot and resolves to
// nothing. Main thread.
class ObjectRegistry {
public:
    ObjectRegistry() = default;
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    ObjectId Register(Object* object);
    // Frees the slot of `id` when it is this table's live object; other ids are left alone.
    void Unregister(ObjectId id);
    // The next instance id of this table's objects (from 1).
    int NextInstanceId() { return mNextInstanceId++; }

    // This table's live object with this id, or nullptr (destroyed, or another engine's).
    Object* Find(ObjectId id) const {
        const ObjectSlot* slot = id.slot;
        return slot && slot->stamp == id.generation && slot->owner == this ? slot->object : nullptr;
    }
    // Number of live objects (for leak checks in tests and status lines).
    std::size_t LiveCount() const { return mLive; }

    // The live object with this id in whichever engine holds it; nullptr once it or its engine is gone.
    static Object* Resolve(ObjectId id) {
        const ObjectSlot* slot = id.slot;
        return slot && slot->stamp == id.generation ? slot->object : nullptr;
    }
    // Unregisters `id` from its own table, if it is still a live object there.
    static void Release(ObjectId id);

private:
    struct Block;

    std::vector<Block*> mBlocks;
    std::vector<ObjectSlot*> mFree;
    std::size_t mLive = 0;
    int mNextInstanceId = 1;

    // Blocks of gone tables, cleared, for the next table that needs one.
    static Block* sSpareBlocks;
    static std::uint64_t sNextStamp;
};

} // namespace Quendra
