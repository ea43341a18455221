// Starts the game in its window against the local game service, again and again, and prints the median and
// the worst time from launch to the loading screen's first frame, to the login reply and to the lobby, for
// a first start (a new guest on a fresh data folder) and a later start (the same folder again). Then the
// starts without a service (nothing listens) and with a slow one (the scripted peer holds the login reply
// back), which must reach the loading screen's box: the offline or the login-failure path. The game prints
// the moments itself (--startup-markers); run under a display (scripts/with-display.sh).
//
//   bench_startup [--runs N] [--slow-runs N] [--game PATH]   (the game built with it unless PATH)
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include "tests/peers/web_peer/web_peer.h"
#include "tests/server/service_process/service_process.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Quendra::ServiceProcess;
using Quendra::WebPeer;

// One start: the moments the game printed, in milliseconds after launch.
using Moments = std::map<std::string, double>;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped resources with the configuration's hosts replaced: every entry linked, the configuration copied.
fs::path MakeResources(const fs::path& root, const std::string& host, const std::string& contentHost) {
    const fs::path shipped = QUENDRA_SOURCE_DIR "/content/resources";
    fs::remove_all(root);
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "Config")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    const fs::path config = "Config/Tessam/Zuhmel/ProductionWebConfig.txt";
    std::istringstream lines(ReadText(shipped / config));
    std::ostringstream out;
    for (std::string line; std::getline(lines, line);) {
        const auto key = line.substr(0, line.find(' '));
        if (key == "Host") line = "Host = " + host;
        else if (key == "ContentHost") line = "ContentHost = " + contentHost;
        else if (key == "CrossDomainHost") line = "CrossDomainHost = " + host + "crossdomain.xml";
        else if (key == "AppLink") line = "AppLink = " + contentHost + "app/";
        out << line << '\n';
    }
    fs::create_directories((root / config).parent_path());
    std::ofstream(root / config) << out.str();
    return root;
}

// A port on 127.0.0.1 that nothing listens on (taken from the system and given back).
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return 9;
    }
    close(fd);
    return ntohs(address.sin_port);
}

// Launches the game on `dataFolder` and `resources` and reads its moments until `last` came (or the
// limit passed); then closes its window as a player would.
std::string gGame = QUENDRA_GAME_BINARY;

std::optional<Moments> Start(const fs::path& dataFolder, const fs::path& resources, const std::string& last,
                             std::chrono::seconds limit) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env{"QUENDRA_DATA_DIR=" + dataFolder.string(),
                                 "QUENDRA_RESOURCES_DIR=" + resources.string()};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QUENDRA_DATA_DIR=", 17) != 0 && std::strncmp(*e, "QUENDRA_RESOURCES_DIR=", 22) != 0)
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = gGame;
    std::string option = "--startup-markers";
    char* argv[] = {binary.data(), option.data(), nullptr};
    pid_t pid = -1;
    const Clock::time_point launched = Clock::now();
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    const long long launchedNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(launched.time_since_epoch()).count();
    Moments moments;
    std::string pending;
    const Clock::time_point deadline = launched + limit;
    while (!moments.count(last) && Clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (poll(&p, 1, static_cast<int>(std::max<long long>(left, 1))) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::istringstream line(pending.substr(0, end));
            std::string tag, moment;
            long long ns = 0;
            if (line >> tag >> moment >> ns && tag == "quendra-startup")
                moments[moment] = static_cast<double>(ns - launchedNs) / 1e6;
        }
    }
    // The window's close (SIGTERM reaches the game as a quit), then a kill if it hangs.
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 500 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(10000);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    close(out[0]);
    if (!moments.count(last)) return std::nullopt;
    return moments;
}

struct Figures {
    std::string name;
    std::vector<std::string> moments;
    std::vector<Moments> runs;
    int failed = 0;
};

void Print(const Figures& f) {
    std::printf("%-28s %d runs%s\n", f.name.c_str(), static_cast<int>(f.runs.size()),
                f.failed ? (" (" + std::to_string(f.failed) + " did not get there)").c_str() : "");
    for (const std::string& moment : f.moments) {
        std::vector<double> values;
        for (const Moments& m : f.runs)
            if (auto found = m.find(moment); found != m.end()) values.push_back(found->second);
        if (values.empty()) {
            std::printf("  %-14s -\n", moment.c_str());
            continue;
        }
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
        std::printf("  %-14s median %8.1f ms   worst %8.1f ms\n", moment.c_str(), median, values.back());
    }
    std::fflush(stdout);
}

// One more start into `f`, or one more that did not get to `last`.
void Add(Figures& f, const fs::path& dataFolder, const fs::path& resources, const std::string& last,
         std::chrono::seconds limit) {
    if (auto m = Start(dataFolder, resources, last, limit)) f.runs.push_back(*m);
    else ++f.failed;
}

int Number(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::max(0, std::atoi(argv[i + 1]));
    return fallback;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = Number(argc, argv, "--runs", 5);
    const int slowRuns = Number(argc, argv, "--slow-runs", 1);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--game") == 0) gGame = argv[i + 1];
    const fs::path root = fs::temp_directory_path() / ("quendra-startup-bench-" + std::to_string(getpid()));
    fs::remove_all(root);
    auto started = ServiceProcess::Start(root / "service");
    if (!started) {
        std::fprintf(stderr, "bench_startup: %s\n", started.Error().c_str());
        return 1;
    }
    auto service = std::move(started.Value());
    const fs::path resources = MakeResources(root / "resources", service->Host(), service->ContentHost());

    Figures first{"first start (new guest)", {"first-frame", "login-reply", "lobby"}, {}, 0};
    Figures later{"later start", {"first-frame", "login-reply", "lobby"}, {}, 0};
    for (int i = 0; i < runs; ++i) {
        const fs::path data = root / ("game-" + std::to_string(i));
        Add(first, data, resources, "lobby", std::chrono::seconds(60));
        Add(later, data, resources, "lobby", std::chrono::seconds(60));
    }
    Print(first);
    Print(later);
    service.reset();

    // No service: the no-connection box (exit or offline play).
    const std::string nobody = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    const fs::path absentResources = MakeResources(root / "resources-absent", nobody, nobody);
    Figures absent{"no service", {"first-frame", "box"}, {}, 0};
    for (int i = 0; i < runs; ++i)
        Add(absent, root / ("absent-" + std::to_string(i)), absentResources, "box", std::chrono::seconds(60));
    Print(absent);

    // A slow service: it answers the probe but holds the login reply past the login time-out.
    auto peerStarted = WebPeer::Start();
    if (!peerStarted) {
        std::fprintf(stderr, "bench_startup: %s\n", peerStarted.Error().c_str());
        return 1;
    }
    auto& peer = *peerStarted.Value();
    peer.Script("crossdomain.xml", {200, "<cross-domain-policy/>", "text/xml"});
    WebPeer::Reply held{200, R"({"Data":null,"Status":0})"};
    held.Delay = std::chrono::seconds(90);
    peer.Script("api/user/v2login/", held);
    const fs::path slowResources = MakeResources(root / "resources-slow", peer.BaseUrl(), peer.BaseUrl());
    Figures slow{"slow service (login held)", {"first-frame", "box"}, {}, 0};
    for (int i = 0; i < slowRuns; ++i)
        Add(slow, root / ("slow-" + std::to_string(i)), slowResources, "box", std::chrono::seconds(80));
    Print(slow);
    std::error_code ec;
    fs::remove_all(root, ec);
    return first.failed || later.failed || absent.failed || slow.failed ? 1 : 0;
}
