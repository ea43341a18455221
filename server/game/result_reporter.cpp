#include "server/game/result_reporter.h"

#include <chrono>
#include <cstdio>
#include <utility>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include "platform/json/json.h"
#include "web/records/match_result_request.h"
#include "web/response_result.h"

namespace Quendra {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

ResultReporter::ResultReporter(std::string host, std::uint16_t port, std::string key)
    : mHost(std::move(host)), mPort(port), mKey(std::move(key)), mThread([this] { Run(); }) {}

ResultReporter::~ResultReporter() {
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    mThread.join();
}

void ResultReporter::Report(const GameServer::MatchOver& over, GameServer::Options::Settled settled) {
    QuendraService::MatchResultRequest report;
    report.RequestId = over.MatchId;
    report.P1PlayerId = over.Player1Id;
    report.P2PlayerId = over.Player2Id;
    report.Result = over.Result;
    report.NormalFinished = over.NormalFinished;
    {
        const std::lock_guard lock(mMutex);
        mQueue.push_back({Json::Write(report), std::move(settled)});
    }
    mWake.notify_all();
}

int ResultReporter::Delivered() const {
    const std::lock_guard lock(mMutex);
    return mDelivered;
}

void ResultReporter::Run() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
        // Reports still queued at a stop are tried once each.
        if (mQueue.empty()) return;
        Pending next = std::move(mQueue.front());
        mQueue.pop_front();
        const int attempts = mStopping ? 1 : Attempts;
        lock.unlock();
        bool taken = false;
        for (int attempt = 0; attempt < attempts && !taken; ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::seconds(1));
            std::optional<QuendraNetwork::V2GameOverData> figures;
            taken = Post(next.Body, figures);
            // The players wait for their result: the first attempt settles it, with or without figures.
            if (next.Settled) std::exchange(next.Settled, {})(std::move(figures));
        }
        if (!taken) std::fprintf(stderr, "game_server: a match result did not reach the web service; dropped\n");
        lock.lock();
        if (taken) ++mDelivered;
    }
}

bool ResultReporter::Post(const std::string& body, std::optional<QuendraNetwork::V2GameOverData>& figures) {
    try {
        net::io_context io;
        net::ip::tcp::resolver resolver(io);
        beast::tcp_stream stream(io);
        stream.expires_after(std::chrono::seconds(5));
        stream.connect(resolver.resolve(mHost, std::to_string(mPort)));
        http::request<http::string_body> request{http::verb::post, "/api/gameserver/liveresult", 11};
        request.set(http::field::host, mHost);
        request.set(http::field::content_type, "application/json");
        request.set(http::field::authorization, "Bearer " + mKey);
        request.body() = body;
        request.prepare_payload();
        http::write(stream, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(stream, buffer, response);
        beast::error_code ignored;
        stream.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
        // The envelope's status says whether the service took it; a refusal is final.
        if (response.result() != http::status::ok) {
            std::fprintf(stderr, "game_server: the web service answered a match result with HTTP %u\n",
                         static_cast<unsigned>(response.result_int()));
            return response.result_int() < 500;
        }
        ResponseResult envelope;
        std::string error;
        if (!ResponseResult::ReadEnvelope(response.body(), envelope, error)) {
            std::fprintf(stderr, "game_server: the web service's answer to a match result is unreadable: %s\n",
                         error.c_str());
            return true;
        }
        if (envelope.Status != QuendraService::ResponseCode::Success) return true;
        // A settled match comes back with its figures; one settled before, with none.
        if (auto read = Json::Read<QuendraNetwork::V2GameOverData>(envelope.Data); read.Ok())
            figures = std::move(read.Value());
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game_server: match result not sent: %s\n", e.what());
        return false;
    }
}

} // namespace Quendra
