#pragma once
#include <cstddef>
#include <type_traits>
#include "platform/engine/object_id.h"
#include "platform/engine/object_registry.h"

namespace Quendra {

// A generation-checked handle to an engine object (a GameObject or a component). It tests false once the
// object is destroyed, so it is the way to keep a reference across frames; raw pointers are for the
// current call only. It resolves through its object's own engine, whichever is current, and to nothing once
// that engine is gone. Copyable, cheap (a 16-byte id). Main thread.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T must be complete here; takes the object's current id.
    Ref(T* object) : mId(object ? IdOf(object) : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : mId(other.Id()) {}

    // The object, or nullptr once destroyed.
    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(mId)); }
    explicit operator bool() const { return ObjectRegistry::Resolve(mId) != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset() { mId = ObjectId{}; }
    ObjectId Id() const { return mId; }

    // Equal when both name the same object, or both are null or destroyed.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        const bool a = static_cast<bool>(*this), b = static_cast<bool>(other);
        return a == b && (!a || mId == other.Id());
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class U>
    static ObjectId IdOf(U* object) {
        return object->Id();
    }

    ObjectId mId;
};

// A Ref to a base type narrowed to a derived type; null when the object is not a D.
template <class D, class B>
Ref<D> RefCast(const Ref<B>& ref) {
    return Ref<D>(dynamic_cast<D*>(ref.Get()));
}

} // namespace Quendra
