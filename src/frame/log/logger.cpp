#include "frame/log/logger.h"

#include "frame/log/file_logger.h"
#include "platform/core/console.h"
#include "records/realtime/wire_failure.h"

#include <execinfo.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Quendra {
namespace {
#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// The queue the writer thread drains; both lists share indexes.
struct LogQueue {
    std::mutex mLogLock;
    std::vector<std::string> mLogList;
    std::vector<Logger::LogType> mLogTypeList;
    std::thread mLoggerThread;
    std::condition_variable mWake;
    bool mStop = false;
    std::atomic<bool> mThreadEnabled{false};

    // Joins the writer at process exit so it never outlives the queue it reads.
    ~LogQueue() { Stop(); }

    void Stop() {
        std::thread thread;
        {
            std::lock_guard guard(mLogLock);
            if (!mLoggerThread.joinable()) return;
            mStop = true;
            thread = std::move(mLoggerThread);
        }
        mWake.notify_all();
        thread.join();
        std::lock_guard guard(mLogLock);
        mStop = false;
    }
};

LogQueue& Queue() {
    static LogQueue queue;
    return queue;
}

std::atomic<bool> gEnabled{true};

// Writer thread: swap the shared lists for its own under the lock, write outside it, pause, repeat.
void WriterLoop(void (*write)(std::string_view, Logger::LogType)) {
    LogQueue& q = Queue();
    std::vector<std::string> texts;
    std::vector<Logger::LogType> types;
    texts.reserve(Logger::InitialListCapacity);
    types.reserve(Logger::InitialListCapacity);
    for (;;) {
        bool stop;
        {
            std::unique_lock lock(q.mLogLock);
            q.mWake.wait_for(lock, std::chrono::milliseconds(Logger::ThreadDelay), [&] { return q.mStop; });
            stop = q.mStop;
            texts.swap(q.mLogList);
            types.swap(q.mLogTypeList);
            if (stop) q.mThreadEnabled = false;
        }
        for (size_t i = 0; i < texts.size(); ++i) write(texts[i], types[i]);
        texts.clear();
        types.clear();
        if (stop) return;
    }
}
} // namespace

std::atomic<Logger::LogLevel> Logger::MaxLogLevel{Logger::DefaultMaxLogLevel(kDebugBuild)};

// The records sit below the log; failed realtime records come back up here, through the redaction.
[[maybe_unused]] static const bool kWireFailuresLogged =
    (QuendraNetwork::WireFailure::SetReporter([](std::string_view line) { Logger::LogError(line); }), true);

void Logger::Log(std::string_view text, LogLevel level) { CommonLog(text, level, LogType::Normal); }
void Logger::LogWarning(std::string_view text, LogLevel level) { CommonLog(text, level, LogType::Warning); }
void Logger::LogError(std::string_view text, LogLevel level) { CommonLog(text, level, LogType::Error); }

void Logger::LogException(const std::exception& exception, LogLevel level) {
    if (!gEnabled || MaxLogLevel.load() < level) return; // a dropped line costs no stack walk
    LogException(exception.what(), CurrentStackTrace(), level);
}

void Logger::LogException(std::string_view exceptionText, std::string_view stackTrace, LogLevel level) {
    if (!gEnabled || MaxLogLevel.load() < level) return; // skip building the text of a dropped line
    std::string text = "EXCEPTION: ";
    text.append(exceptionText).append("\nStackTrace:\n").append(stackTrace);
    CommonLog(text, level, LogType::Exception);
}

void Logger::CommonLog(std::string_view text, LogLevel level, LogType type) {
    if (!gEnabled) return;
    if (MaxLogLevel.load() < level) return;
    LogQueue& q = Queue();
    if (q.mThreadEnabled) {
        std::lock_guard guard(q.mLogLock);
        // Checked again under the lock: the writer may have stopped in between.
        if (q.mThreadEnabled) {
            q.mLogList.emplace_back(text);
            q.mLogTypeList.push_back(type);
            return;
        }
    }
    WriteLog(text, type);
}

void Logger::WriteLog(std::string_view text, LogType type) {
    // The console masks secrets before any sink sees the line.
    switch (type) {
    case LogType::Normal: Console::Info(text); break;
    case LogType::Warning: Console::Warning(std::string("WARNING: ").append(text)); break;
    case LogType::Error: Console::Error(std::string("ERROR: ").append(text)); break;
    case LogType::Exception: Console::Error(text); break;
    }
}

void Logger::InitLoggingSystem(bool threaded) {
    FileLogger::Enabled = true;
    if (threaded) EnableThread();
}

void Logger::EnableThread() {
    LogQueue& q = Queue();
    std::lock_guard guard(q.mLogLock);
    if (q.mLoggerThread.joinable()) return;
    q.mLogList.reserve(InitialListCapacity);
    q.mLogTypeList.reserve(InitialListCapacity);
    q.mThreadEnabled = true;
    q.mLoggerThread = std::thread(WriterLoop, &Logger::WriteLog);
}

void Logger::DisableThread() { Queue().Stop(); }

bool Logger::Enabled() { return gEnabled; }
void Logger::SetEnabled(bool enabled) { gEnabled = enabled; }
bool Logger::FileLoggerEnabled() { return FileLogger::Enabled; }
void Logger::SetFileLoggerEnabled(bool enabled) { FileLogger::Enabled = enabled; }

std::string Logger::CurrentStackTrace() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string trace;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        trace += symbols ? symbols[i] : "?";
        trace += '\n';
    }
    std::free(symbols);
    return trace;
}

} // namespace Quendra
