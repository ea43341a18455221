/*
 * Queues requests to the web service and posts them one at a time from a worker thread, handing
 * each outcome to a callback. Report, FetchSessionItems and SpendShotCharges wrap the caller's
 * callback in one that reads the JSON data, push the request under mMutex and wake Run. Run takes
 * requests in order, calls Post with the lock released and runs the wrapper on the worker thread.
 * The host, port and key stay as constructed, so Post reads them without the mutex.
 */
#include "server/game/result_reporter.h"

#include <array>
#include <map>
#include <chrono>
#include <vector>
#include <cstdio>
#include <utility>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include "platform/json/json.h"
#include "records/realtime/session_item_data.h"
#include "records/web/charge_amount_response.h"
#include "records/web/match_result_request.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"
#include "web/response_result.h"

namespace Quendra {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// Run starts inside this initializer list, so mThread has to stay the last member declared: the
// mutex, queue and flags it uses must be built before it.
ResultReporter::ResultReporter(std::string host, std::uint16_t port, std::string key)
    : mHost(std::move(host)), mPort(port), mKey(std::move(key)), mThread([this] { Run(); }) {}

ResultReporter::~ResultReporter() {
    {
        // The flag is set under the mutex so that Run can't miss it between testing its wait
        // condition and going to sleep.
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    // Blocks until Run has emptied the queue, so callbacks can still run during destruction and
    // what they capture must live that long.
    mThread.join();
}

void ResultReporter::Report(const GameServer::MatchOver& over, GameServer::Options::Settled settled) {
    QuendraService::MatchResultRequest report;
    report.RequestId = over.MatchId;
    report.P1PlayerId = over.Player1Id;
    report.P2PlayerId = over.Player2Id;
    report.Result = over.Result;
    report.NormalFinished = over.NormalFinished;
    Answered answered;
    if (settled)
        answered = [settled = std::move(settled)](std::optional<std::string> data) {
            // A settled match comes back with its figures; one settled before, with the figures as they stand.
            std::optional<QuendraNetwork::V2GameOverData> figures;
            if (data)
                if (auto read = Json::Read<QuendraNetwork::V2GameOverData>(*data); read.Ok())
                    figures = std::move(read.Value());
            settled(std::move(figures));
        };
    {
        const std::lock_guard lock(mMutex);
        mQueue.push_back({"gameserver/liveresult", Json::Write(report), std::move(answered), true});
    }
    mWake.notify_all();
}

void ResultReporter::FetchSessionItems(const std::string& player1Id, const std::string& player2Id,
                                       GameServer::Options::ItemsFetched fetched) {
    Answered answered = [fetched = std::move(fetched)](std::optional<std::string> data) {
        std::optional<std::array<QuendraNetwork::SessionItemData, 2>> seats;
        auto read = Json::Read<std::vector<QuendraService::UserData>>(data.value_or("null"));
        // Seats are filled by position, the first user for player1Id and the second for player2Id,
        // in the order the ids are sent; an answer with any other count than two fills neither
        // seat.
        if (data && read.Ok() && read.Value().size() == 2) {
            seats.emplace();
            for (std::size_t i = 0; i < 2; ++i) {
                const QuendraService::UserData& user = read.Value()[i];
                std::vector<QuendraNetwork::SessionUserItemData> items;
                for (const auto& owned : user.UserItems.value_or(std::vector<QuendraService::UserItemData>{}))
                    if (owned.ItemData) items.emplace_back(owned);
                (*seats)[i] = QuendraNetwork::SessionItemData(std::move(items), user.Chips, user.Gold);
            }
        } else {
            std::fprintf(stderr, "game_server: the web service gave no items of both seats\n");
        }
        // Called on failure too, with an empty optional, and without a test for an empty function:
        // unlike settled in Report, fetched must be set.
        fetched(std::move(seats));
    };
    {
        const std::lock_guard lock(mMutex);
        mQueue.push_back({"gameserver/sessionitems", Json::Write(std::vector<std::string>{player1Id, player2Id}),
                          std::move(answered), false});
    }
    mWake.notify_all();
}

void ResultReporter::SpendShotCharges(const std::string& matchId, const std::string& playerId,
                                      GameServer::Options::ChargesSpent spent) {
    Answered answered = [spent = std::move(spent)](std::optional<std::string> data) {
        std::optional<QuendraService::ChargeAmountResponse> response;
        if (data) {
            if (auto read = Json::Read<QuendraService::ChargeAmountResponse>(*data); read.Ok())
                response = std::move(read.Value());
            else std::fprintf(stderr, "game_server: the web service's charge answer is unreadable\n");
        }
        spent(std::move(response));
    };
    const std::map<std::string, std::string> body{{"MatchId", matchId}, {"PlayerId", playerId}};
    {
        const std::lock_guard lock(mMutex);
        // Sent once: a lost answer is not sent again, so no shot spends twice.
        mQueue.push_back({"gameserver/shotcharges", Json::Write(body), std::move(answered), false});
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
        // Requests still queued at a stop are tried once each.
        if (mQueue.empty()) return;
        Pending next = std::move(mQueue.front());
        mQueue.pop_front();
        // Fixed when the request is taken: a result gets 5 attempts with 4 one-second pauses
        // between them, while any other request, or one taken after the stop, gets 1.
        const int attempts = mStopping || !next.IsResult ? 1 : Attempts;
        // Posting, pausing and the callback all run unlocked, so callers can queue meanwhile and a
        // callback may itself call Report; mMutex isn't recursive and would deadlock otherwise.
        lock.unlock();
        bool taken = false;
        for (int attempt = 0; attempt < attempts && !taken; ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::seconds(1));
            std::optional<std::string> data;
            // If the first attempt fails, the callback gets no data and is used up; a later
            // success still counts as delivered, but its data is not passed on.
            taken = Post(next, data);
            // The players wait for the answer: the first attempt gives it, with or without data.
            if (next.OnAnswer) std::exchange(next.OnAnswer, {})(std::move(data));
        }
        if (!taken)
            std::fprintf(stderr, "game_server: a request to %s did not reach the web service; dropped\n",
                         next.Route.c_str());
        lock.lock();
        if (taken && next.IsResult) ++mDelivered;
    }
}

bool ResultReporter::Post(const Pending& pending, std::optional<std::string>& data) {
    try {
        // Each call makes its own connection and closes it on return. A failed resolve, connect,
        // write or read throws, and the catch below turns that into false, which lets Run try a
        // result again.
        net::io_context io;
        net::ip::tcp::resolver resolver(io);
        beast::tcp_stream stream(io);
        stream.expires_after(std::chrono::seconds(5));
        stream.connect(resolver.resolve(mHost, std::to_string(mPort)));
        http::request<http::string_body> request{http::verb::post, "/api/" + pending.Route, 11};
        request.set(http::field::host, mHost);
        request.set(http::field::content_type, "application/json");
        request.set(http::field::authorization, "Bearer " + mKey);
        request.body() = pending.Body;
        request.prepare_payload();
        http::write(stream, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(stream, buffer, response);
        beast::error_code ignored;
        // The error goes to ignored rather than being thrown: the response is already here, and a
        // throw would return false and send an answered result again.
        stream.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
        // The envelope's status says whether the service took it; a refusal is final.
        if (response.result() != http::status::ok) {
            std::fprintf(stderr, "game_server: the web service answered %s with HTTP %u\n", pending.Route.c_str(),
                         static_cast<unsigned>(response.result_int()));
            // A 404 returns true and ends the attempts, a 503 returns false and leaves a result to
            // be retried; data stays empty in both cases.
            return response.result_int() < 500;
        }
        ResponseResult envelope;
        std::string error;
        if (!ResponseResult::ReadEnvelope(response.body(), envelope, error)) {
            std::fprintf(stderr, "game_server: the web service's answer to %s is unreadable: %s\n",
                         pending.Route.c_str(), error.c_str());
            return true;
        }
        // Any other status leaves data empty yet still returns true, so a refused result is
        // counted in mDelivered while its callback gets nothing.
        if (envelope.Status == QuendraService::ResponseCode::Success) data = envelope.Data;
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game_server: %s not sent: %s\n", pending.Route.c_str(), e.what());
        return false;
    }
}

} // namespace Quendra
