#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Quendra {

// Identifies one subscription of an Event; returned by Add and accepted by Remove. 0 is "none".
using EventToken = std::uint64_t;

// A multicast event: handlers are called in the order they were added. Safe to change while raised:
// a handler removed during a raise (itself or another) is not called again in that raise, and one added
// during a raise is first called on the next raise. The event may even be destroyed by one of its
// handlers; the raise then stops. Main thread only, like the rest of the engine.
template <class... Args>
class Event {
public:
    Event() : mState(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { mState->alive = false; }

    // Adds a handler; keep the token to remove it.
    EventToken Add(std::function<void(Args...)> handler) {
        return Append(std::move(handler), nullptr, MethodKey{});
    }

    // Adds a member function of an object; removable by the same (object, method) pair, as the shell's
    // panels subscribe on show and unsubscribe on hide without keeping a token.
    template <class T>
    EventToken Add(T* target, void (T::*method)(Args...)) {
        return Append([target, method](Args... args) { (target->*method)(args...); }, target, KeyOf(method));
    }

    // Removes the subscription with this token; false when there is none.
    bool Remove(EventToken token) {
        return RemoveWhere([token](const Entry& e) { return e.token == token; }, true);
    }

    // Removes the first subscription of this (object, method) pair; false when there is none.
    template <class T>
    bool Remove(T* target, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        return RemoveWhere([&](const Entry& e) { return e.target == target && e.method == key; }, true);
    }

    // Removes every subscription made with this object as target (on its destruction, say).
    void RemoveAllOf(const void* target) {
        RemoveWhere([target](const Entry& e) { return e.target == target; }, false);
    }

    // Removes every subscription (one-shot events clear themselves after firing).
    void Clear() {
        RemoveWhere([](const Entry&) { return true; }, false);
    }

    bool Empty() const { return Count() == 0; }

    // Number of live subscriptions.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const Entry& e : mState->entries) n += e.removed ? 0 : 1;
        return n;
    }

    // Calls every handler present when the raise began and not removed since, in order.
    void Invoke(Args... args) const {
        std::shared_ptr<State> state = mState;  // survives the event being destroyed by a handler
        const std::size_t count = state->entries.size();
        ++state->raising;
        for (std::size_t i = 0; i < count && state->alive; ++i) {
            if (state->entries[i].removed) continue;
            // Copy the callable: a handler may add subscriptions and reallocate the list under us.
            std::function<void(Args...)> fn = state->entries[i].fn;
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
        bool removed = false;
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

    EventToken Append(std::function<void(Args...)> fn, const void* target, MethodKey method) {
        if (!fn) return 0;
        const EventToken token = mState->nextToken++;
        mState->entries.push_back(Entry{token, std::move(fn), target, std::move(method), false});
        return token;
    }

    template <class Pred>
    bool RemoveWhere(Pred pred, bool firstOnly) {
        State& state = *mState;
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
