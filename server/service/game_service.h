#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include "platform/core/result.h"

namespace Quendra {

// Where the service listens and keeps its files. Port 0 lets the system pick a free one.
struct ServiceOptions {
    std::uint16_t WebPort = 0;
    std::uint16_t ContentPort = 0;
    // The service's database lives here (and, from older versions, its files of one store each).
    std::filesystem::path DataFolder;
    // service.txt, game_data.json and the content host's files (host/).
    std::filesystem::path ContentFolder;
    // The bearer the realtime game server presents on its own routes (how a live match ended, the seats'
    // items); shorter than MinGameServerKeyLength (empty): those routes refuse everyone.
    std::string GameServerKey;
    // The realtime game server's port handed out with live matches, in place of service.txt's.
    std::optional<int> GameServerPort;
};

// The local game service on 127.0.0.1: the web interface (POST /api/<route>, envelope replies), the
// probe file (/crossdomain.xml), the push hub (WebSocket at /signalr/) on the web port, and the content
// host on its own port. Each connection is served by a thread of its own.
class GameService {
public:
    static Result<std::unique_ptr<GameService>> Start(const ServiceOptions& options);
    ~GameService();
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;

    std::uint16_t WebPort() const;
    std::uint16_t ContentPort() const;
    // Stops listening, ends every connection and joins the threads.
    void Stop();

private:
    struct Impl;
    explicit GameService(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> mImpl;
};

} // namespace Quendra
