#pragma once
#include <cstdint>
#include <string_view>

namespace Quendra {

// Status events of the realtime peer, raised inside Service.
enum class RealtimeStatus : std::uint8_t {
    Connect,
    Disconnect,
    ExceptionOnConnect,
    SecurityExceptionOnConnect,
    Exception,
    ExceptionOnReceive,
    TimeoutDisconnect,
    DisconnectByServer,
    DisconnectByServerUserLimit,
    DisconnectByServerLogic,
    EncryptionEstablished,
    EncryptionFailedToEstablish,
    QueueOutgoingReliableWarning,
    SendError,
};

// "ExceptionOnConnect" and so on, for log lines.
std::string_view RealtimeStatusName(RealtimeStatus status);

// The transports a peer can be asked for.
enum class RealtimeProtocol : std::uint8_t { Tcp, WebSocket, WebSocketSecure };

} // namespace Quendra
