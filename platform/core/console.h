#pragma once
#include <functional>
#include <string_view>

namespace Quendra {

// The process console: every diagnostic line of the platform and the game ends here, secrets masked first
// (LogRedaction), whatever the sink.
// Callable from any thread; the sink is called under a lock, one line at a time.
struct Console {
    // How a line is shown.
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);
    // Replaces where lines go (tests capture them); an empty sink restores standard error. Returns the old sink.
    static Sink SetSink(Sink sink);
};

} // namespace Quendra
