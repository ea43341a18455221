#pragma once
#include <cstdint>
#include <string>
#include "platform/realtime/realtime_status.h"
#include "platform/realtime/realtime_value.h"

namespace Quendra {

// What the peer tells its owner; every call comes from inside RealtimePeer::Service, on its caller's thread.
class RealtimeListener {
public:
    virtual ~RealtimeListener() = default;
    // A message of the peer itself (a dropped frame, a refused connect); level 1 error .. 3 info.
    virtual void DebugReturn(int level, const std::string& message) = 0;
    virtual void OnOperationResponse(std::uint8_t code, const RealtimeParameters& parameters) = 0;
    virtual void OnStatusChanged(RealtimeStatus status) = 0;
    virtual void OnEvent(std::uint8_t code) = 0;
};

} // namespace Quendra
