#pragma once
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "web/web_api_connection.h"

namespace Quendra {

// The moments of the start-up, for the start-up benchmark (--startup-markers): one line
// "quendra-startup <moment> <ns>" on stdout per moment, the time read from the steady clock, which the
// benchmark shares. Moments: "first-frame" (the loading screen drawn), "login-reply" (the login reply
// handled, "login-failed" for a failure), "box" (the loading screen's message box drawn: the offline
// or failure path) and "lobby" (the lobby drawn with its main panel taking input). Main thread only.
class StartupMarkers {
public:
    StartupMarkers() = default;
    ~StartupMarkers();
    StartupMarkers(const StartupMarkers&) = delete;
    StartupMarkers& operator=(const StartupMarkers&) = delete;

    // After each drawn frame.
    void FrameShown();

private:
    static void Mark(const char* moment);
    void Unsubscribe();

    bool mFirstFrame = false;
    bool mBox = false;
    bool mLobby = false;
    Ref<WebApiConnection> mWeb;
    EventConnection mSuccess;
    EventConnection mFailed;
};

} // namespace Quendra
