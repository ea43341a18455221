#include "platform/engine/debug.h"
#include <cstdio>
#include <mutex>

namespace Quendra {

namespace {
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}
Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}
} // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::Write(LogType type, std::string_view message) {
    std::lock_guard<std::mutex> lock(LogMutex());
    if (CurrentSink()) {
        CurrentSink()(type, message);
        return;
    }
    std::FILE* out = type == LogType::Log ? stdout : stderr;
    std::fprintf(out, "%.*s\n", static_cast<int>(message.size()), message.data());
}

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(LogMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

} // namespace Quendra
