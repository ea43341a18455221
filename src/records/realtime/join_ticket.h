#pragma once
#include <string>

namespace QuendraNetwork {

// The seat ticket of a live match: the service gives each of the two players it matched their own (the
// match reply's ServerPassword), and the game server seats a player only with the ticket of that player
// and that match. It is an HMAC-SHA256 under the game server's key, which only the service and the game
// server hold, so no client can make one for another player. Hexadecimal, lower case; empty when the key
// is empty (no game server key: no tickets).
std::string JoinTicket(const std::string& key, const std::string& matchId, const std::string& playerId);
// True when `ticket` is the ticket of the player and match under the key; compared in constant time.
bool IsJoinTicket(const std::string& key, const std::string& matchId, const std::string& playerId,
                  const std::string& ticket);

} // namespace QuendraNetwork
