#pragma once
#include <map>
#include <mutex>

namespace Quendra {

// Where the game finds its app-wide services by type: the HTTP client, the stored-settings store, the
// advert network, the shared random generator and the game's own Instance services. The application
// provides the real ones at start-up and tests provide their own; each type's static facade falls back
// to its null object (an in-memory store, a "not available" network, ...) when none is provided, so no
// service is made up on a guess. The locator never owns a service: withdraw it before it goes.
// Provide, Withdraw and Find may be called from any thread.
class ServiceLocator {
public:
    template <class T>
    static void Provide(T* service) {
        std::lock_guard<std::mutex> lock(Mutex());
        if (service) Slots()[&Key<T>] = service;
        else Slots().erase(&Key<T>);
    }
    // Withdraws `service` if it is the one provided (a later one may have replaced it).
    template <class T>
    static void Withdraw(const T* service) {
        std::lock_guard<std::mutex> lock(Mutex());
        auto it = Slots().find(&Key<T>);
        if (it != Slots().end() && it->second == service) Slots().erase(it);
    }
    // The provided service, or nullptr.
    template <class T>
    static T* Find() {
        std::lock_guard<std::mutex> lock(Mutex());
        auto it = Slots().find(&Key<T>);
        return it == Slots().end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    // One address per type, the key of its slot.
    template <class T>
    static inline const char Key = 0;
    static std::map<const void*, void*>& Slots();
    static std::mutex& Mutex();
};

// Provides a service for the life of the scope, then withdraws it.
template <class T>
class ProvidedService {
public:
    explicit ProvidedService(T& service) : mService(&service) { ServiceLocator::Provide(mService); }
    ~ProvidedService() { ServiceLocator::Withdraw(mService); }
    ProvidedService(const ProvidedService&) = delete;
    ProvidedService& operator=(const ProvidedService&) = delete;

private:
    T* mService;
};

} // namespace Quendra
