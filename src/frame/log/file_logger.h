#pragma once
#include <atomic>

namespace Quendra {

// The switch of file logging. No log file is ever written; the flag is kept for callers that read it.
struct FileLogger {
    static inline std::atomic<bool> Enabled{true};
};

} // namespace Quendra
