/*
 * Runs coroutines for behaviours in three kinds of pass that share one entry list and resume the
 * entries whose wait is over. Start makes an entry and runs the body at once to its first wait,
 * where OnSuspend records what it waits for. A later pass calls Resume, and once the body is done
 * or stopped, Finish destroys the frame. Finished entries stay in mEntries, marked dead, until
 * Compact or Clear removes them outside a pass, so indexes and references hold while bodies start
 * and stop other routines.
 */
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/object_registry.h"

namespace Quendra {

namespace {
// Frame deltas summed in doubles land a hair short of round deadlines.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.IsValid()) {
        Debug::LogError("StartCoroutine on '" + owner.Name() + "': the routine is empty");
        return {};
    }
    const GameObject* go = owner.GetGameObject();
    if (!go || !go->ActiveInHierarchy() || go->IsBeingDestroyed() || owner.IsBeingDestroyed()) {
        Debug::LogError("StartCoroutine: '" + owner.Name() +
                        "' is inactive or being destroyed; the routine does not run");
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = mNextId++;
    entry->handle = routine.Release();
    entry->owner = owner.Id();
    entry->ownerRaw = &owner;
    entry->handle.promise().id = entry->id;
    entry->handle.promise().scheduler = this;
    // Must be set before Resume below, because OnSuspend finds the entry through the promise at
    // the first wait. Entries sit behind unique_ptr, so this pointer and the one in mById stay
    // valid when mEntries grows.
    entry->handle.promise().entry = entry.get();
    Entry* raw = entry.get();
    mEntries.push_back(std::move(entry));
    mById[raw->id] = raw;
    ++owner.mRoutineCount;
    // The body may run to its end inside this call. Reading raw afterwards still works, since
    // Finish only marks the entry dead; IsRunning is then false for the returned id.
    Resume(*raw);
    return Coroutine(raw->id);
}

Coroutine RoutineScheduler::StartNested(std::uint64_t parentId, Routine nested) {
    Entry* parent = Find(parentId);
    auto* owner = parent ? static_cast<Behaviour*>(ObjectRegistry::Resolve(parent->owner)) : nullptr;
    if (!owner) return {};
    return Start(*owner, std::move(nested));
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    auto it = mById.find(id);
    return it == mById.end() ? nullptr : it->second;
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const { return Find(id) != nullptr; }

void RoutineScheduler::Stop(std::uint64_t id) {
    Entry* entry = Find(id);
    if (!entry) return;
    if (entry->running) entry->stopRequested = true;
    else Finish(*entry, false);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    const ObjectId id = owner.Id();
    // Goes by index because destroying a frame runs the destructors of its locals, and those may
    // add entries to the vector.
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        Entry& entry = *mEntries[i];
        if (!entry.dead && entry.owner == id) Stop(entry.id);
    }
}

void RoutineScheduler::OnSuspend(Routine::promise_type& routine, Wait wait) {
    auto* entry = static_cast<Entry*>(routine.entry);
    if (!entry || entry->dead) return;
    const Engine::Clock& clock = mEngine.GetClock();
    // Frame-pass waits other than Routine need a later frame than this stamp, so even a wait of 0
    // seconds lasts until the next frame.
    entry->frameStamp = clock.frameCount;
    switch (wait.GetKind()) {
    // With 10 steps done, a wait of 3 gives target 13. The pass counts its step before comparing,
    // so the routine resumes in the third pass from here.
    case Wait::Kind::FixedSteps: entry->fixedTarget = mFixedStepsDone + static_cast<std::uint64_t>(wait.Steps()); break;
    // The pass raises its counter before comparing: a stamp of 5 is due in pass 6, while a routine
    // suspending again during pass 6 is stamped 6 and waits for pass 7.
    case Wait::Kind::EndOfFrame: entry->endOfFrameStamp = mEndOfFramePasses; break;
    case Wait::Kind::Seconds: entry->deadline = clock.time + wait.Duration(); break;
    case Wait::Kind::RealSeconds: entry->deadline = clock.realtime + wait.Duration(); break;
    default: break;
    }
    entry->wait = std::move(wait);
}

void RoutineScheduler::Resume(Entry& entry) {
    // Cleared before the resume and not after it, because OnSuspend stores the next wait while
    // resume() runs.
    entry.wait.reset();
    entry.running = true;
    ++mPassDepth;
    entry.handle.resume();
    --mPassDepth;
    entry.running = false;
    // Done is tested first, so a routine that was asked to stop but reached its end counts as
    // completed and wakes its waiters.
    if (entry.handle.done()) Finish(entry, true);
    else if (entry.stopRequested) Finish(entry, false);
}

void RoutineScheduler::Finish(Entry& entry, bool completed) {
    if (entry.dead) return;
    // Set before anything else, so a Stop or Clear reached from the frame's destructors finds the
    // entry dead or absent and does not destroy it twice.
    entry.dead = true;
    mById.erase(entry.id);
    // Looked up by id, not through ownerRaw, since the owner may be gone before its routines are.
    if (auto* owner = static_cast<Behaviour*>(ObjectRegistry::Resolve(entry.owner))) --owner->mRoutineCount;
    Routine::Handle handle = entry.handle;
    entry.handle = nullptr;
    ++mPassDepth;
    if (handle) handle.destroy();
    // A routine waiting on this one (a nested call) goes on at once.
    if (completed) {
        // A stopped routine wakes nobody here. Its waiters go on in a frame pass, where IsReady no
        // longer finds the id in mById.
        for (std::size_t i = 0; i < mEntries.size(); ++i) {
            Entry& waiter = *mEntries[i];
            if (waiter.dead || waiter.running || !waiter.wait || waiter.wait->GetKind() != Wait::Kind::Routine)
                continue;
            if (waiter.wait->Target().Id() == entry.id) Resume(waiter);
        }
    }
    --mPassDepth;
}

bool RoutineScheduler::IsReady(Entry& entry) {
    const Engine::Clock& clock = mEngine.GetClock();
    const bool laterFrame = entry.frameStamp < clock.frameCount;
    const Wait& wait = *entry.wait;
    switch (wait.GetKind()) {
    case Wait::Kind::NextFrame: return laterFrame;
    // With a deadline of 1.0, a clock at 0.9999999 already counts as due, which saves a whole
    // frame of delay.
    case Wait::Kind::Seconds: return laterFrame && clock.time + kTimeEpsilon >= entry.deadline;
    case Wait::Kind::RealSeconds: return laterFrame && clock.realtime + kTimeEpsilon >= entry.deadline;
    case Wait::Kind::Until: {
        if (!laterFrame) return false;
        bool ready = false;
        // Starts true and is cleared only after the condition has returned. If it does not return
        // normally, the entry is flagged and reported ready, so RunFramePass stops the routine
        // instead of asking again each frame.
        bool failed = true;
        GuardedCall("routine wait condition", entry.ownerRaw ? entry.ownerRaw->Name() : "", [&] {
            ready = wait.Condition()();
            failed = false;
        });
        if (failed) entry.stopRequested = true;
        return ready || failed;
    }
    case Wait::Kind::Operation: return laterFrame && (!wait.Operation() || wait.Operation()->IsDone());
    case Wait::Kind::Routine: return !IsRunning(wait.Target().Id());
    default: return false;
    }
}

template <class Decide>
void RoutineScheduler::RunPass(Decide&& decide) {
    // Routines started during the pass lie past `count`; they already ran up to their first wait.
    ++mPassDepth;
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives a push_back during Resume, as only the vector's pointers move.
        // The raised pass depth keeps Compact from freeing the entry.
        Entry& entry = *mEntries[i];
        if (entry.dead || entry.running || !entry.wait) continue;
        switch (decide(entry)) {
        case Outcome::Wait: break;
        case Outcome::Resume: Resume(entry); break;
        case Outcome::Stop: Finish(entry, false); break;
        }
    }
    --mPassDepth;
}

void RoutineScheduler::RunFramePass() {
    RunPass([this](Entry& entry) {
        // Checked before IsReady so that a wait condition is not called for an owner that no
        // longer exists.
        if (!ObjectRegistry::Resolve(entry.owner)) return Outcome::Stop;
        if (!IsReady(entry)) return Outcome::Wait;
        return entry.stopRequested ? Outcome::Stop : Outcome::Resume;
    });
}

void RoutineScheduler::RunFixedStepPass() {
    ++mFixedStepsDone;
    RunPass([this](const Entry& entry) {
        const bool due = entry.wait->GetKind() == Wait::Kind::FixedSteps && entry.fixedTarget <= mFixedStepsDone;
        return due ? Outcome::Resume : Outcome::Wait;
    });
}

void RoutineScheduler::RunEndOfFramePass() {
    ++mEndOfFramePasses;
    RunPass([this](const Entry& entry) {
        const bool due = entry.wait->GetKind() == Wait::Kind::EndOfFrame && entry.endOfFrameStamp < mEndOfFramePasses;
        return due ? Outcome::Resume : Outcome::Wait;
    });
}

void RoutineScheduler::Compact() {
    if (mPassDepth > 0) return;
    std::erase_if(mEntries, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

void RoutineScheduler::Clear() {
    // From inside a routine (a shutdown in its body) the frames on the stack go when they suspend, and the
    // entries stay until the pass returns so the loops over them stay valid.
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        Entry& entry = *mEntries[i];
        if (entry.running) entry.stopRequested = true;
        else Finish(entry, false);
    }
    if (mPassDepth > 0) return;
    mEntries.clear();
    mById.clear();
}

} // namespace Quendra
