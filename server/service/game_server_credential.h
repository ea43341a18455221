#pragma once
#include <cstddef>
#include <string>

namespace Quendra {

// The realtime game server's own credential: made for each run by the play command and handed to the service
// and the game server alone (this environment variable), never to a game. No client holds it or anything it
// is made from.
inline constexpr const char* GameServerKeyVariable = "QUENDRA_GAME_SERVER_KEY";
// A shorter key is not taken: it could be guessed.
inline constexpr std::size_t MinGameServerKeyLength = 32;

// True when `bearer` is the game server's `key`; never for a key shorter than the minimum (no game server
// then). Compared in constant time, so the answer's timing tells nothing of the key.
bool IsGameServerBearer(const std::string& key, const std::string& bearer);

} // namespace Quendra
