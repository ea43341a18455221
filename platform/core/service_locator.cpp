#include "platform/core/service_locator.h"

#include <string>
#include "platform/core/console.h"

namespace Quendra {

// Leaked, with the null objects: services may be looked up by statics and threads that go at exit.
std::map<const void*, std::vector<const void*>>& ServiceLocator::Slots() {
    static auto* slots = new std::map<const void*, std::vector<const void*>>;
    return *slots;
}

std::map<const void*, ServiceLocator::NullSlot>& ServiceLocator::Nulls() {
    static auto* nulls = new std::map<const void*, NullSlot>;
    return *nulls;
}

std::mutex& ServiceLocator::Mutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

void* ServiceLocator::NullOf(const void* key, std::string_view name, std::shared_ptr<void> (*make)()) {
    {
        std::lock_guard<std::mutex> lock(Mutex());
        if (auto it = Nulls().find(key); it != Nulls().end()) return it->second.object.get();
    }
    // Made outside the lock: a null object's constructor may itself reach a service.
    std::shared_ptr<void> made = make();
    void* object = nullptr;
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(Mutex());
        auto [it, inserted] = Nulls().try_emplace(key, NullSlot{std::move(made)});
        object = it->second.object.get();
        first = inserted;
    }
    if (first) Console::Error(std::string(name) + ": none is provided; its null object answers and does nothing");
    return object;
}

} // namespace Quendra
