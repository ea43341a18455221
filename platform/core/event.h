#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quendra {

// Identifies one subscription of an Event; returned by Add and accepted by Remove. 0 is "none".
using EventToken = std::uint64_t;

// One subscription that ends when this handle goes (or on Disconnect). Move-only; outliving the event
// is fine. What Event::Add returns for a handler given without an owner.
class [[nodiscard]] EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(std::function<void()> disconnect) : mDisconnect(std::move(disconnect)) {}
    EventConnection(EventConnection&& other) noexcept : mDisconnect(std::exchange(other.mDisconnect, {})) {}
    EventConnection& operator=(EventConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            mDisconnect = std::exchange(other.mDisconnect, {});
        }
        return *this;
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection() { Disconnect(); }

    void Disconnect() {
        if (auto disconnect = std::exchange(mDisconnect, {})) disconnect();
    }
    explicit operator bool() const { return static_cast<bool>(mDisconnect); }

private:
    std::function<void()> mDisconnect;
};

// Owns subscriptions for an object that is not an engine object: every one made through it ends when the
// scope goes or is reset. Keep it as the owner's member; an event that went first is no concern.
class EventScope {
public:
    EventScope() = default;
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    ~EventScope() { Reset(); }

    void Hold(EventConnection connection) {
        if (connection) mConnections.push_back(std::move(connection));
    }
    EventScope& operator+=(EventConnection connection) {
        Hold(std::move(connection));
        return *this;
    }
    // Ends every subscription held so far.
    void Reset() {
        std::vector<EventConnection> ending = std::move(mConnections);
        mConnections.clear();
    }
    std::size_t Count() const { return mConnections.size(); }

private:
    std::vector<EventConnection> mConnections;
};

// An engine object owns a subscription through EventOwnerProbe(const T*), found by argument-dependent
// lookup (the engine declares it for its objects): it answers whether the object still lives.
template <class T>
concept EventOwner = requires(const T* owner) {
    { EventOwnerProbe(owner) } -> std::convertible_to<std::function<bool()>>;
};

// A callable an Event<Args...> can call.
template <class F, class... Args>
concept EventHandlerOf = std::is_invocable_v<F&, Args...>;

// A multicast event: handlers are called in the order they were added. Safe to change while raised:
// a handler removed during a raise (itself or another) is not called again in that raise, and one added
// during a raise is first called on the next raise. The event may even be destroyed by one of its
// handlers; the raise then stops. Main thread only, like the rest of the engine.
//
// Every handler has an owner, so it cannot outlive what it calls into:
//   Add(this, &T::Method)     member function; ends with `this` when T is an engine object, and by
//                             Remove/RemoveAllOf(this)
//   Add(this, [this] {...})   engine object as owner: ends when it is destroyed (or RemoveAllOf(this))
//   Add(mScope, [this] {...}) an EventScope member of a plain object: ends with the scope
//   Add([&] {...})            returns an EventConnection that ends the subscription when it goes;
//                             discarding it is a compile error (nodiscard under -Werror)
//   AddStatic(+[] {...})      a plain function, which has nothing to outlive
template <class... Args>
class Event {
public:
    Event() : mState(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { mState->alive = false; }

    // Adds a handler for as long as the returned connection is kept.
    [[nodiscard]] EventConnection Add(std::function<void(Args...)> handler) {
        const EventToken token = Append(std::move(handler), nullptr, MethodKey{}, {});
        if (token == 0) return {};
        return EventConnection([weak = std::weak_ptr<State>(mState), token] {
            if (std::shared_ptr<State> state = weak.lock(); state && state->alive)
                RemoveWhere(*state, TokenIs(token), true);
        });
    }

    // Adds a handler owned by `scope`: it ends when the scope goes or is reset.
    template <EventHandlerOf<Args...> F>
    void Add(EventScope& scope, F handler) {
        scope.Hold(Add(std::function<void(Args...)>(std::move(handler))));
    }

    // Adds a handler owned by an engine object: it is not called once the object is destroyed, and
    // RemoveAllOf(owner) removes it. The token removes it earlier.
    template <EventOwner O, EventHandlerOf<Args...> F>
    EventToken Add(O* owner, F handler) {
        if (!owner) return 0;
        return Append(std::function<void(Args...)>(std::move(handler)), owner, MethodKey{}, EventOwnerProbe(owner));
    }

    // Adds a function that captures nothing, so nothing it uses can go before it.
    EventToken AddStatic(void (*handler)(Args...)) {
        return Append(std::function<void(Args...)>(handler), nullptr, MethodKey{}, {});
    }

    // Adds a member function of an object; removable by the same (object, method) pair, as the shell's
    // panels subscribe on show and unsubscribe on hide without keeping a token. An engine object's
    // subscription also ends when it is destroyed.
    template <class T>
    EventToken Add(T* target, void (T::*method)(Args...)) {
        std::function<bool()> alive;
        if constexpr (EventOwner<T>) alive = EventOwnerProbe(target);
        return Append([target, method](Args... args) { (target->*method)(args...); }, target, KeyOf(method),
                      std::move(alive));
    }

    // Removes the subscription with this token; false when there is none.
    bool Remove(EventToken token) { return RemoveWhere(*mState, TokenIs(token), true); }

    // Removes the first subscription of this (object, method) pair; false when there is none.
    template <class T>
    bool Remove(T* target, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        return RemoveWhere(
            *mState, [&](const Entry& e) { return e.target == target && e.method == key; }, true);
    }

    // Removes every subscription made with this object as target (on its destruction, say).
    void RemoveAllOf(const void* target) {
        RemoveWhere(
            *mState, [target](const Entry& e) { return e.target == target; }, false);
    }

    // Removes every subscription (one-shot events clear themselves after firing).
    void Clear() {
        RemoveWhere(
            *mState, [](const Entry&) { return true; }, false);
    }

    bool Empty() const { return Count() == 0; }

    // Number of live subscriptions.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const Entry& e : mState->entries) n += e.removed || !e.Alive() ? 0 : 1;
        return n;
    }

    // Calls every handler present when the raise began and not removed since, in order.
    void Invoke(Args... args) const {
        std::shared_ptr<State> state = mState; // survives the event being destroyed by a handler
        const std::size_t count = state->entries.size();
        ++state->raising;
        for (std::size_t i = 0; i < count && state->alive; ++i) {
            Entry& entry = state->entries[i];
            if (entry.removed) continue;
            if (!entry.Alive()) {
                // Its owner is gone: drop it instead of calling into freed memory.
                entry.removed = true;
                state->needsCompaction = true;
                continue;
            }
            // Copy the callable: a handler may add subscriptions and reallocate the list under us.
            std::function<void(Args...)> fn = entry.fn;
            fn(args...);
        }
        if (--state->raising == 0 && state->needsCompaction) Compact(*state);
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    using MethodKey = std::vector<unsigned char>;

    struct Entry {
        EventToken token = 0;
        std::function<void(Args...)> fn;
        const void* target = nullptr;
        MethodKey method;
        std::function<bool()> alive; // empty: lives as long as the subscription
        bool removed = false;

        bool Alive() const { return !alive || alive(); }
    };

    struct State {
        std::vector<Entry> entries;
        EventToken nextToken = 1;
        int raising = 0;
        bool needsCompaction = false;
        bool alive = true;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        MethodKey key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    static auto TokenIs(EventToken token) {
        return [token](const Entry& e) { return e.token == token; };
    }

    EventToken Append(std::function<void(Args...)> fn, const void* target, MethodKey method,
                      std::function<bool()> alive) {
        if (!fn) return 0;
        // Subscriptions of owners that went meanwhile are dropped here, so a rarely raised event does not
        // collect them.
        if (mState->raising == 0)
            std::erase_if(mState->entries, [](const Entry& e) { return e.removed || !e.Alive(); });
        const EventToken token = mState->nextToken++;
        mState->entries.push_back(Entry{token, std::move(fn), target, std::move(method), std::move(alive), false});
        return token;
    }

    template <class Pred>
    static bool RemoveWhere(State& state, Pred pred, bool firstOnly) {
        bool any = false;
        for (Entry& e : state.entries) {
            if (e.removed || !pred(e)) continue;
            e.removed = true;
            any = true;
            if (firstOnly) break;
        }
        if (!any) return false;
        if (state.raising > 0) state.needsCompaction = true;
        else Compact(state);
        return true;
    }

    static void Compact(State& state) {
        std::erase_if(state.entries, [](const Entry& e) { return e.removed; });
        state.needsCompaction = false;
    }

    std::shared_ptr<State> mState;
};

} // namespace Quendra
