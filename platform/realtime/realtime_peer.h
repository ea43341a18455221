#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "platform/realtime/realtime_listener.h"
#include "platform/realtime/realtime_status.h"
#include "platform/realtime/realtime_value.h"

namespace Quendra {

// The client end of a realtime link: framed operations out, responses and events in, over TCP or TLS.
// Polled: nothing happens between calls; Service does the socket work and raises every callback.
// One thread at a time (the caller's); a pause thread may call SendAcksOnly while nobody calls Service.
class RealtimePeer {
public:
    enum class State : std::uint8_t { Disconnected, Connecting, Connected, Disconnecting };

    RealtimePeer(RealtimeListener& listener, RealtimeProtocol protocol);
    ~RealtimePeer();
    RealtimePeer(const RealtimePeer&) = delete;
    RealtimePeer& operator=(const RealtimePeer&) = delete;

    // The next links run over TLS, the server's certificate verified against `caFile` (PEM; empty: the
    // system's trusted authorities) and its name against the host connected to.
    void RequireTls(std::string caFile);
    // Starts connecting to "host:port"; false (and a DebugReturn line) when the address or the protocol
    // cannot be used or a link is already up. The outcome arrives as a status.
    bool Connect(const std::string& address, const std::string& applicationName);
    // Reports EncryptionEstablished at the next Service: our TCP link has no layer of its own to set up.
    void EstablishEncryption();
    // Queues an operation; false when it breaks a framing limit or no link is up.
    bool OpCustom(std::uint8_t code, const RealtimeParameters& parameters, bool reliable);
    // Sends what is queued, reads what arrived and raises the callbacks.
    void Service();
    // Sends an acknowledgement and flushes, raising no callback (the pause thread's call).
    void SendAcksOnly();
    // Closes the link; when frames are still queued they leave first and the server is given its end of the
    // stream (at most a few hundred ms; the state is Disconnecting until then, and what arrives meanwhile is
    // dropped). The Disconnect status follows at a Service after the close. A peer destroyed while closing
    // waits that out first.
    void Disconnect();
    State PeerState() const;
    // Frames dropped as malformed since construction.
    int DroppedFrames() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace Quendra
