#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include "platform/core/service_locator.h"
#include "platform/http/http_operation.h"
#include "platform/http/http_request.h"

namespace Quendra {

class Engine;

// The game's HTTP client. Requests run on a network thread of the client's own (connection, transfer,
// decompression, the body limit and a request's OnReplyThread); Poll, which the frame calls once per frame
// (AttachTo), only hands the finished ones over and runs their callbacks on the main thread, so a slow, endless
// or inflating reply costs the frame nothing. TLS certificates and host names are verified. A failed transfer
// is an HttpResponse with StatusCode 0 and an error text, never an exception. Main thread only (the network
// thread is internal).
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Starts no network thread: every request completes in the next Poll with an error.
    explicit HttpClient(NullService);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of the application, polled by the engine it is attached to: the one provided to the
    // ServiceLocator, else the null client.
    static HttpClient& Shared();

    // Starts a request; `done` (optional) is called from a later Poll with the outcome. A request that
    // cannot even start (bad header text, say) completes in the next Poll with its error.
    std::shared_ptr<HttpOperation> Send(HttpRequest request, Callback done = {});
    // GET of the address; the reply body is the downloaded text or bytes.
    std::shared_ptr<HttpOperation> Get(const std::string& url, Callback done = {});

    // Completes the transfers the network thread has finished, calling their callbacks; never blocks.
    // A callback that throws is logged; the others still run.
    void Poll();
    // Polls once at the start of every frame of the engine (idempotent); detaches itself when the engine
    // shuts down.
    void AttachTo(Engine& engine);
    void Detach();
    bool IsAttachedTo(const Engine& engine) const;

    // Requests started and not yet completed.
    std::size_t PendingCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace Quendra
