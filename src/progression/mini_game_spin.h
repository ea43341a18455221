#pragma once

namespace Quendra {

// The one-second spin of a mini game's strip against the server's draw, which may come before or after it:
// the strip scrolls to the drawn cell once both the time-out and the reply are in.
class MiniGameSpin {
public:
    static constexpr float SPIN_SECONDS = 1.0f;
    static constexpr float SCROLL_SECONDS = 1.0f;

    void Start() {
        mTimedOut = false;
        mHasReply = false;
    }
    // Each returns true when the strip is to scroll to the drawn cell now.
    bool OnTimeOut() {
        mTimedOut = true;
        return mHasReply;
    }
    bool OnReply() {
        mHasReply = true;
        return mTimedOut;
    }
    bool IsTimedOut() const { return mTimedOut; }
    void Clear() { Start(); }

private:
    bool mTimedOut = false;
    bool mHasReply = false;
};

} // namespace Quendra
