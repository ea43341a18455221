#include "platform/realtime/realtime_peer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <variant>
#include <vector>
#include <utility>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <openssl/ssl.h>
#include "platform/realtime/realtime_framing.h"
#include "platform/realtime/tls_floor.h"

namespace Quendra {

namespace asio = boost::asio;
using asio::ip::tcp;

std::string_view RealtimeStatusName(RealtimeStatus status) {
    switch (status) {
    case RealtimeStatus::Connect: return "Connect";
    case RealtimeStatus::Disconnect: return "Disconnect";
    case RealtimeStatus::ExceptionOnConnect: return "ExceptionOnConnect";
    case RealtimeStatus::SecurityExceptionOnConnect: return "SecurityExceptionOnConnect";
    case RealtimeStatus::Exception: return "Exception";
    case RealtimeStatus::ExceptionOnReceive: return "ExceptionOnReceive";
    case RealtimeStatus::TimeoutDisconnect: return "TimeoutDisconnect";
    case RealtimeStatus::DisconnectByServer: return "DisconnectByServer";
    case RealtimeStatus::DisconnectByServerUserLimit: return "DisconnectByServerUserLimit";
    case RealtimeStatus::DisconnectByServerLogic: return "DisconnectByServerLogic";
    case RealtimeStatus::EncryptionEstablished: return "EncryptionEstablished";
    case RealtimeStatus::EncryptionFailedToEstablish: return "EncryptionFailedToEstablish";
    case RealtimeStatus::QueueOutgoingReliableWarning: return "QueueOutgoingReliableWarning";
    case RealtimeStatus::SendError: return "SendError";
    }
    return "Unknown";
}

namespace {
// What the socket handlers leave for Service to raise, in arrival order.
struct DebugNote {
    int Level;
    std::string Text;
};
using Pending = std::variant<RealtimeStatus, DebugNote, RealtimeMessage>;
constexpr std::size_t kDiscardChunk = 4096;
// How long a close waits for queued frames to leave (a quit before it, say) when the other end neither reads
// nor answers; each frame that leaves or arrives starts the wait again, up to the cap in all, so a slow or
// loaded server still gets the quit and one that only talks cannot hold the close up.
constexpr std::chrono::milliseconds kCloseFlushLimit{300};
constexpr std::chrono::seconds kCloseFlushCap{10};
} // namespace

struct RealtimePeer::Impl {
    RealtimeListener& Listener;
    RealtimeProtocol Protocol;
    asio::io_context Io;
    std::unique_ptr<tcp::socket> Socket;
    // Set for a TLS link: the socket is its lowest layer.
    std::unique_ptr<asio::ssl::context> Tls;
    std::unique_ptr<asio::ssl::stream<tcp::socket>> Secure;
    State CurrentState = State::Disconnected;
    // Handlers of an earlier link see another generation and do nothing.
    unsigned Generation = 0;
    std::array<std::uint8_t, RealtimeFraming::kHeaderBytes> Header{};
    std::vector<std::uint8_t> Body;
    std::size_t DiscardLeft = 0;
    std::deque<std::vector<std::uint8_t>> Outgoing;
    bool Writing = false;
    std::deque<Pending> Events;
    int Dropped = 0;
    std::chrono::steady_clock::time_point FlushDeadline;
    std::chrono::steady_clock::time_point FlushCap;
    // Bytes of ours the other end had not yet taken at the last look, while closing (-1: not looked yet).
    int Untaken = -1;
    bool SentEnd = false;

    Impl(RealtimeListener& listener, RealtimeProtocol protocol) : Listener(listener), Protocol(protocol) {}

    void Note(int level, std::string text) { Events.emplace_back(DebugNote{level, std::move(text)}); }

    // A closing link saw the other end read or answer: it waits on.
    void CloseProgressed() {
        if (CurrentState == State::Disconnecting)
            FlushDeadline = std::min(std::chrono::steady_clock::now() + kCloseFlushLimit, FlushCap);
    }

    // The link is gone: the cause first, then the plain disconnect, as the session expects.
    void Lost(RealtimeStatus cause) {
        if (CurrentState == State::Disconnected) return;
        Close();
        Events.emplace_back(cause);
        Events.emplace_back(RealtimeStatus::Disconnect);
    }

    // Reads and writes go through the TLS stream when there is one.
    template <class Use>
    void WithStream(Use use) {
        if (Secure) use(*Secure);
        else use(*Socket);
    }
    tcp::socket* Lowest() { return Secure ? &Secure->next_layer() : Socket.get(); }

    void Close() {
        ++Generation;
        if (tcp::socket* socket = Lowest()) {
            boost::system::error_code ignored;
            socket->shutdown(tcp::socket::shutdown_both, ignored);
            socket->close(ignored);
        }
        Socket.reset();
        Secure.reset();
        Outgoing.clear();
        Writing = false;
        DiscardLeft = 0;
        CurrentState = State::Disconnected;
    }

    void ReadHeader() {
        const unsigned gen = Generation;
        WithStream([&](auto& stream) {
            asio::async_read(
                stream, asio::buffer(Header), [this, gen](const boost::system::error_code& ec, std::size_t) {
                    if (gen != Generation) return;
                    if (ec) return ReadFailed(ec);
                    const std::uint32_t length = RealtimeFraming::PayloadLength(Header);
                    if (length > RealtimeFraming::kMaxPayloadBytes) {
                        // Too big to hold: skip its bytes so the frames after it still line up.
                        ++Dropped;
                        Note(1, "Frame of " + std::to_string(length) + " bytes dropped: larger than the limit");
                        DiscardLeft = length;
                        return Discard();
                    }
                    Body.resize(length);
                    ReadBody();
                });
        });
    }

    void Discard() {
        if (DiscardLeft == 0) return ReadHeader();
        const unsigned gen = Generation;
        Body.resize(std::min(DiscardLeft, kDiscardChunk));
        WithStream([&](auto& stream) {
            asio::async_read(stream, asio::buffer(Body),
                             [this, gen](const boost::system::error_code& ec, std::size_t n) {
                                 if (gen != Generation) return;
                                 if (ec) return ReadFailed(ec);
                                 DiscardLeft -= n;
                                 Discard();
                             });
        });
    }

    void ReadBody() {
        const unsigned gen = Generation;
        WithStream([&](auto& stream) {
            asio::async_read(stream, asio::buffer(Body), [this, gen](const boost::system::error_code& ec, std::size_t) {
                if (gen != Generation) return;
                if (ec) return ReadFailed(ec);
                CloseProgressed();
                auto message = RealtimeFraming::Decode(Body);
                if (!message) {
                    ++Dropped;
                    Note(1, "Malformed frame dropped: " + message.Error());
                } else if (CurrentState == State::Connected && (message.Value().Kind == RealtimeMessageKind::Response ||
                                                                message.Value().Kind == RealtimeMessageKind::Event)) {
                    Events.emplace_back(std::move(message).Value());
                }
                ReadHeader();
            });
        });
    }

    void ReadFailed(const boost::system::error_code& ec) {
        if (ec == asio::error::operation_aborted) return;
        if (CurrentState == State::Disconnecting) {
            // The server saw our end of the stream and closed its own: the close is complete.
            Close();
            Events.emplace_back(RealtimeStatus::Disconnect);
            return;
        }
        const bool closedByServer =
            ec == asio::error::eof || ec == asio::error::connection_reset || ec == asio::ssl::error::stream_truncated;
        Note(closedByServer ? 3 : 1, "Receive ended: " + ec.message());
        Lost(closedByServer ? RealtimeStatus::DisconnectByServer : RealtimeStatus::ExceptionOnReceive);
    }

    void Queue(std::vector<std::uint8_t> frame) {
        Outgoing.push_back(std::move(frame));
        WriteNext();
    }

    void WriteNext() {
        if (Writing || Outgoing.empty() || !Lowest()) return;
        if (CurrentState != State::Connected && CurrentState != State::Disconnecting) return;
        Writing = true;
        const unsigned gen = Generation;
        WithStream([&](auto& stream) {
            asio::async_write(stream, asio::buffer(Outgoing.front()),
                              [this, gen](const boost::system::error_code& ec, std::size_t) {
                                  if (gen != Generation) return;
                                  Writing = false;
                                  if (ec) {
                                      Note(1, "Send failed: " + ec.message());
                                      Events.emplace_back(RealtimeStatus::SendError);
                                      return Lost(RealtimeStatus::Exception);
                                  }
                                  Outgoing.pop_front();
                                  CloseProgressed();
                                  WriteNext();
                              });
        });
    }

    void ConnectFailed(std::string why) {
        Note(1, std::move(why));
        Close();
        Events.emplace_back(RealtimeStatus::ExceptionOnConnect);
    }

    // The link is up (after the TLS handshake, for a TLS link).
    void Up() {
        CurrentState = State::Connected;
        Events.emplace_back(RealtimeStatus::Connect);
        ReadHeader();
        WriteNext();
    }

    void Poll() {
        if (Io.stopped()) Io.restart();
        Io.poll();
    }

    bool Flushed() const { return Outgoing.empty() && !Writing; }

    // A closing link sends what was queued, then ends its half of the stream and reads until the server has
    // read everything and closed (closing with unread arrivals would reset the link and lose what the server
    // had not read yet); at the limit it closes as it is.
    void FinishDisconnect() {
        if (CurrentState != State::Disconnecting) return;
        // What left our queue may still sit in the socket's buffers: while the other end goes on taking it,
        // the close waits (closing early would lose it to the reset of a loaded link).
        if (tcp::socket* socket = Lowest()) {
            int untaken = 0;
            if (::ioctl(socket->native_handle(), SIOCOUTQ, &untaken) == 0) {
                if (Untaken >= 0 && untaken < Untaken) CloseProgressed();
                Untaken = untaken;
            }
        }
        const bool flushed = Flushed();
        if (flushed && !SentEnd) {
            SentEnd = true;
            boost::system::error_code ignored;
            if (tcp::socket* socket = Lowest()) socket->shutdown(tcp::socket::shutdown_send, ignored);
        }
        if (std::chrono::steady_clock::now() < FlushDeadline) return;
        if (!flushed)
            Note(2, std::to_string(Outgoing.size()) + " queued frame(s) not sent: the close did not wait longer");
        Close();
        Events.emplace_back(RealtimeStatus::Disconnect);
    }

    // For a peer about to go: waits out the flush here, within the same limit.
    void FlushNow() {
        while (CurrentState == State::Disconnecting) {
            FinishDisconnect();
            if (CurrentState != State::Disconnecting) break;
            if (Io.stopped()) Io.restart();
            Io.run_one_until(FlushDeadline);
        }
    }
};

RealtimePeer::RealtimePeer(RealtimeListener& listener, RealtimeProtocol protocol)
    : mImpl(std::make_unique<Impl>(listener, protocol)) {}

RealtimePeer::~RealtimePeer() {
    mImpl->FlushNow();
    mImpl->Close();
}

void RealtimePeer::RequireTls(std::string caFile) {
    auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
    ApplyTlsFloor(context->native_handle());
    boost::system::error_code ec;
    if (caFile.empty()) context->set_default_verify_paths(ec);
    else context->load_verify_file(caFile, ec);
    // Without the authorities nothing verifies, and every handshake fails: the link is never plain.
    if (ec) mImpl->Listener.DebugReturn(1, "TLS authorities not loaded from '" + caFile + "': " + ec.message());
    context->set_verify_mode(asio::ssl::verify_peer);
    mImpl->Tls = std::move(context);
}

bool RealtimePeer::Connect(const std::string& address, const std::string& applicationName) {
    Impl& s = *mImpl;
    if (s.Protocol != RealtimeProtocol::Tcp) {
        s.Listener.DebugReturn(1, "Connect refused: only the TCP protocol is available");
        return false;
    }
    if (s.CurrentState != State::Disconnected) {
        s.Listener.DebugReturn(2, "Connect refused: the link is not down");
        return false;
    }
    const auto colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        s.Listener.DebugReturn(1, "Connect refused: no port in '" + address + "'");
        return false;
    }
    boost::system::error_code ec;
    tcp::resolver resolver(s.Io);
    const auto endpoints = resolver.resolve(address.substr(0, colon), address.substr(colon + 1), ec);
    if (ec || endpoints.empty()) {
        s.Listener.DebugReturn(1, "Connect refused: cannot resolve '" + address + "': " + ec.message());
        return false;
    }
    (void)applicationName; // our server serves one application
    const std::string host = address.substr(0, colon);
    if (s.Tls) {
        s.Secure = std::make_unique<asio::ssl::stream<tcp::socket>>(s.Io, *s.Tls);
        // The name the certificate must carry, also sent for the server to pick its certificate.
        SSL_set_tlsext_host_name(s.Secure->native_handle(), host.c_str());
        s.Secure->set_verify_callback(asio::ssl::host_name_verification(host));
    } else {
        s.Socket = std::make_unique<tcp::socket>(s.Io);
    }
    s.CurrentState = State::Connecting;
    const unsigned gen = ++s.Generation;
    asio::async_connect(*s.Lowest(), endpoints,
                        [&s, gen](const boost::system::error_code& error, const tcp::endpoint&) {
                            if (gen != s.Generation) return;
                            if (error) return s.ConnectFailed("Connect failed: " + error.message());
                            s.Lowest()->set_option(tcp::no_delay(true));
                            if (!s.Secure) return s.Up();
                            s.Secure->async_handshake(
                                asio::ssl::stream_base::client, [&s, gen](const boost::system::error_code& failed) {
                                    if (gen != s.Generation) return;
                                    if (failed) return s.ConnectFailed("TLS handshake failed: " + failed.message());
                                    s.Up();
                                });
                        });
    return true;
}

void RealtimePeer::EstablishEncryption() {
    if (mImpl->CurrentState == State::Connected) mImpl->Events.emplace_back(RealtimeStatus::EncryptionEstablished);
    else mImpl->Events.emplace_back(RealtimeStatus::EncryptionFailedToEstablish);
}

bool RealtimePeer::OpCustom(std::uint8_t code, const RealtimeParameters& parameters, bool) {
    Impl& s = *mImpl;
    if (s.CurrentState != State::Connected) return false;
    std::vector<std::uint8_t> frame;
    const auto appended = RealtimeFraming::Append({RealtimeMessageKind::Operation, code, parameters}, frame);
    if (!appended) {
        s.Listener.DebugReturn(1, "Operation " + std::to_string(code) + " not sent: " + appended.Error());
        return false;
    }
    s.Queue(std::move(frame));
    return true;
}

void RealtimePeer::Service() {
    Impl& s = *mImpl;
    s.Poll();
    s.FinishDisconnect();
    // Callbacks may send, connect or disconnect: raise what is pending now, one at a time.
    while (!s.Events.empty()) {
        Pending next = std::move(s.Events.front());
        s.Events.pop_front();
        if (const auto* status = std::get_if<RealtimeStatus>(&next)) s.Listener.OnStatusChanged(*status);
        else if (const auto* note = std::get_if<DebugNote>(&next)) s.Listener.DebugReturn(note->Level, note->Text);
        else if (const auto* message = std::get_if<RealtimeMessage>(&next)) {
            if (message->Kind == RealtimeMessageKind::Response)
                s.Listener.OnOperationResponse(message->Code, message->Parameters);
            else s.Listener.OnEvent(message->Code);
        }
    }
}

void RealtimePeer::SendAcksOnly() {
    Impl& s = *mImpl;
    if (s.CurrentState == State::Connected) {
        std::vector<std::uint8_t> frame;
        if (RealtimeFraming::Append({RealtimeMessageKind::Ack, 0, {}}, frame)) s.Queue(std::move(frame));
    }
    // Arrivals wait in the queue for the next Service.
    s.Poll();
    s.FinishDisconnect();
}

void RealtimePeer::Disconnect() {
    Impl& s = *mImpl;
    if (s.CurrentState == State::Disconnected || s.CurrentState == State::Disconnecting) return;
    if (s.CurrentState == State::Connected && !s.Flushed()) {
        // What was queued before the close still goes (a quit must reach the server); nothing new is taken.
        s.CurrentState = State::Disconnecting;
        s.SentEnd = false;
        s.FlushCap = std::chrono::steady_clock::now() + kCloseFlushCap;
        s.Untaken = -1;
        s.FlushDeadline = std::chrono::steady_clock::now() + kCloseFlushLimit;
        s.Poll();
        s.FinishDisconnect();
        return;
    }
    s.Close();
    s.Events.emplace_back(RealtimeStatus::Disconnect);
}

RealtimePeer::State RealtimePeer::PeerState() const { return mImpl->CurrentState; }

int RealtimePeer::DroppedFrames() const { return mImpl->Dropped; }

} // namespace Quendra
