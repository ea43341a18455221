#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Quendra {

// The push side of the service: each signed-in client's open hub connections, and pushes to an account.
// A push is the hub call "MessageUnity" with (object name, handler name, argument). Thread-safe.
class PushHub {
public:
    // One open connection: pushes wait in its queue until its thread writes them.
    struct Client {
        std::string UserId;
        std::mutex Mutex;
        std::condition_variable Wake;
        std::deque<std::string> Outbox;
        bool Closed = false;
    };

    std::shared_ptr<Client> Join(const std::string& userId);
    void Leave(const std::shared_ptr<Client>& client);
    // Queues the call for every open connection of the account; while this thread holds a Batch, it waits
    // in the batch instead.
    void Push(const std::string& userId, const std::string& objectName, const std::string& method,
              const std::string& argument);
    // True while the account has an open connection (the player is in the game).
    bool IsConnected(const std::string& userId);
    // Ends every connection (service stop).
    void CloseAll();
    // The hub message text of one call.
    static std::string MessageText(const std::string& objectName, const std::string& method,
                                   const std::string& argument);

    // The pushes of one request: held back until Send (after its changes are committed), dropped when it
    // ends without (its changes were rolled back). One per thread at a time.
    class Batch {
    public:
        explicit Batch(PushHub& hub);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        void Send();

    private:
        friend class PushHub;
        struct Held {
            std::string UserId;
            std::string Text;
        };
        PushHub& mHub;
        std::vector<Held> mHeld;
    };

private:
    void Deliver(const std::string& userId, const std::string& text);

    std::mutex mMutex;
    std::multimap<std::string, std::shared_ptr<Client>> mClients;
};

} // namespace Quendra
