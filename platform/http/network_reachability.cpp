/*
 * Tests whether a TCP connection to an address's host and port can be opened, without sending any
 * HTTP request.
 */
#include "platform/http/network_reachability.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace Quendra {

bool NetworkReachability::CanReach(const std::string& url, int timeoutMilliseconds) {
    std::string rest = url;
    for (const char* scheme : {"http://", "https://"})
        if (rest.rfind(scheme, 0) == 0) rest = rest.substr(std::char_traits<char>::length(scheme));
    const std::string authority = rest.substr(0, rest.find('/'));
    const auto colon = authority.rfind(':');
    // For "host:8080/a" the authority is "host:8080", giving "host" and "8080"; without a colon,
    // npos makes substr keep the whole authority.
    const std::string host = authority.substr(0, colon);
    const std::string port =
        colon == std::string::npos ? (url.rfind("https://", 0) == 0 ? "443" : "80") : authority.substr(colon + 1);
    if (host.empty()) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return false;
    bool reached = false;
    // The timeout applies to each resolved address in turn, so three silent ones at 1000 take
    // about 3000 milliseconds, name lookup not included.
    for (addrinfo* a = found; a && !reached; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) continue;
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            reached = true;
        } else if (errno == EINPROGRESS) {
            // A pending connect also turns writable when it fails, so SO_ERROR decides the result;
            // poll returns 0 on timeout.
            pollfd p{fd, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof error;
            reached = poll(&p, 1, timeoutMilliseconds) == 1 &&
                      getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
        close(fd);
    }
    freeaddrinfo(found);
    return reached;
}

} // namespace Quendra
