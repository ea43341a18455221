#pragma once
#include "platform/core/service_locator.h"
#include <functional>
#include <optional>
#include <string>

namespace Quendra {

// A store receipt: what was bought, the store's transaction id and its signature.
struct StoreReceipt {
    std::string ProductId;
    std::string TransactionId;
    std::string Signature;
};

// The real-money store on this machine: a simulated payment sheet standing in for a vendor's store. It
// signs every receipt with the store key, HMAC-SHA256 over product id + "|" + transaction id, which
// the local game service checks with the same key. The key comes from the environment variable
// QUENDRA_STORE_KEY (the play command makes one per run for both); without it the store is not
// available and every purchase is declined, as on a device without a store account. Main thread only.
class SimulatedStore {
public:
    SimulatedStore() = default;
    // Never available: every purchase is declined, whatever the environment says.
    explicit SimulatedStore(NullService) : mNull(true) {}
    static SimulatedStore& Shared();
    bool IsAvailable() const;
    // One purchase; the completion runs at once with the receipt, or none when the store declined.
    void Purchase(const std::string& productId, const std::function<void(std::optional<StoreReceipt>)>& completion);
    // The signature of a receipt under a key (hex, lower case).
    static std::string Sign(const std::string& key, const std::string& productId, const std::string& transactionId);
    // The store key of this machine, empty when none is set.
    static std::string Key();

private:
    bool mNull = false;
};

} // namespace Quendra
