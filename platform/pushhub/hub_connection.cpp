/*
 * Runs a WebSocket client whose blocking connect, handshake and reads happen on a worker thread,
 * while its owner sees results only by polling. Open builds the address and headers and starts a
 * Worker; the Worker queues what happens as items; Poll takes them off one by one and turns them
 * into state changes, events and hub calls. The item queue is shared under a mutex, and the stop
 * flag and socket handle are atomics. Everything else belongs to the polling thread. After a
 * failure the worker is gone, and nothing reconnects until Open is called again.
 */
#include "platform/pushhub/hub_connection.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace Quendra {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

const char* HubConnectionStateName(HubConnectionState state) {
    switch (state) {
    case HubConnectionState::Initial: return "Initial";
    case HubConnectionState::Connecting: return "Connecting";
    case HubConnectionState::Connected: return "Connected";
    case HubConnectionState::Reconnecting: return "Reconnecting";
    case HubConnectionState::Closed: return "Closed";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

namespace {

constexpr double FirstBackoffSeconds = 0.5;
constexpr double MaxBackoffSeconds = 8.0;

struct Address {
    std::string Host;
    std::string Port;
    std::string Target;
};

// "http://127.0.0.1:18080/signalr/" or "ws://..." into its parts; false for anything else.
bool SplitAddress(const std::string& url, Address& out) {
    // Stays empty for another scheme and for a scheme with nothing after it, so both are refused
    // by one test.
    std::string rest;
    for (const char* scheme : {"http://", "ws://"})
        if (url.rfind(scheme, 0) == 0) rest = url.substr(std::char_traits<char>::length(scheme));
    if (rest.empty()) return false;
    const auto slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    out.Target = slash == std::string::npos ? "/" : rest.substr(slash);
    const auto colon = authority.rfind(':');
    out.Host = authority.substr(0, colon);
    out.Port = colon == std::string::npos ? "80" : authority.substr(colon + 1);
    return !out.Host.empty();
}

} // namespace

// One connection attempt and its reading, on a thread of its own.
struct HubConnection::Worker {
    enum class Kind { Connected, Message, Closed, Error };
    struct Item {
        Kind What;
        std::string Text;
    };

    std::mutex mutex;
    std::deque<Item> items;
    std::atomic<bool> stop{false};
    std::atomic<int> socketHandle{-1};
    std::thread thread;

    void Add(Kind kind, std::string text = {}) {
        const std::lock_guard lock(mutex);
        items.push_back({kind, std::move(text)});
    }

    void Run(Address address, std::vector<std::pair<std::string, std::string>> headers, double delaySeconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(delaySeconds);
        // Waits in 10 ms slices so that Stop, which joins this thread, is not held up by a
        // back-off of several seconds.
        while (!stop && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (stop) return;
        try {
            net::io_context io;
            tcp::resolver resolver(io);
            websocket::stream<tcp::socket> ws(io);
            net::connect(ws.next_layer(), resolver.resolve(address.Host, address.Port));
            socketHandle = ws.next_layer().native_handle();
            // Stop sets the flag and then reads the handle; here the handle is stored and then the
            // flag is read. Whichever order the threads run in, either Stop sees the socket or
            // this test sees the stop.
            if (stop) return;
            // The decorator holds headers by reference, which works because the handshake that
            // calls it runs before Run returns.
            ws.set_option(websocket::stream_base::decorator([&headers](websocket::request_type& request) {
                for (const auto& [name, value] : headers) request.set(name, value);
            }));
            ws.handshake(address.Host + ":" + address.Port, address.Target);
            Add(Kind::Connected);
            for (;;) {
                beast::flat_buffer buffer;
                beast::error_code ec;
                ws.read(buffer, ec);
                // Tested before the error code, because a shutdown from Stop also ends the read
                // with an error and must not be queued as one.
                if (stop) return;
                // This code means the peers finished a WebSocket close; a connection lost in
                // another way is reported as Error.
                if (ec == websocket::error::closed) {
                    Add(Kind::Closed);
                    return;
                }
                if (ec) {
                    Add(Kind::Error, ec.message());
                    return;
                }
                Add(Kind::Message, beast::buffers_to_string(buffer.data()));
            }
        } catch (const std::exception& e) {
            // Resolving, connecting and the handshake report failure by throwing, unlike the read
            // above.
            if (!stop) Add(Kind::Error, e.what());
        }
    }

    // Sets the flag before waking a blocked read, then joins. The join must come before the Worker
    // is released, since its thread uses it through a raw pointer.
    void Stop() {
        stop = true;
        if (const int fd = socketHandle.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
        if (thread.joinable()) thread.join();
    }
};

HubConnection::HubConnection(std::string baseAddress, std::vector<std::string> hubNames)
    : mBaseAddress(std::move(baseAddress)), mHubNames(std::move(hubNames)) {}

HubConnection::~HubConnection() {
    if (mWorker) mWorker->Stop();
}

// A second registration for the same hub and method replaces the first.
void HubConnection::On(const std::string& hub, const std::string& method, MethodCall call) {
    mMethods[{hub, method}] = std::move(call);
}

void HubConnection::Off(const std::string& hub, const std::string& method) { mMethods.erase({hub, method}); }

void HubConnection::SetState(HubConnectionState state) {
    if (state == mState) return;
    const HubConnectionState old = mState;
    // Stored before the event, so a handler that asks State() gets the new value.
    mState = state;
    OnStateChanged.Invoke(old, state);
}

void HubConnection::Open() {
    if (mWorker) mWorker->Stop();
    mWorker.reset();
    Address address;
    std::string target = mBaseAddress;
    if (!target.empty() && target.back() != '/') target += '/';
    target += "connect?hub=";
    for (std::size_t i = 0; i < mHubNames.size(); ++i) target += (i ? "," : "") + mHubNames[i];
    if (!SplitAddress(target, address)) {
        OnError.Invoke("the hub address is not a plain http or ws address");
        return;
    }
    std::vector<std::pair<std::string, std::string>> headers;
    if (mAuthenticator) {
        if (mAuthenticator->IsPreAuthRequired()) mAuthenticator->StartAuthentication();
        mAuthenticator->PrepareRequest(headers, "connect");
    }
    // mEverConnected is never cleared, so an Open after a deliberate Close also counts as
    // reconnecting.
    SetState(mEverConnected ? HubConnectionState::Reconnecting : HubConnectionState::Connecting);
    if (mEverConnected) OnReconnecting.Invoke();
    auto worker = std::make_shared<Worker>();
    worker->thread =
        std::thread([w = worker.get(), address, headers, delay = mBackoffSeconds] { w->Run(address, headers, delay); });
    mWorker = std::move(worker);
}

void HubConnection::Close() {
    // After a failure Poll has already dropped the worker and reported Closed, so a Close then
    // raises nothing. Otherwise items still queued are discarded with the worker.
    if (!mWorker) return;
    mWorker->Stop();
    mWorker.reset();
    SetState(HubConnectionState::Closed);
    OnClosed.Invoke();
}

void HubConnection::Poll() {
    while (mWorker) {
        Worker::Item item;
        {
            // The lock ends with this block, before handlers run: a handler that closes joins the
            // thread, which could itself be waiting for this mutex in Add.
            const std::lock_guard lock(mWorker->mutex);
            if (mWorker->items.empty()) return;
            item = std::move(mWorker->items.front());
            mWorker->items.pop_front();
        }
        // A handler below may reopen or close, which replaces the worker: each item is handled on its own.
        switch (item.What) {
        case Worker::Kind::Connected: {
            const bool again = mEverConnected;
            mEverConnected = true;
            mBackoffSeconds = 0.0;
            SetState(HubConnectionState::Connected);
            if (again) OnReconnected.Invoke();
            else OnConnected.Invoke();
            break;
        }
        case Worker::Kind::Message: {
            // Parsing without exceptions yields a discarded value for bad JSON; it is not an
            // object, so the text goes to OnNonHubMessage.
            const auto json = nlohmann::json::parse(item.Text, nullptr, false);
            if (json.is_object() && json.contains("H") && json.contains("M") && json["H"].is_string() &&
                json["M"].is_string()) {
                std::vector<std::string> arguments;
                // An array [1, "x", {"k":2}] arrives as the texts 1, x and {"k":2}. A missing "A"
                // gives an empty list.
                if (json.contains("A") && json["A"].is_array())
                    for (const auto& a : json["A"])
                        arguments.push_back(a.is_string() ? a.get<std::string>() : a.dump());
                const auto it = mMethods.find({json["H"].get<std::string>(), json["M"].get<std::string>()});
                if (it != mMethods.end()) {
                    // Called through a copy, so the handler may call Off or On for its own entry
                    // while it runs.
                    const MethodCall call = it->second;
                    call(arguments);
                }
            } else {
                OnNonHubMessage.Invoke(item.Text);
            }
            break;
        }
        case Worker::Kind::Closed:
        case Worker::Kind::Error: {
            // The worker is dropped before the events, so a handler can call Open from there. The
            // item was moved out of the queue and outlives it.
            mWorker->Stop();
            mWorker.reset();
            // Failures in a row give 0.5, 1, 2, 4, 8 and then 8 s again. Connecting sets it to 0,
            // so the first drop afterwards waits 0.5 s.
            mBackoffSeconds =
                mBackoffSeconds <= 0.0 ? FirstBackoffSeconds : std::min(MaxBackoffSeconds, mBackoffSeconds * 2);
            SetState(HubConnectionState::Closed);
            if (item.What == Worker::Kind::Closed) OnClosed.Invoke();
            else OnError.Invoke(item.Text);
            break;
        }
        }
    }
}

} // namespace Quendra
