#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "platform/core/result.h"

namespace Quendra {

// A real HTTP/1.1 server on 127.0.0.1 for tests: the game-server web interface with scripted replies per
// route, and the content host serving files from a folder. It listens on a port the system picks and
// answers from a thread of its own; every request is logged for the test to read. Thread-safe.
class WebPeer {
public:
    // What the peer answers on one route.
    struct Reply {
        int Status = 200;
        std::string Body;
        std::string ContentType = "application/json; charset=utf-8";
        // Held back this long before the answer goes out (for Drip: the pause before each byte).
        std::chrono::milliseconds Delay{0};
        // How the body goes out: at once; as a chunked body that never ends; one byte at a time; or gzip-encoded
        // zeros that inflate to InflatedBytes (Body unused) from a small compressed body.
        enum class Stream { Whole, Endless, Drip, GzipBomb };
        Stream Kind = Stream::Whole;
        std::size_t InflatedBytes = 0;
    };
    // One request as the peer received it.
    struct Request {
        std::string Method;
        // The whole request target, query included, and its path alone.
        std::string Target;
        std::string Path;
        std::vector<std::pair<std::string, std::string>> Headers;
        std::string Body;
        // The first header of this name, ignoring letter case.
        std::optional<std::string> Header(std::string_view name) const;
    };

    // Starts listening on 127.0.0.1 at a free port.
    static Result<std::unique_ptr<WebPeer>> Start();
    ~WebPeer();
    WebPeer(const WebPeer&) = delete;
    WebPeer& operator=(const WebPeer&) = delete;

    std::uint16_t Port() const;
    // "http://127.0.0.1:<port>/".
    std::string BaseUrl() const;

    // Every later request whose path is `path` (a leading "/" optional) gets this reply, whatever its method.
    void Script(std::string path, Reply reply);
    // GET requests of no scripted route are served from files below this folder (404 when missing);
    // paths that climb out of it are refused.
    void ServeFiles(std::filesystem::path root);

    // The requests received so far, oldest first; optionally only those of one path.
    std::vector<Request> Requests() const;
    std::vector<Request> RequestsTo(std::string_view path) const;

private:
    struct Impl;
    explicit WebPeer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> mImpl;
};

} // namespace Quendra
