/*
 * Runs a small HTTP server on a loopback port, with its own thread, and answers with scripted
 * replies or files while logging each request it parses. Every accepted socket gets a session that
 * keeps itself alive through the shared pointer in its pending handler, and loops from read to
 * answer to write until the connection ends. Replies, the file root and the log are shared between
 * the caller's threads and the server thread under one mutex. Replies that stream take a separate
 * path that writes raw bytes to the socket and never returns to reading.
 */
#include "tests/peers/web_peer/web_peer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace Quendra {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

namespace {

// The casts matter: std::tolower is undefined for negative values, which a plain char above 127
// can be.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Gives scripts, logged requests and lookups one common key: the query is cut and a leading slash
// added, so "user/data?x=1" becomes "/user/data". Percent escapes and letter case are left as they
// are.
std::string NormalPath(std::string_view path) {
    std::string out(path.substr(0, path.find('?')));
    if (out.empty() || out.front() != '/') out.insert(out.begin(), '/');
    return out;
}

// Turns "a%20b" into "a b" and yields nullopt for a cut or non-hex escape. A '%' needs two
// characters after it, so "%4" fails: with i = 0, i + 2 is 2, which is not below the size of 2. A
// '+' stays a plus.
std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return std::nullopt;
        out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    return out;
}

// The extension is compared with its case, so "A.PNG" is sent as application/octet-stream.
std::string ContentTypeOf(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".json") return "application/json";
    if (ext == ".txt" || ext == ".xml") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

// `size` zero bytes, gzip-encoded: about a thousandth of the size.
std::string GzipZeros(std::size_t size) {
    z_stream z{};
    // Window bits of 15 give the largest window, and the added 16 makes zlib write a gzip header
    // and trailer instead of its own.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(64 * 1024, '\0');
    std::string out;
    char buffer[64 * 1024];
    std::size_t left = size;
    int flush = Z_NO_FLUSH;
    do {
        const std::size_t take = std::min(left, zeros.size());
        left -= take;
        // Z_FINISH goes with the last block only. For 100000 bytes the blocks are 65536 and then
        // 34464, which leaves 0 and ends the stream; a size of 0 still makes one pass and gives a
        // valid empty gzip stream.
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        z.avail_in = static_cast<uInt>(take);
        // A full output buffer means deflate may hold more, so it is called again until it leaves
        // room.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof(buffer);
            deflate(&z, flush);
            out.append(buffer, sizeof(buffer) - z.avail_out);
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    return out;
}

} // namespace

// Names match without regard to case, as HTTP requires; when a header is repeated, the first one
// wins.
std::optional<std::string> WebPeer::Request::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

struct WebPeer::Impl {
    net::io_context io;
    tcp::acceptor acceptor{io};
    std::thread thread;
    std::uint16_t port = 0;

    // Guards replies, files and log, which the server thread reads or writes while callers script
    // and query.
    mutable std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::optional<std::filesystem::path> files;
    std::vector<Request> log;

    // Logs the request and decides the answer.
    Reply Answer(const http::request<http::string_body>& in) {
        Request request;
        request.Method = std::string(in.method_string());
        request.Target = std::string(in.target());
        request.Path = NormalPath(request.Target);
        for (const auto& field : in)
            request.Headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        request.Body = in.body();
        std::unique_lock lock(mutex);
        // Logged before any answer is chosen, so a client that has its reply can already find the
        // request in the log, refused ones included.
        log.push_back(request);
        // A scripted reply wins over a file and applies to any method. It is copied out under the
        // lock, since Script may replace the stored one at any moment.
        if (const auto it = replies.find(request.Path); it != replies.end()) return it->second;
        const std::optional<std::filesystem::path> root = files;
        // The root was copied above, so the disk is read without holding up callers that want the
        // lock.
        lock.unlock();
        if (!root || in.method() != http::verb::get) return Reply{404, "no such route", "text/plain"};
        return ServeFile(*root, request.Path);
    }

    static Reply ServeFile(const std::filesystem::path& root, std::string_view path) {
        const auto decoded = PercentDecode(path);
        if (!decoded) return Reply{400, "bad path", "text/plain"};
        std::filesystem::path relative;
        std::stringstream parts(*decoded);
        // The path is split after decoding, so "%2e%2e" is seen as ".." and refused, and "%2F"
        // counts as a separator. Empty and "." parts are dropped: "/a//./b.png" becomes "a/b.png".
        for (std::string part; std::getline(parts, part, '/');) {
            if (part.empty() || part == ".") continue;
            if (part == ".." || part.find('\\') != std::string::npos)
                return Reply{403, "outside the content folder", "text/plain"};
            relative /= part;
        }
        const std::filesystem::path file = root / relative;
        std::error_code ec;
        // The bare root and folders get a 404, as there is no listing; the error code keeps a
        // failed lookup from throwing.
        if (relative.empty() || !std::filesystem::is_regular_file(file, ec))
            return Reply{404, "no such file", "text/plain"};
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return Reply{200, std::move(bytes), ContentTypeOf(file)};
    }

    void Accept() {
        acceptor.async_accept(net::make_strand(io), [this](beast::error_code ec, tcp::socket socket) {
            if (ec) return; // closed on stop
            std::make_shared<Session>(*this, std::move(socket))->Read();
            Accept();
        });
    }

    // One connection: read a request, answer it (after the scripted delay), and go on while kept alive.
    struct Session : std::enable_shared_from_this<Session> {
        Impl& peer;
        beast::tcp_stream stream;
        // Kept across requests, because a read may take in bytes of the next request, which the
        // following read then needs.
        beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::response<http::string_body> response;
        net::steady_timer timer;

        Session(Impl& p, tcp::socket socket) : peer(p), stream(std::move(socket)), timer(stream.get_executor()) {}

        void Read() {
            request = {};
            http::async_read(stream, buffer, request, [self = shared_from_this()](beast::error_code ec, std::size_t) {
                // A client that closes the connection between requests also ends up here. No new
                // operation is started, so the last shared pointer goes and the session is
                // destroyed.
                if (ec) {
                    beast::error_code ignored;
                    self->stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
                    return;
                }
                self->OnRequest();
            });
        }

        // The misbehaving forms are written by hand: a never-ending chunked body, a byte-by-byte drip, a bomb.
        std::string headText;
        // Asio does not copy the bytes it is given, so the head and body being sent live in the
        // session, which the handlers keep alive until the write ends.
        std::string raw;
        std::size_t dripped = 0;
        Reply streamed;

        void WriteStreamed() {
            const Reply& r = streamed;
            std::string head = "HTTP/1.1 " + std::to_string(r.Status) +
                               " OK\r\nServer: quendra-web-peer\r\nContent-Type: " + r.ContentType +
                               "\r\nConnection: close\r\n";
            if (r.Kind == Reply::Stream::Endless) {
                head += "Transfer-Encoding: chunked\r\n\r\n";
                raw = std::string(64 * 1024, ' ');
                // Chunk sizes are hexadecimal: 10000 is 65536, the 64 * 1024 spaces put in raw
                // just before. The two numbers must change together, or the client sees broken
                // framing.
                raw = "10000\r\n" + raw + "\r\n";
                headText = std::move(head);
                net::async_write(stream.socket(), net::buffer(headText),
                                 [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                     if (!ec) self->WriteEndless();
                                 });
                return;
            }
            if (r.Kind == Reply::Stream::GzipBomb) {
                // Content-Length must be the compressed size, so the body is built before the head
                // is finished. InflatedBytes is what the client gets after decoding.
                raw = GzipZeros(r.InflatedBytes);
                head += "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(raw.size()) + "\r\n\r\n";
                raw = head + raw;
                net::async_write(stream.socket(), net::buffer(raw),
                                 [self = shared_from_this()](beast::error_code, std::size_t) {
                                     beast::error_code ignored;
                                     self->stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
                                 });
                return;
            }
            raw = r.Body;
            // The full length is announced at the start, so the client keeps waiting for the rest
            // while the bytes trickle in.
            head += "Content-Length: " + std::to_string(raw.size()) + "\r\n\r\n";
            headText = std::move(head);
            net::async_write(stream.socket(), net::buffer(headText),
                             [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                 if (!ec) self->WriteDrip();
                             });
        }

        void WriteEndless() {
            net::async_write(stream.socket(), net::buffer(raw),
                             [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                 if (!ec) self->WriteEndless(); // until the client hangs up
                             });
        }

        // Here Delay is the pause before each single byte: a 10-byte body with a delay of 100 ms
        // takes at least a second. After the last byte no handler is left, so the session ends and
        // its socket closes.
        void WriteDrip() {
            if (dripped >= raw.size()) return;
            timer.expires_after(streamed.Delay);
            timer.async_wait([self = shared_from_this()](beast::error_code ec) {
                if (ec) return;
                net::async_write(self->stream.socket(), net::buffer(self->raw.data() + self->dripped, 1),
                                 [self](beast::error_code ec2, std::size_t) {
                                     if (ec2) return;
                                     ++self->dripped;
                                     self->WriteDrip();
                                 });
            });
        }

        void OnRequest() {
            Reply reply = peer.Answer(request);
            if (reply.Kind != Reply::Stream::Whole) {
                streamed = std::move(reply);
                WriteStreamed();
                return;
            }
            response = {};
            // The version is set before keep_alive, which uses it to decide whether a Connection
            // header is needed.
            response.version(request.version());
            response.result(static_cast<unsigned>(reply.Status));
            response.set(http::field::server, "quendra-web-peer");
            response.set(http::field::content_type, reply.ContentType);
            response.keep_alive(request.keep_alive());
            response.body() = std::move(reply.Body);
            // Sets Content-Length from the body, so it has to come after the body is in place.
            response.prepare_payload();
            if (reply.Delay.count() <= 0) {
                Write();
                return;
            }
            timer.expires_after(reply.Delay);
            timer.async_wait([self = shared_from_this()](beast::error_code ec) {
                if (!ec) self->Write();
            });
        }

        void Write() {
            http::async_write(stream, response, [self = shared_from_this()](beast::error_code ec, std::size_t) {
                // Without keep-alive the shutdown tells the client that the reply is complete;
                // otherwise the same session reads the next request.
                if (ec || !self->response.keep_alive()) {
                    beast::error_code ignored;
                    self->stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
                    return;
                }
                self->Read();
            });
        }
    };
};

Result<std::unique_ptr<WebPeer>> WebPeer::Start() {
    auto impl = std::make_unique<Impl>();
    beast::error_code ec;
    // Port 0 lets the system pick a free port, so several peers can run at once; the real number
    // is read back after the bind.
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), 0);
    impl->acceptor.open(endpoint.protocol(), ec);
    // Each step runs only if the ones before it succeeded, so ec still holds the first failure for
    // the message.
    if (!ec) impl->acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) impl->acceptor.bind(endpoint, ec);
    if (!ec) impl->acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) return Result<std::unique_ptr<WebPeer>>::Fail("web peer: cannot listen on 127.0.0.1: " + ec.message());
    impl->port = impl->acceptor.local_endpoint().port();
    // The first accept is queued before the thread starts, since run() returns at once when it has
    // no work. The raw pointer stays valid because moving the unique_ptr does not move the Impl.
    impl->Accept();
    Impl* raw = impl.get();
    impl->thread = std::thread([raw] { raw->io.run(); });
    return Result<std::unique_ptr<WebPeer>>::Ok(std::unique_ptr<WebPeer>(new WebPeer(std::move(impl))));
}

WebPeer::WebPeer(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}

// The acceptor is closed on the server thread, the one that uses it. Stopping the context makes
// run() return even while an endless or dripping reply is in progress, and the join ensures that
// no handler is running when Impl is destroyed.
WebPeer::~WebPeer() {
    net::post(mImpl->io, [impl = mImpl.get()] {
        beast::error_code ignored;
        impl->acceptor.close(ignored);
        impl->io.stop();
    });
    if (mImpl->thread.joinable()) mImpl->thread.join();
}

std::uint16_t WebPeer::Port() const { return mImpl->port; }

std::string WebPeer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(mImpl->port) + "/"; }

// Can be called while the server runs: it replaces an earlier reply for the same path and holds
// for every later request, not just the next one.
void WebPeer::Script(std::string path, Reply reply) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->replies[NormalPath(path)] = std::move(reply);
}

void WebPeer::ServeFiles(std::filesystem::path root) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->files = std::move(root);
}

std::vector<WebPeer::Request> WebPeer::Requests() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->log;
}

// Takes the path with or without the leading slash; a query in it is ignored. The result is a
// copy, in order of arrival.
std::vector<WebPeer::Request> WebPeer::RequestsTo(std::string_view path) const {
    const std::string wanted = NormalPath(path);
    std::lock_guard lock(mImpl->mutex);
    std::vector<Request> out;
    for (const Request& r : mImpl->log)
        if (r.Path == wanted) out.push_back(r);
    return out;
}

} // namespace Quendra
