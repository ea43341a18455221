#pragma once
#include <cstdint>

namespace Quendra {

// Handle to a running routine, returned by Behaviour::StartCoroutine. Ids are never reused, so a handle
// to a finished routine stays harmless. Copyable.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : mId(id) {}

    std::uint64_t Id() const { return mId; }
    bool IsValid() const { return mId != 0; }
    // Whether the routine is still running (not finished, stopped, or ended with its object).
    bool IsRunning() const;
    bool operator==(const Coroutine&) const = default;

private:
    std::uint64_t mId = 0;
};

} // namespace Quendra
