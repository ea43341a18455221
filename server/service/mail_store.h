#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// Every account's mailbox items in the service's database; every statement binds its values.
// Safe from any thread (calls are serialised).
class MailStore {
public:
    // One mailbox item as kept; kinds and notification kinds are the web interface's numbers.
    struct Item {
        std::string Id;
        std::string UserId;
        std::int32_t Kind = 0;
        std::optional<std::int32_t> NotificationKind;
        std::string Parameter;
        std::string RequesterId;
        std::int64_t Chips = 0;
        std::int64_t Gold = 0;
        // Seconds since the Unix epoch, UTC.
        double Created = 0;
        std::optional<double> Expires;
    };

    explicit MailStore(ServiceDatabase& database);
    ~MailStore();
    MailStore(const MailStore&) = delete;
    MailStore& operator=(const MailStore&) = delete;

    // Keeps the item under a new id, which it returns (and sets in `item`).
    std::string Add(Item& item);
    // The account's items that are neither claimed nor deleted nor expired, oldest first.
    std::vector<Item> ItemsOf(const std::string& userId, double nowSeconds);
    // Marks the account's unclaimed, unexpired reward claimed and returns it, once.
    std::optional<Item> Claim(const std::string& userId, const std::string& id, double nowSeconds);
    // Deletes those of the ids that belong to the account; how many.
    int Delete(const std::string& userId, const std::vector<std::string>& ids);
    // True the first time it is asked for the account and `grant` (a welcome gift is given once).
    bool FirstGrant(const std::string& userId, const std::string& grant);

private:
    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
