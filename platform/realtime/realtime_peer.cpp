#include "platform/realtime/realtime_peer.h"

#include <array>
#include <deque>
#include <functional>
#include <mutex>
#include <variant>
#include <vector>
#include <utility>
#include <boost/asio.hpp>
#include "platform/realtime/realtime_framing.h"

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
} // namespace

struct RealtimePeer::Impl {
    RealtimeListener& Listener;
    RealtimeProtocol Protocol;
    asio::io_context Io;
    std::unique_ptr<tcp::socket> Socket;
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

    Impl(RealtimeListener& listener, RealtimeProtocol protocol) : Listener(listener), Protocol(protocol) {}

    void Note(int level, std::string text) { Events.emplace_back(DebugNote{level, std::move(text)}); }

    // The link is gone: the cause first, then the plain disconnect, as the session expects.
    void Lost(RealtimeStatus cause) {
        if (CurrentState == State::Disconnected) return;
        Close();
        Events.emplace_back(cause);
        Events.emplace_back(RealtimeStatus::Disconnect);
    }

    void Close() {
        ++Generation;
        if (Socket) {
            boost::system::error_code ignored;
            Socket->shutdown(tcp::socket::shutdown_both, ignored);
            Socket->close(ignored);
        }
        Socket.reset();
        Outgoing.clear();
        Writing = false;
        DiscardLeft = 0;
        CurrentState = State::Disconnected;
    }

    void ReadHeader() {
        const unsigned gen = Generation;
        asio::async_read(*Socket, asio::buffer(Header), [this, gen](const boost::system::error_code& ec, std::size_t) {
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
    }

    void Discard() {
        if (DiscardLeft == 0) return ReadHeader();
        const unsigned gen = Generation;
        Body.resize(std::min(DiscardLeft, kDiscardChunk));
        asio::async_read(*Socket, asio::buffer(Body), [this, gen](const boost::system::error_code& ec, std::size_t n) {
            if (gen != Generation) return;
            if (ec) return ReadFailed(ec);
            DiscardLeft -= n;
            Discard();
        });
    }

    void ReadBody() {
        const unsigned gen = Generation;
        asio::async_read(*Socket, asio::buffer(Body), [this, gen](const boost::system::error_code& ec, std::size_t) {
            if (gen != Generation) return;
            if (ec) return ReadFailed(ec);
            auto message = RealtimeFraming::Decode(Body);
            if (!message) {
                ++Dropped;
                Note(1, "Malformed frame dropped: " + message.Error());
            } else if (message.Value().Kind == RealtimeMessageKind::Response ||
                       message.Value().Kind == RealtimeMessageKind::Event) {
                Events.emplace_back(std::move(message).Value());
            }
            ReadHeader();
        });
    }

    void ReadFailed(const boost::system::error_code& ec) {
        if (ec == asio::error::operation_aborted) return;
        const bool closedByServer = ec == asio::error::eof || ec == asio::error::connection_reset;
        Note(closedByServer ? 3 : 1, "Receive ended: " + ec.message());
        Lost(closedByServer ? RealtimeStatus::DisconnectByServer : RealtimeStatus::ExceptionOnReceive);
    }

    void Queue(std::vector<std::uint8_t> frame) {
        Outgoing.push_back(std::move(frame));
        WriteNext();
    }

    void WriteNext() {
        if (Writing || Outgoing.empty() || !Socket || CurrentState != State::Connected) return;
        Writing = true;
        const unsigned gen = Generation;
        asio::async_write(*Socket, asio::buffer(Outgoing.front()),
                          [this, gen](const boost::system::error_code& ec, std::size_t) {
                              if (gen != Generation) return;
                              Writing = false;
                              if (ec) {
                                  Note(1, "Send failed: " + ec.message());
                                  Events.emplace_back(RealtimeStatus::SendError);
                                  return Lost(RealtimeStatus::Exception);
                              }
                              Outgoing.pop_front();
                              WriteNext();
                          });
    }

    void Poll() {
        if (Io.stopped()) Io.restart();
        Io.poll();
    }
};

RealtimePeer::RealtimePeer(RealtimeListener& listener, RealtimeProtocol protocol)
    : mImpl(std::make_unique<Impl>(listener, protocol)) {}

RealtimePeer::~RealtimePeer() { mImpl->Close(); }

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
    s.Socket = std::make_unique<tcp::socket>(s.Io);
    s.CurrentState = State::Connecting;
    const unsigned gen = ++s.Generation;
    asio::async_connect(*s.Socket, endpoints, [&s, gen](const boost::system::error_code& error, const tcp::endpoint&) {
        if (gen != s.Generation) return;
        if (error) {
            s.Note(1, "Connect failed: " + error.message());
            s.Close();
            s.Events.emplace_back(RealtimeStatus::ExceptionOnConnect);
            return;
        }
        s.Socket->set_option(tcp::no_delay(true));
        s.CurrentState = State::Connected;
        s.Events.emplace_back(RealtimeStatus::Connect);
        s.ReadHeader();
        s.WriteNext();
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
}

void RealtimePeer::Disconnect() {
    Impl& s = *mImpl;
    if (s.CurrentState == State::Disconnected) return;
    s.Close();
    s.Events.emplace_back(RealtimeStatus::Disconnect);
}

RealtimePeer::State RealtimePeer::PeerState() const { return mImpl->CurrentState; }

int RealtimePeer::DroppedFrames() const { return mImpl->Dropped; }

} // namespace Quendra
