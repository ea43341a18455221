#include "platform/services/simulated_store.h"

#include <cstdlib>
#include "platform/crypto/hash.h"
#include "platform/crypto/hmac.h"
#include "platform/crypto/secure_random.h"

namespace Quendra {

SimulatedStore& SimulatedStore::Shared() { return ServiceLocator::Get<SimulatedStore>("SimulatedStore"); }

std::string SimulatedStore::Key() {
    const char* key = std::getenv("QUENDRA_STORE_KEY");
    return key ? key : "";
}

bool SimulatedStore::IsAvailable() const { return !mNull && !Key().empty(); }

std::string SimulatedStore::Sign(const std::string& key, const std::string& productId,
                                 const std::string& transactionId) {
    const std::string message = productId + "|" + transactionId;
    const auto mac = Hmac::Sha256({reinterpret_cast<const std::uint8_t*>(key.data()), key.size()},
                                  {reinterpret_cast<const std::uint8_t*>(message.data()), message.size()});
    return Hash::ToHex(mac);
}

void SimulatedStore::Purchase(const std::string& productId,
                              const std::function<void(std::optional<StoreReceipt>)>& completion) {
    const std::string key = mNull ? std::string() : Key();
    const auto bytes = SecureRandom::Bytes(16);
    if (key.empty() || !bytes || productId.empty()) {
        if (completion) completion(std::nullopt);
        return;
    }
    StoreReceipt receipt;
    receipt.ProductId = productId;
    receipt.TransactionId = "sim-" + Hash::ToHex(*bytes);
    receipt.Signature = Sign(key, productId, receipt.TransactionId);
    if (completion) completion(receipt);
}

} // namespace Quendra
