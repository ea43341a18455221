/*
 * Runs the game service as a child process for a test, learns its ports from a file the child
 * writes, and posts to it over HTTP on 127.0.0.1. Start settles the folder, key and options and
 * calls Spawn with ports 0; Spawn stores the ports it reads, and Restart hands the same ones to
 * Spawn again. The process id is the state they share: it is above 0 while a child is held and -1
 * once the child has been reaped, so a second Stop or Kill does nothing.
 */
#include "tests/server/service_process/service_process.h"

#include "platform/json/guid.h"
#include "platform/json/json.h"
#include "records/web/match_result_request.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace Quendra {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

Result<std::unique_ptr<ServiceProcess>> ServiceProcess::Start(std::filesystem::path dataFolder,
                                                              std::uint16_t gameServerPort,
                                                              std::filesystem::path contentFolder) {
    std::unique_ptr<ServiceProcess> process(new ServiceProcess());
    process->mData = std::move(dataFolder);
    process->mGameServerPort = gameServerPort;
    process->mContent = std::move(contentFolder);
    std::random_device random;
    static constexpr char Hex[] = "0123456789abcdef";
    // 64 hex digits of four bits each make a 256-bit key. It is made here and not in Spawn, so a
    // restarted service takes the same key and a test's game server can go on reporting with it.
    for (int i = 0; i < 64; ++i) process->mGameServerKey += Hex[random() % 16];
    std::filesystem::create_directories(process->mData);
    if (!process->Spawn(0, 0))
        return Result<std::unique_ptr<ServiceProcess>>::Fail("the local game service did not start");
    return Result<std::unique_ptr<ServiceProcess>>::Ok(std::move(process));
}

ServiceProcess::~ServiceProcess() { Stop(); }

std::string ServiceProcess::Host() const { return "http://127.0.0.1:" + std::to_string(mWebPort) + "/"; }
std::string ServiceProcess::ContentHost() const { return "http://127.0.0.1:" + std::to_string(mContentPort) + "/"; }

bool ServiceProcess::Spawn(std::uint16_t webPort, std::uint16_t contentPort) {
    const std::filesystem::path ready = mData / "ready";
    std::error_code ec;
    // A ready file left by the last run would be read at once by the wait below, and Spawn would
    // return true before the new child had written its ports.
    std::filesystem::remove(ready, ec);
    const std::string web = std::to_string(webPort);
    const std::string content = std::to_string(contentPort);
    const std::string data = mData.string();
    const std::string readyText = ready.string();
    const std::string logText = (mData / "service.log").string();
    // The test's environment with the game server's key, made before the fork (the child only execs).
    const std::string keyEntry = "QUENDRA_GAME_SERVER_KEY=" + mGameServerKey;
    // The test's own value of the variable, if it has one, is left out, so the child finds one
    // entry for the key. The vector holds bare pointers into keyEntry and environ, which stay in
    // place until execve.
    std::vector<const char*> envp{keyEntry.c_str()};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("QUENDRA_GAME_SERVER_KEY=", 0) != 0) envp.push_back(*e);
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // The service dies with the test, and its output goes to a file, not to the test's pipes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int log = open(logText.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            close(log);
        }
        std::string gameServer = std::to_string(mGameServerPort);
        std::vector<const char*> args{QUENDRA_SERVER_BINARY, "--web-port",    web.c_str(),
                                      "--content-port",      content.c_str(), "--data",
                                      data.c_str(),          "--ready-file",  readyText.c_str()};
        if (mGameServerPort) args.insert(args.end(), {"--game-server-port", gameServer.c_str()});
        const std::string contentText = mContent.string();
        if (!mContent.empty()) args.insert(args.end(), {"--content", contentText.c_str()});
        args.push_back(nullptr);
        execve(QUENDRA_SERVER_BINARY, const_cast<char* const*>(args.data()), const_cast<char* const*>(envp.data()));
        // Reached only when execve fails. _exit leaves alone the test's exit handlers and
        // unflushed buffers, copied by fork; the parent then reaps the child and Spawn returns
        // false.
        _exit(127);
    }
    mPid = pid;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(ready);
        unsigned a = 0, b = 0;
        if (in >> a >> b) {
            mWebPort = static_cast<std::uint16_t>(a);
            mContentPort = static_cast<std::uint16_t>(b);
            return true;
        }
        int status = 0;
        // WNOHANG gives 0 while the child runs and its id once it has ended, for example with 127
        // from a failed execve. The child is then reaped, so the id is dropped at once: the system
        // may give it to another process.
        if (waitpid(mPid, &status, WNOHANG) == mPid) {
            mPid = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Kill();
    return false;
}

void ServiceProcess::Kill() {
    // The check matters beyond saving a call: kill with -1 would signal every process this user
    // may signal.
    if (mPid <= 0) return;
    kill(mPid, SIGKILL);
    waitpid(mPid, nullptr, 0);
    mPid = -1;
}

void ServiceProcess::Stop() {
    if (mPid <= 0) return;
    kill(mPid, SIGTERM);
    waitpid(mPid, nullptr, 0);
    mPid = -1;
}

bool ServiceProcess::Restart() {
    Stop();
    // The old port may linger a moment in the kernel after a kill.
    for (int attempt = 0; attempt < 50; ++attempt) {
        // A failed Spawn leaves both ports as they were, so each try asks for the same pair; the
        // pauses alone add up to 5 seconds.
        if (Spawn(mWebPort, mContentPort)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

ServiceProcess::Reply ServiceProcess::Post(const std::string& route, const std::string& body, const std::string& bearer,
                                           const std::string& requestId) const {
    Reply reply;
    try {
        net::io_context io;
        tcp::socket socket(io);
        socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), mWebPort));
        http::request<http::string_body> request{http::verb::post, "/api/" + route, 11};
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::content_type, "application/json");
        if (!bearer.empty()) request.set(http::field::authorization, "Bearer " + bearer);
        if (!requestId.empty()) request.set("X-Request-Id", requestId);
        request.body() = body;
        request.prepare_payload();
        http::write(socket, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        reply.Status = static_cast<int>(response.result_int());
        reply.Body = response.body();
    } catch (const std::exception&) {
        // Refused connections and broken replies end here. An HTTP refusal such as 401 does not
        // throw: it comes back with its own status and body.
        reply.Status = 0;
    }
    return reply;
}

std::string ServiceProcess::RankedResultBody(const std::string& userId, bool won) {
    QuendraService::MatchResultRequest request;
    request.P1PlayerId = userId;
    request.P2PlayerId = "AI";
    // The player is always player 1 here, so a loss is written as a win for player 2.
    request.Result = won ? QuendraService::GameResultType::Player1Win : QuendraService::GameResultType::Player2Win;
    request.Bet = QuendraService::Bet::Ranked;
    request.RequestId = Guid::NewGuid().ToString();
    return Json::Write(request);
}

} // namespace Quendra
