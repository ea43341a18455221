#include "platform/engine/debug.h"

#include "platform/core/log_redaction.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace Quendra {

namespace {
// Never destroyed: background threads (the HTTP client's network thread) may log during process exit.
std::mutex& LogMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
Debug::Sink& CurrentSink() {
    static auto* sink = new Debug::Sink;
    return *sink;
}
} // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::Write(LogType type, std::string_view message) {
    // Unfiltered, but never unredacted: engine lines carry addresses and replies too.
    const std::string safe = LogRedaction::Redact(message);
    std::lock_guard<std::mutex> lock(LogMutex());
    if (CurrentSink()) {
        CurrentSink()(type, safe);
        return;
    }
    std::FILE* out = type == LogType::Log ? stdout : stderr;
    std::fprintf(out, "%.*s\n", static_cast<int>(safe.size()), safe.data());
}

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(LogMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

} // namespace Quendra
