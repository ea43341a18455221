#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include "platform/core/result.h"

namespace Quendra {

// The local game service in a process of its own on 127.0.0.1, its accounts in a folder of the test.
// The first start picks free ports; a restart takes the same ones so clients keep their addresses.
class ServiceProcess {
public:
    // `dataFolder` keeps the service's SQLite file across restarts; a `gameServerPort` is the realtime game
    // server's port it hands out with live matches (0: its content's); `contentFolder`, when given, replaces the
    // shipped settings and data files.
    static Result<std::unique_ptr<ServiceProcess>> Start(std::filesystem::path dataFolder,
                                                         std::uint16_t gameServerPort = 0,
                                                         std::filesystem::path contentFolder = {});
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // The realtime game server's key this service takes on its game-server routes (made for each process, as
    // the play command makes one for each run): what a test's game server reports with.
    const std::string& GameServerKey() const { return mGameServerKey; }
    std::uint16_t WebPort() const { return mWebPort; }
    std::uint16_t ContentPort() const { return mContentPort; }
    // "http://127.0.0.1:<web port>/" and the content host's form.
    std::string Host() const;
    std::string ContentHost() const;

    // Ends it at once (SIGKILL), as a crash would.
    void Kill();
    // Ends it as the play command does (SIGTERM) and waits.
    void Stop();
    // Starts it again on the same ports and data; false when it did not come up.
    bool Restart();
    bool IsRunning() const { return mPid > 0; }

    // One synchronous POST to /api/<route>: the HTTP status and body (status 0 when there was no reply).
    struct Reply {
        int Status = 0;
        std::string Body;
    };
    // A `requestId` goes along as the request's id, as the game sends it.
    Reply Post(const std::string& route, const std::string& body, const std::string& bearer = {},
               const std::string& requestId = {}) const;

    // The body of a "user/result" post: a ranked match against the computer that the player won or lost,
    // under a fresh request id.
    static std::string RankedResultBody(const std::string& userId, bool won);

private:
    ServiceProcess() = default;
    bool Spawn(std::uint16_t webPort, std::uint16_t contentPort);

    std::filesystem::path mData;
    pid_t mPid = -1;
    std::uint16_t mWebPort = 0;
    std::uint16_t mContentPort = 0;
    std::uint16_t mGameServerPort = 0;
    std::filesystem::path mContent;
    std::string mGameServerKey;
};

} // namespace Quendra
