/*
 * Compares a bearer with the game server's key by gathering the XOR of each byte pair, so the loop
 * never stops at the first mismatch.
 */
#include "server/service/game_server_credential.h"

namespace Quendra {

bool IsGameServerBearer(const std::string& key, const std::string& bearer) {
    if (key.size() < MinGameServerKeyLength || bearer.size() != key.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < key.size(); ++i) difference |= static_cast<unsigned char>(key[i] ^ bearer[i]);
    return difference == 0;
}

} // namespace Quendra
