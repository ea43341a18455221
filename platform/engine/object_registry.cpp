#include "platform/engine/object_registry.h"

namespace Quendra {

struct ObjectRegistry::Block {
    static constexpr std::size_t Size = 256;
    Block* next = nullptr;
    ObjectSlot slots[Size];
};

// A plain list, never freed: a static's Ref may still look at its slots at exit.
ObjectRegistry::Block* ObjectRegistry::sSpareBlocks = nullptr;
// 64 bits: at a million objects a second the counter lasts half a million years.
std::uint64_t ObjectRegistry::sNextStamp = 1;

ObjectRegistry::~ObjectRegistry() {
    for (Block* block : mBlocks) {
        for (ObjectSlot& slot : block->slots) slot = ObjectSlot{};
        block->next = sSpareBlocks;
        sSpareBlocks = block;
    }
}

ObjectId ObjectRegistry::Register(Object* object) {
    if (mFree.empty()) {
        Block* block = sSpareBlocks;
        if (block) sSpareBlocks = block->next;
        else block = new Block;
        block->next = nullptr;
        mBlocks.push_back(block);
        // Lowest slot first.
        for (std::size_t i = Block::Size; i-- > 0;) mFree.push_back(&block->slots[i]);
    }
    ObjectSlot* slot = mFree.back();
    mFree.pop_back();
    *slot = ObjectSlot{object, sNextStamp++, this};
    ++mLive;
    return ObjectId{slot, slot->stamp};
}

void ObjectRegistry::Unregister(ObjectId id) {
    if (Find(id) == nullptr) return;
    // The slot is one of this table's, so writable.
    auto* slot = const_cast<ObjectSlot*>(id.slot);
    *slot = ObjectSlot{};
    mFree.push_back(slot);
    --mLive;
}

void ObjectRegistry::Release(ObjectId id) {
    if (Resolve(id) != nullptr) id.slot->owner->Unregister(id);
}

} // namespace Quendra
