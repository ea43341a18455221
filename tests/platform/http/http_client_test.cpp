/*
 * Starts a WebPeer for each test, scripts its replies, and checks both what HttpClient reports and
 * what the peer received. Send returns an operation, and the tests bring it to completion by
 * calling Poll in a bounded loop or by stepping an Engine the client is attached to. A reply with
 * an error status still counts as a reply, while a transfer that fails ends with status 0, an
 * empty body and an error text. Callbacks run during polling; a reply decoder runs earlier, on
 * another thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/http/http_client.h"
#include "tests/peers/web_peer/web_peer.h"

namespace Quendra {
namespace {

using namespace std::chrono_literals;

struct HttpClientTest : ::testing::Test {
    std::unique_ptr<WebPeer> peer;
    // Declared after peer, so it is destroyed first, while the peer still runs.
    HttpClient client;

    void SetUp() override {
        auto started = WebPeer::Start();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use peer
        // without checking it.
        ASSERT_TRUE(started) << started.Error();
        peer = std::move(started.Value());
    }
    // Polls as the frame would until the request is done (bounded).
    HttpResponse Run(HttpRequest request) {
        auto op = client.Send(std::move(request));
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!op->IsDone() && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        // Not an ASSERT, because those return without a value and this method must return a
        // response. After a time-out the test goes on with whatever Response() holds.
        EXPECT_TRUE(op->IsDone());
        return op->Response();
    }
};

TEST_F(HttpClientTest, PostAndGetCarryMethodHeadersRawBodyAndStatus) {
    peer->Script("api/echo", {201, "{\"Status\":1}"});
    // The length is given because the body holds a zero byte; without it the string would end
    // after "a" and the test would not show that raw bytes get through.
    HttpRequest post = HttpRequest::Post(peer->BaseUrl() + "api/echo", std::string("a\0b\xff", 4));
    post.Headers = {{"Content-Type", "application/json"}, {"X-Probe", "one two"}};
    const HttpResponse created = Run(post);
    EXPECT_TRUE(created.HasResponse());
    EXPECT_TRUE(created.IsSuccess());
    EXPECT_EQ(created.StatusCode, 201);
    EXPECT_EQ(created.StatusMessage, "Created");
    EXPECT_EQ(created.Text(), "{\"Status\":1}");
    // The lookup ignores case, so the lower-case name finds the header however the peer spelled
    // it.
    EXPECT_EQ(created.Header("content-type"), "application/json; charset=utf-8");
    EXPECT_TRUE(created.Error.empty());

    const HttpResponse got = Run(HttpRequest::Get(peer->BaseUrl() + "api/echo?x=1"));
    // The script is not used up by the first request and matches without the query, so the GET
    // gets the same 201.
    EXPECT_EQ(got.StatusCode, 201);

    const auto log = peer->RequestsTo("/api/echo");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Method, "POST");
    EXPECT_EQ(log[0].Body, std::string("a\0b\xff", 4));
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].Header("x-probe"), "one two");
    // With Expect: 100-continue a client waits for the server's go-ahead before it sends the body,
    // so the header must not be added.
    EXPECT_FALSE(log[0].Header("Expect").has_value());
    EXPECT_EQ(log[1].Method, "GET");
    EXPECT_EQ(log[1].Target, "/api/echo?x=1");
    EXPECT_TRUE(log[1].Body.empty());
}

TEST_F(HttpClientTest, ErrorStatusesAreRepliesWithTheirBody) {
    peer->Script("boom", {500, "broken", "text/plain"});
    const HttpResponse boom = Run(HttpRequest::Get(peer->BaseUrl() + "boom"));
    // HasResponse says that a reply arrived, IsSuccess that its status is a good one; 500 gives
    // true and false.
    EXPECT_TRUE(boom.HasResponse());
    EXPECT_FALSE(boom.IsSuccess());
    EXPECT_EQ(boom.StatusCode, 500);
    EXPECT_EQ(boom.StatusMessage, "Internal Server Error");
    EXPECT_EQ(boom.Body, "broken");
    const HttpResponse missing = Run(HttpRequest::Get(peer->BaseUrl() + "nothing/here"));
    EXPECT_EQ(missing.StatusCode, 404);
}

TEST_F(HttpClientTest, FailedTransfersCompleteWithoutAReplyAndSayWhy) {
    std::uint16_t closedPort = 0;
    {
        auto other = WebPeer::Start();
        ASSERT_TRUE(other);
        // The port is copied out because the peer that owned it ends with this block.
        closedPort = other.Value()->Port();
    } // stopped: nothing listens there now
    // The reply is held for 3 s, far beyond the 0.2 s that the request below allows.
    peer->Script("slow", {200, "late", "text/plain", 3000ms});
    peer->Script("big", {200, std::string(4096, 'x'), "text/plain"});
    HttpRequest refused = HttpRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/api/x");
    HttpRequest slow = HttpRequest::Get(peer->BaseUrl() + "slow");
    slow.TimeoutSeconds = 0.2;
    HttpRequest big = HttpRequest::Get(peer->BaseUrl() + "big");
    big.MaxResponseBytes = 1000;
    // Bodies that never end, inflate past the limit, or trickle: the limit and the time-out end them.
    using Stream = WebPeer::Reply::Stream;
    peer->Script("endless", {200, "", "application/json", 0ms, Stream::Endless});
    // The compressed body unpacks to 64 MiB against a limit of 1 MiB, so the limit has to count
    // the bytes after inflating.
    peer->Script("bomb", {200, "", "application/json", 0ms, Stream::GzipBomb, 64u * 1024u * 1024u});
    peer->Script("drip", {200, std::string(100, ' '), "application/json", 20ms, Stream::Drip});
    HttpRequest endless = HttpRequest::Get(peer->BaseUrl() + "endless");
    endless.MaxResponseBytes = 1u << 20;
    HttpRequest bomb = HttpRequest::Get(peer->BaseUrl() + "bomb");
    bomb.MaxResponseBytes = 1u << 20;
    HttpRequest drip = HttpRequest::Get(peer->BaseUrl() + "drip");
    // Data keeps arriving here, so a limit on silence alone would not end it; the time-out has to
    // cover the whole transfer.
    drip.TimeoutSeconds = 0.3;
    HttpRequest injected = HttpRequest::Get(peer->BaseUrl() + "slow");
    // The line break would start a second header on the wire, so the request must fail before
    // anything is sent.
    injected.Headers = {{"Authorization", "Bearer x\r\nX-Evil: 1"}};
    struct Case {
        const char* name;
        HttpRequest request;
    };
    // The requests are copied into the table, so their limits and headers have to be set above
    // this point.
    const Case cases[] = {
        {"refused", refused},
        {"timed out", slow},
        {"too large", big},
        {"endless body", endless},
        {"compressed bomb", bomb},
        {"slow drip", drip},
        {"not http", HttpRequest::Get("file:///etc/hostname")},
        {"no address", HttpRequest::Get("")},
        {"header injection", injected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted so that a second completion would show as well as a missing one.
        int calls = 0;
        HttpResponse seen;
        auto op = client.Send(c.request, [&](const HttpResponse& r) {
            ++calls;
            seen = r;
        });
        // A bound on a run gone wrong only: on a busy machine the bomb's megabyte takes a while to inflate.
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (!op->IsDone() && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(op->IsDone());
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(seen.HasResponse());
        // This holds even where the peer did answer: the "too large" reply came with status 200,
        // yet nothing of a transfer cut short is passed on.
        EXPECT_EQ(seen.StatusCode, 0);
        EXPECT_TRUE(seen.Body.empty());
        EXPECT_FALSE(seen.Error.empty());
        // Picks the cases with a lowered limit, which must fail because of size and say so; the
        // others fail for reasons of their own.
        if (c.request.MaxResponseBytes < HttpRequest::DefaultMaxResponseBytes) {
            EXPECT_NE(seen.Error.find("reply larger than"), std::string::npos) << seen.Error;
        }
    }
    EXPECT_EQ(client.PendingCount(), 0u);
    // Two requests aimed at "slow", the timed-out one and the injected one, so a single record
    // shows that the second was never sent.
    EXPECT_TRUE(peer->RequestsTo("slow").size() == 1u) << "the injected header never left the client";
}

// The client given out when none is provided sends nothing: every request fails at the next poll, and
// the peer never hears of it.
TEST_F(HttpClientTest, TheNullClientFailsEveryRequestAtTheNextPollAndSendsNothing) {
    HttpClient null{NullService{}};
    std::string error;
    auto op = null.Send(HttpRequest::Get(peer->BaseUrl() + "anything"),
                        [&](const HttpResponse& response) { error = response.Error; });
    // Even a certain failure is not reported inside Send. The callback runs from Poll, as with a
    // working client, so callers meet one order of events.
    EXPECT_FALSE(op->IsDone());
    null.Poll();
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->Response().StatusCode, 0);
    EXPECT_EQ(error, "no HTTP client is provided");
    EXPECT_EQ(null.PendingCount(), 0u);
    EXPECT_TRUE(peer->Requests().empty());
}

TEST_F(HttpClientTest, TheFramePollsAndCallbacksRunOnItInOrder) {
    Engine engine;
    EngineScope engineCurrent{engine};
    // From here engine.Step polls the client, and the test never calls Poll itself.
    client.AttachTo(engine);
    client.AttachTo(engine); // once only
    EXPECT_TRUE(client.IsAttachedTo(engine));
    peer->Script("a", {200, "A", "text/plain"});
    std::vector<std::string> seen;
    bool inFrame = true;
    // Sent first, so its exception is thrown while the second request still has to be completed.
    client.Get(peer->BaseUrl() + "a", [&](const HttpResponse&) { throw std::runtime_error("handler fault"); });
    client.Get(peer->BaseUrl() + "a", [&](const HttpResponse& r) {
        // Stays true only if the engine was in a frame when the callback ran.
        inFrame = inFrame && engine.IsInFrame();
        seen.push_back(std::string(r.Text()));
        // A callback may start the next request.
        client.Get(peer->BaseUrl() + "missing",
                   [&](const HttpResponse& next) { seen.push_back(std::to_string(next.StatusCode)); });
    });
    // Ends once both "A" and "404" are in, or after 5000 steps, which with the sleep is at least
    // five seconds.
    for (int i = 0; i < 5000 && seen.size() < 2; ++i) {
        engine.Step(1.0 / 60.0);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "404"})) << "a throwing callback does not stop the others";
    EXPECT_TRUE(inFrame);
    engine.Shutdown();
    // Shutdown has to detach the client, because the client belongs to the fixture and outlives
    // this local engine.
    EXPECT_FALSE(client.IsAttachedTo(engine));
}

TEST_F(HttpClientTest, DownloadsFilesFromTheContentFolderAsBytes) {
    // A running peer holds its port, so the number keeps the folders of tests running side by side
    // apart.
    const auto root = std::filesystem::temp_directory_path() / ("quendra_http_" + std::to_string(peer->Port()));
    std::filesystem::create_directories(root / "images" / "flags");
    // Eleven bytes with a zero among them, so the length is given. The line breaks would also show
    // any text conversion on the way.
    const std::string bytes("\x89PNG\r\n\x1a\n\0\x01\x02", 11);
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // peer reads the file.
    std::ofstream(root / "images" / "flags" / "tr.png", std::ios::binary) << bytes;
    peer->ServeFiles(root);
    const HttpResponse file = Run(HttpRequest::Get(peer->BaseUrl() + "images/flags/tr.png"));
    EXPECT_EQ(file.StatusCode, 200);
    ASSERT_EQ(file.Bytes().size(), bytes.size());
    EXPECT_EQ(file.Body, bytes);
    EXPECT_EQ(file.Header("Content-Type"), "image/png");
    EXPECT_EQ(Run(HttpRequest::Get(peer->BaseUrl() + "images/flags/none.png")).StatusCode, 404);
    // %2e%2e is an encoded "..", so this path climbs out of the served folder. The peer answers
    // 403, unlike the 404 for a file that is absent.
    EXPECT_EQ(Run(HttpRequest::Get(peer->BaseUrl() + "images/%2e%2e/%2e%2e/etc/hostname")).StatusCode, 403);
    std::filesystem::remove_all(root);
}

TEST_F(HttpClientTest, TheReplyDecoderRunsOffTheFrameBeforeCompletion) {
    peer->Script("api/data", {200, "{\"Status\":1}"});
    HttpRequest request = HttpRequest::Post(peer->BaseUrl() + "api/data", "{}");
    const std::thread::id frame = std::this_thread::get_id();
    // Shared ownership keeps the results alive as long as the callback that writes them, whichever
    // thread lets go last.
    auto decoderThread = std::make_shared<std::thread::id>();
    auto decodedBody = std::make_shared<std::string>();
    // The reply is passed by non-const reference, so the decoder can move the body out instead of
    // copying it. The test reads the results without a lock because the operation is done only
    // after the decoder has returned.
    request.OnReplyThread = [decoderThread, decodedBody](HttpResponse& r) {
        *decoderThread = std::this_thread::get_id();
        *decodedBody = std::move(r.Body);
    };
    const HttpResponse response = Run(std::move(request));
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(*decodedBody, "{\"Status\":1}") << "the decoder saw the whole body before the frame did";
    EXPECT_TRUE(response.Body.empty()) << "and may take it";
    EXPECT_NE(*decoderThread, frame);
}

} // namespace
} // namespace Quendra
