/*
 * Makes and checks seat tickets. IsJoinTicket computes the expected ticket through JoinTicket, so
 * both sides share one message layout.
 */
#include "records/realtime/join_ticket.h"

#include <cstdint>
#include "platform/crypto/hash.h"
#include "platform/crypto/hmac.h"

namespace QuendraNetwork {

std::string JoinTicket(const std::string& key, const std::string& matchId, const std::string& playerId) {
    if (key.empty()) return {};
    // Lengths first, so no other pair of ids makes the same message.
    const std::string message = "join " + std::to_string(matchId.size()) + ":" + matchId + " " +
                                std::to_string(playerId.size()) + ":" + playerId;
    // For match "ab" and player "c" the message is "join 2:ab 1:c".
    const auto mac = Quendra::Hmac::Sha256({reinterpret_cast<const std::uint8_t*>(key.data()), key.size()},
                                           {reinterpret_cast<const std::uint8_t*>(message.data()), message.size()});
    return Quendra::Hash::ToHex(mac);
}

bool IsJoinTicket(const std::string& key, const std::string& matchId, const std::string& playerId,
                  const std::string& ticket) {
    const std::string expected = JoinTicket(key, matchId, playerId);
    // Without a key the expected ticket is empty, and an empty ticket would otherwise match it.
    if (expected.empty() || ticket.size() != expected.size()) return false;
    unsigned char difference = 0;
    // Collects the differing bits of all characters without an early exit, so the time does not
    // tell where the first difference lies.
    for (std::size_t i = 0; i < expected.size(); ++i) difference |= static_cast<unsigned char>(expected[i] ^ ticket[i]);
    return difference == 0;
}

} // namespace QuendraNetwork
