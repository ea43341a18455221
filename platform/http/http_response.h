#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quendra {

// The outcome of one request. Either a reply arrived (StatusCode above 0, whatever its value) or the
// transfer failed (refused, timed out, bad address, TLS check failed, reply too large): StatusCode 0,
// no body, and Error says why.
struct HttpResponse {
    long StatusCode = 0;
    // The reason phrase of the status line ("OK", "Not Found"); empty when the server sent none.
    std::string StatusMessage;
    // Reply headers in arrival order; the names as the server spelled them.
    std::vector<std::pair<std::string, std::string>> Headers;
    // The reply body: text or bytes.
    std::string Body;
    // Why no reply arrived; empty when one did.
    std::string Error;

    bool HasResponse() const { return StatusCode > 0; }
    // A reply with a status from 200 to 299.
    bool IsSuccess() const { return StatusCode >= 200 && StatusCode <= 299; }
    std::string_view Text() const { return Body; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(Body.data()), Body.size()};
    }
    // The first header of this name, ignoring letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

} // namespace Quendra
