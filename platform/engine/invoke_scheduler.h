#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "platform/engine/object_id.h"

namespace Quendra {

class Behaviour;

// Timed calls by name for one engine, per behaviour instance: once after a delay or repeating with a
// period, on scaled time. Due calls run once per frame each, earliest first; a repeating call that fell
// behind catches up one call per frame. Cancelling a name cancels every schedule of it.
class InvokeScheduler {
public:
    // `call` empty: looked up by name on the behaviour when due.
    void Schedule(Behaviour& owner, const std::string& name, double due, double period, std::function<void()> call);
    void Cancel(const Behaviour& owner, const std::string* name);
    bool IsScheduled(const Behaviour& owner, const std::string* name) const;
    // Runs the calls due at `now`.
    void Run(double now);
    // Drops every call; from inside a call the list is only marked, and shrinks when the run ends.
    void Clear();
    std::size_t Count() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        ObjectId owner;
        std::string name;
        double due = 0.0;
        double period = 0.0;
        std::function<void()> call;
        bool dead = false;
    };

    std::vector<Entry> mEntries;
    std::uint64_t mNextId = 1;
    int mRunning = 0;
};

} // namespace Quendra
