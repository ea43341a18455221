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

// Friendships, friend requests, duel requests and chat lines of every account, in their tables of the service's
// database; every statement binds its values. Safe from any thread (calls are serialised).
class SocialStore {
public:
    // One relation seen from an account: a friend, or a request the other player sent to it.
    struct Relation {
        std::string OtherId;
        bool Friend = false;
    };
    // One duel request as sent.
    struct Duel {
        std::string DuelId;
        std::string FromId;
        std::string ToId;
        std::int32_t GameType = 0;
    };

    // Its tables in the service's database.
    explicit SocialStore(ServiceDatabase& database);
    ~SocialStore();
    SocialStore(const SocialStore&) = delete;
    SocialStore& operator=(const SocialStore&) = delete;

    // The account's friends and the requests it received, oldest first.
    std::vector<Relation> RelationsOf(const std::string& userId);
    bool AreFriends(const std::string& a, const std::string& b);
    // `from` asks `to`; when `to` had already asked `from`, they become friends (true then).
    bool RequestFriend(const std::string& from, const std::string& to);
    // `to` accepts the request of `from`; false (nothing changes) when there is no such request.
    bool AcceptRequest(const std::string& from, const std::string& to);
    // Ends a friendship or a request either way; false when there was nothing.
    bool RemoveRelation(const std::string& a, const std::string& b);

    // A new duel request; its id.
    std::string AddDuel(const std::string& from, const std::string& to, std::int32_t gameType, double nowSeconds);
    // Marks the duel answered and returns it, once: nothing when it is unknown, addressed to another
    // account, already answered, or older than `lifetimeSeconds`.
    std::optional<Duel> AnswerDuel(const std::string& duelId, const std::string& answeringId, double nowSeconds,
                                   double lifetimeSeconds);

    // Keeps a delivered chat line.
    void AddChatLine(const std::string& from, const std::string& to, const std::string& text, double nowSeconds);

private:
    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

} // namespace Quendra
