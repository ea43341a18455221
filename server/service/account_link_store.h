#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace Quendra {

class ServiceDatabase;

// Provider identities linked to a guest account, and the merge notices not yet shown, in the service's
// database; every statement binds its values. Safe from any thread (calls are serialised).
class AccountLinkStore {
public:
    // Its tables in the service's database.
    explicit AccountLinkStore(ServiceDatabase& database);
    ~AccountLinkStore();
    AccountLinkStore(const AccountLinkStore&) = delete;
    AccountLinkStore& operator=(const AccountLinkStore&) = delete;

    // The account this provider identity was linked to.
    std::optional<std::string> LinkedAccount(std::int32_t provider, const std::string& identity);
    // True when the guest account already carries a link of any provider.
    bool HasLink(const std::string& userId);
    // Links the identity to the account and leaves a merge notice for its next login; false when the identity
    // was linked before (nothing changes then).
    bool Link(std::int32_t provider, const std::string& identity, const std::string& userId);
    // The pending merge notice of the account, taken: true once per link.
    bool TakeMergeNotice(const std::string& userId);

private:
    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
