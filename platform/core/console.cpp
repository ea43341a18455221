#include "platform/core/console.h"

#include "platform/core/log_redaction.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace Quendra {
namespace {
// Never destroyed: threads that log during process exit must still find them.
std::mutex& ConsoleLock() {
    static auto* lock = new std::mutex;
    return *lock;
}
Console::Sink& CurrentSink() {
    static auto* sink = new Console::Sink;
    return *sink;
}
} // namespace

void Console::Write(Level level, std::string_view line) {
    // Redacted before any sink sees it, outside the lock.
    const std::string safe = LogRedaction::Redact(line);
    std::lock_guard guard(ConsoleLock());
    if (Sink& sink = CurrentSink()) {
        sink(level, safe);
        return;
    }
    static constexpr const char* kPrefix[] = {"", "[warning] ", "[error] "};
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(safe.size()), safe.data());
}

Console::Sink Console::SetSink(Sink sink) {
    std::lock_guard guard(ConsoleLock());
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

} // namespace Quendra
