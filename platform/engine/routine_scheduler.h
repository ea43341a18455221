#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>
#include "platform/engine/coroutine.h"
#include "platform/engine/object_id.h"
#include "platform/engine/routine.h"
#include "platform/engine/wait.h"

namespace Quendra {

class Behaviour;
class Engine;

// Runs the routines of one engine: owns every started coroutine frame and destroys it when the routine
// finishes or is stopped (never while it is executing: a stop from inside takes effect when it next
// suspends). Each frame pass resumes, in start order, the routines whose wait is over.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : mEngine(engine) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    Coroutine Start(Behaviour& owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Behaviour& owner);
    bool IsRunning(std::uint64_t id) const;
    std::size_t Count() const { return mById.size(); }
    // Whether a pass or a routine body is executing now (objects it may use must outlive it).
    bool InPass() const { return mPassDepth > 0; }

    // Called from a routine's Awaiter as it suspends.
    void OnSuspend(Routine::promise_type& routine, Wait wait);
    // Starts a nested routine on the owner of routine `parentId`.
    Coroutine StartNested(std::uint64_t parentId, Routine nested);

    // After a fixed step's contact callbacks.
    void RunFixedStepPass();
    // After Update.
    void RunFramePass();
    // After the render hook.
    void RunEndOfFramePass();
    // Drops finished entries; called when no pass is running.
    void Compact();
    // Destroys every frame (engine shutdown); frames that are executing go as soon as they suspend.
    void Clear();

private:
    struct Entry {
        std::uint64_t id = 0;
        Routine::Handle handle;
        ObjectId owner;
        Behaviour* ownerRaw = nullptr;
        std::optional<Wait> wait;
        int frameStamp = 0;
        std::uint64_t fixedTarget = 0;
        std::uint64_t endOfFrameStamp = 0;
        double deadline = 0.0;
        bool running = false;
        bool stopRequested = false;
        bool dead = false;
    };

    enum class Outcome { Wait, Resume, Stop };
    // Goes over the routines waiting at the start of the pass and does what `decide` says for each.
    template <class Decide>
    void RunPass(Decide&& decide);
    void Resume(Entry& entry);
    void Finish(Entry& entry, bool completed);
    bool IsReady(Entry& entry);
    Entry* Find(std::uint64_t id) const;

    Engine& mEngine;
    std::vector<std::unique_ptr<Entry>> mEntries;
    std::unordered_map<std::uint64_t, Entry*> mById;
    std::uint64_t mNextId = 1;
    std::uint64_t mFixedStepsDone = 0;
    std::uint64_t mEndOfFramePasses = 0;
    int mPassDepth = 0;
};

} // namespace Quendra
