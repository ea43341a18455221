#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include "server/game/game_server.h"

namespace Quendra {

// The game server's line to the local web service (the key as bearer), from a thread of its own so the
// game server never waits on it. It tells the service how each live match ended (its
// "gameserver/liveresult" route) and hands back the service's figures of the match (Elo, XP, chips and
// their changes): a report the service does not answer is settled without figures at once and tried again
// a few times, a second apart; then it is logged and dropped. It also fetches both seats' items and wallets
// (its "gameserver/sessionitems" route), once: an unanswered fetch gives none; and it tells the service of each
// shot, whose charges the service spends ("gameserver/shotcharges"), once.
class ResultReporter {
public:
    ResultReporter(std::string host, std::uint16_t port, std::string key);
    ~ResultReporter();
    ResultReporter(const ResultReporter&) = delete;
    ResultReporter& operator=(const ResultReporter&) = delete;

    void Report(const GameServer::MatchOver& over, GameServer::Options::Settled settled = {});
    void FetchSessionItems(const std::string& player1Id, const std::string& player2Id,
                           GameServer::Options::ItemsFetched fetched);
    // Tells the service of a shot of the player in the match: its charged items each lose a charge.
    void SpendShotCharges(const std::string& matchId, const std::string& playerId,
                          GameServer::Options::ChargesSpent spent);
    // Reports the service answered since start (a refusal is final too).
    int Delivered() const;

    static constexpr int Attempts = 5;

private:
    void Run();
    // Told the envelope's data of a successful answer, or none.
    using Answered = std::function<void(std::optional<std::string> data)>;
    struct Pending {
        std::string Route;
        std::string Body;
        Answered OnAnswer;
        // Results are tried again and counted; item fetches are not.
        bool IsResult = false;
    };
    // False when the service did not answer; `data` gets the data of a successful answer.
    bool Post(const Pending& request, std::optional<std::string>& data);

    std::string mHost;
    std::uint16_t mPort;
    std::string mKey;
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Pending> mQueue;
    bool mStopping = false;
    int mDelivered = 0;
    std::thread mThread;
};

} // namespace Quendra
