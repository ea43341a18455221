#pragma once
#include "platform/json/json_options.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Quendra {

// State of one read: the options and, after a failure, the message and the path to the bad value.
// The path is built on the way back out of the failing value, so a successful read pays nothing for it.
class JsonReadContext {
public:
    explicit JsonReadContext(const JsonOptions& options) : mOptions(options) {}

    const JsonOptions& Options() const { return mOptions; }

    // Records the failure of the innermost value; always returns false so callers can return it.
    bool Fail(std::string message) {
        mMessage = std::move(message);
        mPath.clear();
        return false;
    }
    void PrependKey(std::string_view key) {
        if (!mPath.empty() && mPath.front() != '[') mPath.insert(mPath.begin(), '.');
        mPath.insert(0, key);
    }
    void PrependIndex(std::size_t index) {
        if (!mPath.empty() && mPath.front() != '[') mPath.insert(mPath.begin(), '.');
        mPath.insert(0, "[" + std::to_string(index) + "]");
    }
    // "path: message", or the message alone for a failure at the top.
    std::string Error() const { return mPath.empty() ? mMessage : mPath + ": " + mMessage; }

private:
    const JsonOptions& mOptions;
    std::string mMessage;
    std::string mPath;
};

// State of one write.
struct JsonWriteContext {
    const JsonOptions& Options;
};

} // namespace Quendra
