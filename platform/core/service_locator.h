#pragma once
#include <concepts>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <tuple>
#include <vector>

namespace Quendra {

// Constructor tag of a service's null object: a real instance that does nothing (no thread, no file, no
// account) and answers "not available" where its interface has a way to say so.
struct NullService {};

// Where the game finds its app-wide services by type: the HTTP client, the stored-settings store, the
// platform services, the shared random generator and the game's own Instance services. The application's
// context provides the real ones at start-up and tests provide theirs; a type's Shared() (or Instance())
// with none provided logs once and answers with its null object. The locator never owns a provided
// service: withdraw it before it goes. A later Provide shadows an earlier one until it is withdrawn.
// Provide, Withdraw, Find and Get may be called from any thread.
class ServiceLocator {
public:
    template <class T>
    static void Provide(T* service) {
        if (!service) return;
        std::lock_guard<std::mutex> lock(Mutex());
        Slots()[&Key<T>].push_back(service);
    }
    // Withdraws `service`; the one provided before it, if still there, answers again.
    template <class T>
    static void Withdraw(const T* service) {
        std::lock_guard<std::mutex> lock(Mutex());
        auto it = Slots().find(&Key<T>);
        if (it == Slots().end()) return;
        std::erase(it->second, static_cast<const void*>(service));
        if (it->second.empty()) Slots().erase(it);
    }
    // The provided service, or nullptr.
    template <class T>
    static T* Find() {
        std::lock_guard<std::mutex> lock(Mutex());
        auto it = Slots().find(&Key<T>);
        return it == Slots().end() ? nullptr : static_cast<T*>(const_cast<void*>(it->second.back()));
    }
    // The provided service, else T's null object (logged once per type as `name`).
    template <class T>
    static T& Get(std::string_view name) {
        if (T* provided = Find<T>()) return *provided;
        return *static_cast<T*>(NullOf(&Key<T>, name, [] { return MakeNull<T>(); }));
    }
    // Whether T's null object has been handed out (a caller reached T with none provided).
    template <class T>
    static bool NullUsed() {
        std::lock_guard<std::mutex> lock(Mutex());
        return Nulls().count(&Key<T>) > 0;
    }

private:
    struct NullSlot {
        std::shared_ptr<void> object;
    };
    template <class T>
    static std::shared_ptr<void> MakeNull() {
        if constexpr (std::constructible_from<T, NullService>) return std::make_shared<T>(NullService{});
        else return std::make_shared<T>();
    }
    // One address per type, the key of its slot.
    template <class T>
    static inline const char Key = 0;
    static void* NullOf(const void* key, std::string_view name, std::shared_ptr<void> (*make)());
    static std::map<const void*, std::vector<const void*>>& Slots();
    static std::map<const void*, NullSlot>& Nulls();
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

// Provides every service of a tuple for the life of the scope.
template <class... T>
struct ProvidedAll {
    explicit ProvidedAll(std::tuple<T...>& services) : provided(std::get<T>(services)...) {}
    std::tuple<ProvidedService<T>...> provided;
};

} // namespace Quendra
