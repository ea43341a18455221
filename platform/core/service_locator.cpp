#include "platform/core/service_locator.h"

namespace Quendra {

// Leaked: services may be looked up by statics that go at exit.
std::map<const void*, void*>& ServiceLocator::Slots() {
    static auto* slots = new std::map<const void*, void*>;
    return *slots;
}

std::mutex& ServiceLocator::Mutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

} // namespace Quendra
