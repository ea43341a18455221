#pragma once

struct ssl_ctx_st;

namespace Quendra {

// The oldest protocol either end of a realtime link accepts: TLS 1.2, with the usual workarounds for
// peers' known faults. The client and the game server set it on their contexts alike.
void ApplyTlsFloor(ssl_ctx_st* context);

} // namespace Quendra
