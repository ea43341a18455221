#pragma once
#include <functional>
#include <string>
#include <string_view>
#include "platform/engine/log_type.h"

namespace Quendra {

// The unfiltered engine log, secrets masked (LogRedaction) before any sink. Lines go to standard output/error, or to the sink when one is set (tests and
// the game's own logger capture them). Callable from any thread; the sink is called under a lock.
class Debug {
public:
    using Sink = std::function<void(LogType type, std::string_view message)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Replaces the sink; an empty function restores the console. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

} // namespace Quendra
