/*
 * Forwards engine log lines to the console: the three named helpers fix a LogType and go through
 * Write, where a type that is neither Log nor Warning is written at Error level.
 */
#include "platform/engine/debug.h"

#include "platform/core/console.h"

namespace Quendra {

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::Write(LogType type, std::string_view message) {
    Console::Write(type == LogType::Log       ? Console::Level::Info
                   : type == LogType::Warning ? Console::Level::Warning
                                              : Console::Level::Error,
                   message);
}

} // namespace Quendra
