#pragma once
#include <cstdint>
#include "platform/realtime/realtime_value.h"

namespace Quendra {

// What one frame carries.
enum class RealtimeMessageKind : std::uint8_t {
    Operation = 1, // client to server
    Response = 2,  // server to client
    Event = 3,     // server to client, logged only
    Ack = 4,       // either way: "still here", no code or parameters
};

// One decoded frame.
struct RealtimeMessage {
    RealtimeMessageKind Kind = RealtimeMessageKind::Operation;
    std::uint8_t Code = 0;
    RealtimeParameters Parameters;
};

} // namespace Quendra
