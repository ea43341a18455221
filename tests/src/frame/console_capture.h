/*
 * Puts its own sink into the console, keeps each line with its level for a test to search, and
 * hands the old sink back when destroyed.
 */
#pragma once
#include "platform/core/console.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Collects console lines for the lifetime of the object.
class ConsoleCapture {
public:
    ConsoleCapture() {
        // The sink holds this object's address; the mutex member already rules out copying and
        // moving it.
        mOld = Quendra::Console::SetSink([this](Quendra::Console::Level level, std::string_view line) {
            std::lock_guard guard(mLock);
            mLines.emplace_back(level, std::string(line));
        });
    }
    ~ConsoleCapture() { Quendra::Console::SetSink(std::move(mOld)); }
    // Whether a captured line contains the text.
    bool Has(std::string_view text) {
        std::lock_guard guard(mLock);
        for (const auto& line : mLines)
            if (line.second.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<Quendra::Console::Level, std::string>> Lines() {
        std::lock_guard guard(mLock);
        // Returns a copy, so the caller can loop over it without the lock.
        return mLines;
    }

private:
    std::mutex mLock;
    std::vector<std::pair<Quendra::Console::Level, std::string>> mLines;
    Quendra::Console::Sink mOld;
};
