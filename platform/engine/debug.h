#pragma once
#include <string_view>
#include "platform/engine/log_type.h"

namespace Quendra {

// The unfiltered engine log. Its lines go to the process console (Console), the one sink of every
// diagnostic line, which masks secrets (LogRedaction) before any sink sees them: tests and the game's
// developer overlay capture them there. Callable from any thread.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);
};

} // namespace Quendra
