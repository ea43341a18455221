#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include "server/game/game_server.h"

namespace Quendra {

// Tells the local web service how each live match ended (its "gameserver/liveresult" route, the key as
// bearer), from a thread of its own so the game server never waits on it, and hands back the service's
// figures of the match (Elo, XP, chips and their changes). A report the service does not answer is
// settled without figures at once and tried again a few times, a second apart; then it is logged and
// dropped.
class ResultReporter {
public:
    ResultReporter(std::string host, std::uint16_t port, std::string key);
    ~ResultReporter();
    ResultReporter(const ResultReporter&) = delete;
    ResultReporter& operator=(const ResultReporter&) = delete;

    void Report(const GameServer::MatchOver& over, GameServer::Options::Settled settled = {});
    // Reports the service answered since start (a refusal is final too).
    int Delivered() const;

    static constexpr int Attempts = 5;

private:
    void Run();
    struct Pending {
        std::string Body;
        GameServer::Options::Settled Settled;
    };
    // False when the service did not answer; `figures` gets the settled match's record, if any.
    bool Post(const std::string& body, std::optional<QuendraNetwork::V2GameOverData>& figures);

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
