#pragma once
#include <unordered_map>
#include "platform/engine/object_id.h"
#include "platform/engine/object_registry.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Object;

// Original-to-copy map of one Instantiate: lets a cloned component point its references at the copied
// tree instead of the original (references outside the tree stay as they are).
class ObjectRemap {
public:
    void Add(ObjectId original, Object* copy) { mMap[Key(original)] = copy; }

    // The copy of `original`, or `original` itself when it lies outside the copied tree.
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = mMap.find(Key(original->Id()));
        return it == mMap.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (T* target = ref.Get()) ref = Ref<T>(Map(target));
    }
    template <class T>
    void Remap(T*& pointer) const {
        pointer = Map(pointer);
    }

private:
    // Stamps are unique for the run, so the stamp alone names the object.
    static std::uint64_t Key(ObjectId id) { return id.generation; }
    std::unordered_map<std::uint64_t, Object*> mMap;
};

} // namespace Quendra
