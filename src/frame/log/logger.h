#pragma once
#include "frame/log/log_level.h"

#include <atomic>
#include <exception>
#include <string>
#include <string_view>

namespace Quendra {

// The one log of the game. Lines are filtered by Enabled and MaxLogLevel, then written to the console
// at once on the caller's thread, or queued for the writer thread once EnableThread has run. Every line
// passes LogRedaction first, so tokens, passwords and keys never reach the console. Callable from any thread.
class Logger {
public:
    using LogLevel = Constants::LogLevel;
    // How a line is written.
    enum class LogType : int { Normal = 0, Warning = 1, Error = 2, Exception = 3 };

    static constexpr int InitialListCapacity = 1000;
    // Pause of the writer thread between cycles, in milliseconds.
    static constexpr int ThreadDelay = 500;

    static void Log(std::string_view text, LogLevel level = LogLevel::Always);
    static void LogWarning(std::string_view text, LogLevel level = LogLevel::Always);
    static void LogError(std::string_view text, LogLevel level = LogLevel::Always);
    // "EXCEPTION: " + what() + "\nStackTrace:\n" + the stack at the point of the call (the handler).
    static void LogException(const std::exception& exception, LogLevel level = LogLevel::Always);
    // The same with the exception's text and stack trace given by the caller.
    static void LogException(std::string_view exceptionText, std::string_view stackTrace,
                             LogLevel level = LogLevel::Always);
    static void CommonLog(std::string_view text, LogLevel level, LogType type);

    // Called once at start-up; the game passes false and keeps every write on the caller's thread.
    static void InitLoggingSystem(bool threaded);
    // Starts the writer thread (once); from then on lines are queued and written every ThreadDelay ms.
    static void EnableThread();
    // Stops the writer thread after it has written what is queued; lines are written at once again.
    static void DisableThread();

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static bool FileLoggerEnabled();
    static void SetFileLoggerEnabled(bool enabled);
    // Lines above this level are dropped; starts at DefaultMaxLogLevel of the build.
    static std::atomic<LogLevel> MaxLogLevel;
    // Always in a release build, Debug_1 in a debug build.
    static constexpr LogLevel DefaultMaxLogLevel(bool debugBuild) {
        return debugBuild ? LogLevel::Debug_1 : LogLevel::Always;
    }
    // The calling thread's stack, one frame a line.
    static std::string CurrentStackTrace();

private:
    static void WriteLog(std::string_view text, LogType type);
};

} // namespace Quendra
