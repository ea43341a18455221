#pragma once
#include <string>

namespace Quendra {

// Whether the machine can reach a host at all: a TCP connection to the host and port of an
// "http://host:port/..." address opens within the time limit. Blocks the caller up to that long.
struct NetworkReachability {
    static bool CanReach(const std::string& url, int timeoutMilliseconds);
};

} // namespace Quendra
