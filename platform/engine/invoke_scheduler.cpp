/*
 * Keeps timed calls as entries and, on each Run, collects the due ones, sorts them and invokes
 * them. Callbacks may schedule, cancel or clear while this goes on, so entries are then only
 * marked dead and the outermost Run erases them at its end. Owners are held by id and resolved
 * again before use, which drops the entries of a destroyed behaviour.
 */
#include "platform/engine/invoke_scheduler.h"
#include <algorithm>
#include "platform/engine/behaviour.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/object_registry.h"

namespace Quendra {

void InvokeScheduler::Schedule(Behaviour& owner, const std::string& name, double due, double period,
                               std::function<void()> call) {
    mEntries.push_back(Entry{mNextId++, owner.Id(), name, due, period, std::move(call), false});
}

void InvokeScheduler::Cancel(const Behaviour& owner, const std::string* name) {
    for (Entry& e : mEntries)
        if (e.owner == owner.Id() && (!name || e.name == *name)) e.dead = true;
    if (mRunning == 0) std::erase_if(mEntries, [](const Entry& e) { return e.dead; });
}

void InvokeScheduler::Clear() {
    for (Entry& e : mEntries) e.dead = true;
    if (mRunning == 0) mEntries.clear();
}

bool InvokeScheduler::IsScheduled(const Behaviour& owner, const std::string* name) const {
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [&](const Entry& e) { return !e.dead && e.owner == owner.Id() && (!name || e.name == *name); });
}

std::size_t InvokeScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(mEntries.begin(), mEntries.end(), [](const Entry& e) { return !e.dead; }));
}

void InvokeScheduler::Run(double now) {
    ++mRunning;
    // Indices are collected before any call is made, so one scheduled by a callback waits for the
    // next Run even if already due.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        Entry& e = mEntries[i];
        if (e.dead) continue;
        auto* owner = static_cast<Behaviour*>(ObjectRegistry::Resolve(e.owner));
        if (!owner) {
            e.dead = true;
            continue;
        }
        if (e.due <= now) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        const Entry &x = mEntries[a], &y = mEntries[b];
        // Ids grow with each Schedule, so equal due times run in scheduling order.
        return x.due != y.due ? x.due < y.due : x.id < y.id;
    });
    for (std::size_t index : due) {
        Entry& e = mEntries[index];
        auto* owner = static_cast<Behaviour*>(ObjectRegistry::Resolve(e.owner));
        // An earlier call in this run may have cancelled this entry or destroyed its owner.
        if (e.dead || !owner) continue;
        if (owner->IsBeingDestroyed()) continue;
        // Copied, since the call may grow the vector and move the entry while it runs.
        std::function<void()> call = e.call;
        const std::string name = e.name;
        // Steps from the old due time, not from `now`: with due 1.0, period 0.5 and now 2.2 it
        // runs once and is next due at 1.5.
        if (e.period > 0.0) e.due += e.period;
        else e.dead = true;
        if (!call) {
            auto it = owner->mInvokables.find(name);
            if (it == owner->mInvokables.end()) {
                Debug::LogError("Timed call '" + name + "' on '" + owner->Name() +
                                "': no method registered under that name");
                mEntries[index].dead = true;
                continue;
            }
            call = it->second;
        }
        // The call may schedule more (the vector may grow), so `e` is not used past this point.
        GuardedCall(name, owner->Name(), call);
    }
    if (--mRunning == 0) std::erase_if(mEntries, [](const Entry& e) { return e.dead; });
}

} // namespace Quendra
