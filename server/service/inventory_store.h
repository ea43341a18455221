#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// One item an account owns, as the service keeps it: the catalogue id and the owned state.
struct OwnedItem {
    std::string ItemId;
    std::int32_t Amount = 0;
    bool Equipped = false;
    // The currency of automatic recharge (PriceType), none when it is off.
    std::optional<std::int32_t> AutoRecharge;
    // ISO 8601 UTC, for periodic items.
    std::string ExpireTime;
};

// Every account's items in the service's database. An account's list is
// changed only whole, under the store's lock, so a read-modify-write of one request never interleaves
// with another's. Survives restarts. Safe from any thread.
class InventoryStore {
public:
    // Its tables in the service's database.
    explicit InventoryStore(ServiceDatabase& database);
    ~InventoryStore();
    InventoryStore(const InventoryStore&) = delete;
    InventoryStore& operator=(const InventoryStore&) = delete;

    // The account's items; on the first call for an account it is given `starter` first.
    std::vector<OwnedItem> Items(const std::string& userId, const std::vector<OwnedItem>& starter);
    // Runs `change` on the account's items (seeded like Items) and stores them when it returns true; the
    // whole change is one transaction. Returns what `change` returned.
    bool Update(const std::string& userId, const std::vector<OwnedItem>& starter,
                const std::function<bool(std::vector<OwnedItem>&)>& change);

    // Records a store transaction once; false when it was recorded before (nothing changes then).
    bool RecordReceipt(const std::string& transactionId, const std::string& userId);
    // What the crediting of a recorded transaction answered its account, to answer a resend alike.
    std::optional<std::string> ReceiptReply(const std::string& transactionId, const std::string& userId);
    void SetReceiptReply(const std::string& transactionId, const std::string& userId, const std::string& reply);

private:
    std::vector<OwnedItem> LoadLocked(const std::string& userId, const std::vector<OwnedItem>& starter);
    void SaveLocked(const std::string& userId, const std::vector<OwnedItem>& items);

    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
