#pragma once
#include "frame/core/korvel_behaviour.h"

#include <functional>

namespace Quendra {

// Polls a piece of work until it reports done: first after 0.5 s, then every 2 s, as the timed call
// "ExecuteAuthenticator". Idle until InitAuthenticator; nothing but the poll's own true stops it. Main thread.
class Authenticator : public KorvelBehaviour {
public:
    // The poll; true means the awaited work is done.
    std::function<bool()> OnUpdate;
    // True once a poll has reported "not yet", until one reports done.
    bool IsRunning = false;

    // Ignored while running. Otherwise replaces the poll and adds a schedule: a second call before the
    // first poll therefore polls twice per period until done, which cancels both.
    void InitAuthenticator(std::function<bool()> poll);
    // One poll.
    void ExecuteAuthenticator();

    static constexpr const char* kInvokeName = "ExecuteAuthenticator";
};

} // namespace Quendra
