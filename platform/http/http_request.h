#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Quendra {

struct HttpResponse;

// One HTTP request as the client sends it. The body is raw bytes (any content); headers go out as given,
// in order. Only http and https addresses are fetched.
struct HttpRequest {
    // "GET", "POST", "PUT", "DELETE", "HEAD", ...
    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    // Seconds to establish the connection, and for the whole transfer; 0 means no limit.
    double ConnectTimeoutSeconds = 15.0;
    double TimeoutSeconds = 60.0;
    // A reply body larger than this fails the request instead of filling memory; checked as the body streams
    // in (after decompression), so a refused body never takes more than about twice this.
    std::size_t MaxResponseBytes = DefaultMaxResponseBytes;
    // Runs on the network thread once a reply has fully arrived, before the frame sees it: for work too heavy
    // for a frame, such as decoding a large body. It may take the body (freeing it there, not on the frame).
    // It must touch nothing of the main thread; what it produces is handed over safely with the completion.
    std::function<void(HttpResponse&)> OnReplyThread;

    // The default limit of a reply body (downloads); the web client's posts take its JSON reader's limit.
    static constexpr std::size_t DefaultMaxResponseBytes = 64u * 1024u * 1024u;

    // A GET of the address with the default limits.
    static HttpRequest Get(std::string url) {
        HttpRequest request;
        request.Url = std::move(url);
        return request;
    }
    // A POST of the body to the address with the default limits.
    static HttpRequest Post(std::string url, std::string body) {
        HttpRequest request;
        request.Method = "POST";
        request.Url = std::move(url);
        request.Body = std::move(body);
        return request;
    }
};

} // namespace Quendra
