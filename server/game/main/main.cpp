// The local realtime game server. Reads the token and salt from the client's configuration resource,
// listens on 127.0.0.1 (--port, else the configuration's realtime port), writes the port to the ready
// file once it listens, and runs until SIGINT or SIGTERM. Its key for the web service comes from the
// environment (QUENDRA_GAME_SERVER_KEY), as the play command hands it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include "platform/core/quick_config.h"
#include "server/service/game_server_credential.h"
#include "server/game/game_server.h"
#include "server/game/result_reporter.h"
#include "records/web/token_generator.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

// The port of "http://127.0.0.1:18080/", 0 when it has none.
long PortOf(const std::string& url) {
    const auto scheme = url.find("://");
    const auto colon = url.find(':', scheme == std::string::npos ? 0 : scheme + 3);
    if (colon == std::string::npos) return 0;
    const long port = std::strtol(url.c_str() + colon + 1, nullptr, 10);
    return port > 0 && port < 65536 ? port : 0;
}
} // namespace

int main(int argc, char** argv) {
    std::string configFile =
        std::string(QUENDRA_SOURCE_DIR) + "/content/resources/Config/Tessam/Zuhmel/ProductionWebConfig.txt";
    std::string readyFile;
    long servicePort = -1;
    bool openSeats = false;
    Quendra::GameServer::Options options;
    options.Port = 15055;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        char* end = nullptr;
        if (arg == "--port" && hasValue) {
            const long port = std::strtol(argv[++i], &end, 10);
            if (!end || *end || port < 0 || port > 65535)
                return std::fprintf(stderr, "quendra_game_server: bad port\n"), 2;
            options.Port = static_cast<std::uint16_t>(port);
        } else if (arg == "--reconnect-window" && hasValue) {
            options.ReconnectWindowSeconds = std::strtod(argv[++i], &end);
        } else if (arg == "--tls-certificate" && hasValue) {
            options.CertificateFile = argv[++i];
        } else if (arg == "--tls-key" && hasValue) {
            options.PrivateKeyFile = argv[++i];
        } else if (arg == "--config" && hasValue) {
            configFile = argv[++i];
        } else if (arg == "--ready-file" && hasValue) {
            readyFile = argv[++i];
        } else if (arg == "--open-seats") {
            // Games launched straight into a room (not matched by the service) hold no seat tickets.
            openSeats = true;
        } else if (arg == "--service-port" && hasValue) {
            servicePort = std::strtol(argv[++i], &end, 10);
            if (!end || *end || servicePort < 0 || servicePort > 65535)
                return std::fprintf(stderr, "quendra_game_server: bad service port\n"), 2;
        } else {
            std::fprintf(
                stderr,
                "usage: quendra_game_server [--config FILE] [--port N] [--reconnect-window SECONDS] "
                "[--ready-file FILE] [--service-port N] [--tls-certificate PEM --tls-key PEM] [--open-seats]\n");
            return 2;
        }
    }
    const Quendra::QuickConfig config(configFile);
    QuendraService::TokenGenerator tokens;
    if (!tokens.Configure(config))
        return std::fprintf(stderr, "quendra_game_server: no token salt in %s\n", configFile.c_str()), 1;
    options.ExpectedToken = tokens.GenerateSha1(config.GetConfig("AuthToken").value_or(""));
    // Results go to the web service of the configuration (its "Host"), unless a port is given; 0: nowhere.
    if (servicePort < 0) servicePort = PortOf(config.GetConfig("Host").value_or(""));
    // The key it shows the web service is its own, from the play command: the players' hash opens nothing there.
    const char* key = std::getenv("QUENDRA_GAME_SERVER_KEY");
    // The same key checks the players' seat tickets, which the service made with it.
    if (openSeats) std::fprintf(stderr, "quendra_game_server: --open-seats: joins are not checked\n");
    else if (key && std::strlen(key) >= Quendra::MinGameServerKeyLength) options.JoinKey = key;
    else
        std::fprintf(
            stderr,
            "quendra_game_server: no QUENDRA_GAME_SERVER_KEY to check seat tickets with: joins are not checked\n");
    if (servicePort > 0 && (!key || !*key)) {
        std::fprintf(stderr, "quendra_game_server: no QUENDRA_GAME_SERVER_KEY: live results are not reported\n");
        servicePort = 0;
    }
    std::unique_ptr<Quendra::ResultReporter> reporter;
    if (servicePort > 0) {
        reporter = std::make_unique<Quendra::ResultReporter>("127.0.0.1", static_cast<std::uint16_t>(servicePort), key);
        options.OnMatchOver = [r = reporter.get()](const Quendra::GameServer::MatchOver& over,
                                                   Quendra::GameServer::Options::Settled settled) {
            r->Report(over, std::move(settled));
        };
        options.OnItemsWanted = [r = reporter.get()](const std::string& player1Id, const std::string& player2Id,
                                                     Quendra::GameServer::Options::ItemsFetched fetched) {
            r->FetchSessionItems(player1Id, player2Id, std::move(fetched));
        };
        options.OnShotCharges = [r = reporter.get()](const std::string& matchId, const std::string& playerId,
                                                     Quendra::GameServer::Options::ChargesSpent spent) {
            r->SpendShotCharges(matchId, playerId, std::move(spent));
        };
    }
    auto started = Quendra::GameServer::Start(options);
    if (!started) return std::fprintf(stderr, "quendra_game_server: %s\n", started.Error().c_str()), 1;
    auto& server = started.Value();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("quendra_game_server: realtime game server on 127.0.0.1:%u\n", server->Port());
    std::fflush(stdout);
    if (!readyFile.empty()) {
        const std::string temp = readyFile + ".tmp";
        std::ofstream(temp) << server->Port() << '\n';
        std::rename(temp.c_str(), readyFile.c_str());
    }
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server->Stop();
    reporter.reset();
    return 0;
}
