// The local realtime game server. Reads the token and salt from the client's configuration resource,
// listens on 127.0.0.1 (--port, else the configuration's realtime port), writes the port to the ready
// file once it listens, and runs until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include "frame/settings/quick_config.h"
#include "server/game/game_server.h"
#include "web/token_generator.h"

namespace {
// Written by the signal handler and polled by main's closing loop; volatile sig_atomic_t is a type
// a handler may portably store to.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }
} // namespace

int main(int argc, char** argv) {
    std::string configFile =
        std::string(QUENDRA_SOURCE_DIR) + "/content/resources/Config/Tessam/Zuhmel/ProductionWebConfig.txt";
    std::string readyFile;
    Quendra::GameServer::Options options;
    options.Port = 15055;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, matches no branch below and ends in the usage
        // message with exit code 2.
        const bool hasValue = i + 1 < argc;
        char* end = nullptr;
        if (arg == "--port" && hasValue) {
            const long port = std::strtol(argv[++i], &end, 10);
            // A non-zero *end means text was left after the digits, so "80x" is refused; 0 passes
            // and lets the system pick a free port.
            if (!end || *end || port < 0 || port > 65535)
                return std::fprintf(stderr, "quendra_game_server: bad port\n"), 2;
            options.Port = static_cast<std::uint16_t>(port);
        } else if (arg == "--reconnect-window" && hasValue) {
            options.ReconnectWindowSeconds = std::strtod(argv[++i], &end);
        } else if (arg == "--config" && hasValue) {
            configFile = argv[++i];
        } else if (arg == "--ready-file" && hasValue) {
            readyFile = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: quendra_game_server [--config FILE] [--port N] [--reconnect-window SECONDS] "
                         "[--ready-file FILE]\n");
            return 2;
        }
    }
    const Quendra::QuickConfig config(configFile);
    QuendraService::TokenGenerator tokens;
    // The salt has to be loaded before the hash below is made; without it the program exits with
    // 1.
    if (!tokens.Configure(config))
        return std::fprintf(stderr, "quendra_game_server: no token salt in %s\n", configFile.c_str()), 1;
    options.ExpectedToken = tokens.GenerateSha1(config.GetConfig("AuthToken").value_or(""));
    auto started = Quendra::GameServer::Start(options);
    if (!started) return std::fprintf(stderr, "quendra_game_server: %s\n", started.Error().c_str()), 1;
    // A reference into `started`, which owns the server and so must outlive every use of it.
    auto& server = started.Value();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("quendra_game_server: realtime game server on 127.0.0.1:%u\n", server->Port());
    // Output to a pipe is usually block-buffered, so without the flush a parent process could wait
    // long for this line.
    std::fflush(stdout);
    if (!readyFile.empty()) {
        const std::string temp = readyFile + ".tmp";
        // The temporary stream closes at the end of this statement, so the port is written out
        // before the rename reveals the file under its final name.
        std::ofstream(temp) << server->Port() << '\n';
        std::rename(temp.c_str(), readyFile.c_str());
    }
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server->Stop();
    return 0;
}
