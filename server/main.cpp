// The local game service. Reads its ports from the client's configuration resource (Host and
// ContentHost) unless given on the command line, writes "<web port> <content port>" to the ready file
// once it listens, and runs until SIGINT or SIGTERM. The realtime game server's key comes from the
// environment (QUENDRA_GAME_SERVER_KEY).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include "platform/core/quick_config.h"
#include "server/service/game_server_credential.h"
#include "server/service/game_service.h"

namespace {

// Written by the signal handler and polled by main about every 50 ms; a handler may do little more
// than set such a flag, so the stopping itself happens in main.
volatile std::sig_atomic_t gStop = 0;

void OnSignal(int) { gStop = 1; }

// The port of "http://127.0.0.1:18080/", 0 when it has none.
std::uint16_t PortOf(const std::string& url) {
    const auto scheme = url.find("://");
    // The search starts past "://" so the scheme's own colon isn't taken: in the example above it
    // starts at 7 and finds the colon at 16, then strtol reads 18080 and stops at the slash.
    const auto colon = url.find(':', scheme == std::string::npos ? 0 : scheme + 3);
    if (colon == std::string::npos) return 0;
    const long port = std::strtol(url.c_str() + colon + 1, nullptr, 10);
    return port > 0 && port < 65536 ? static_cast<std::uint16_t>(port) : 0;
}

bool ParsePort(const char* text, std::uint16_t& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Text after the number is refused: "80x" leaves end on the x. So is 70000, as out of range. A
    // port of 0 is accepted, and port keeps its old value on refusal.
    if (!end || *end || value < 0 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::string source = QUENDRA_SOURCE_DIR;
    Quendra::ServiceOptions options;
    options.ContentFolder = source + "/server/content";
    options.DataFolder = "quendra-service-data";
    std::string configFile = source + "/content/resources/Config/Tessam/Zuhmel/ProductionWebConfig.txt";
    std::string readyFile;
    // Remembers that a port was given, since 0 is a valid argument and can't stand for "not
    // given".
    bool webGiven = false;
    bool contentGiven = false;
    std::uint16_t gameServerPort = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // A missing or refused value makes the condition false, so the option falls through the
        // chain to the usage text and exit code 2. The extra ++i steps over the value.
        if (arg == "--web-port" && hasValue && ParsePort(argv[i + 1], options.WebPort)) webGiven = true, ++i;
        else if (arg == "--content-port" && hasValue && ParsePort(argv[i + 1], options.ContentPort))
            contentGiven = true, ++i;
        else if (arg == "--data" && hasValue) options.DataFolder = argv[++i];
        else if (arg == "--content" && hasValue) options.ContentFolder = argv[++i];
        else if (arg == "--config" && hasValue) configFile = argv[++i];
        else if (arg == "--ready-file" && hasValue) readyFile = argv[++i];
        else if (arg == "--game-server-port" && hasValue && ParsePort(argv[i + 1], gameServerPort))
            options.GameServerPort = gameServerPort, ++i;
        else {
            std::fprintf(stderr,
                         "usage: quendra_server [--config FILE] [--web-port N] [--content-port N] [--data DIR] "
                         "[--content DIR] [--ready-file FILE] [--game-server-port N]\n");
            return 2;
        }
    }
    {
        const Quendra::QuickConfig config(configFile);
        if (!webGiven) options.WebPort = PortOf(config.GetConfig("Host").value_or(""));
        if (!contentGiven) options.ContentPort = PortOf(config.GetConfig("ContentHost").value_or(""));
    }
    // The game server's own key, from the play command (never from the game's configuration).
    if (const char* key = std::getenv(Quendra::GameServerKeyVariable)) options.GameServerKey = key;
    // A missing or short key is reported but doesn't keep the service from starting.
    if (options.GameServerKey.size() < Quendra::MinGameServerKeyLength)
        std::fprintf(stderr, "quendra_server: no %s of at least %zu characters: the game server's routes stay closed\n",
                     Quendra::GameServerKeyVariable, Quendra::MinGameServerKeyLength);
    auto started = Quendra::GameService::Start(options);
    if (!started) {
        std::fprintf(stderr, "quendra_server: %s\n", started.Error().c_str());
        return 1;
    }
    auto& service = started.Value();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("quendra_server: web interface on 127.0.0.1:%u, content host on 127.0.0.1:%u\n", service->WebPort(),
                service->ContentPort());
    // Output to a pipe or file is buffered, and the process now stays in its loop; without the
    // flush a reader waiting for this line might not get it until exit.
    std::fflush(stdout);
    if (!readyFile.empty()) {
        // The ports are written under a temporary name and then renamed, so whoever waits for the
        // ready file doesn't find it half written. The unnamed stream is destroyed at the end of
        // its statement, which closes the file before the rename.
        const std::string temp = readyFile + ".tmp";
        std::ofstream(temp) << service->WebPort() << ' ' << service->ContentPort() << '\n';
        std::rename(temp.c_str(), readyFile.c_str());
    }
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    service->Stop();
    return 0;
}
