#include "platform/services/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>

extern char** environ;

namespace Quendra {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The opener runs on its own; its end is reaped so it leaves no zombie.
bool SpawnXdgOpen(const std::string& url) {
    std::signal(SIGCHLD, SIG_IGN);
    pid_t pid = 0;
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    return posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0;
}

} // namespace

bool LinkOpener::IsOpenable(const std::string& url) {
    const bool scheme = StartsWith(url, "http://") || StartsWith(url, "https://") || StartsWith(url, "market://");
    // No control characters: a link is one plain line.
    for (const char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return scheme;
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        std::fprintf(stderr, "LinkOpener: refused a link that is not a web or store address\n");
        return false;
    }
    return Launch ? Launch(url) : SpawnXdgOpen(url);
}

} // namespace Quendra
