#include "server/service/push_hub.h"

#include <nlohmann/json.hpp>

namespace Quendra {

std::shared_ptr<PushHub::Client> PushHub::Join(const std::string& userId) {
    auto client = std::make_shared<Client>();
    client->UserId = userId;
    const std::lock_guard lock(mMutex);
    mClients.emplace(userId, client);
    return client;
}

void PushHub::Leave(const std::shared_ptr<Client>& client) {
    const std::lock_guard lock(mMutex);
    for (auto it = mClients.begin(); it != mClients.end(); ++it)
        if (it->second == client) {
            mClients.erase(it);
            return;
        }
}

std::string PushHub::MessageText(const std::string& objectName, const std::string& method, const std::string& argument) {
    nlohmann::json message = {{"H", "quendraHub"}, {"M", "MessageUnity"}, {"A", {objectName, method, argument}}};
    return message.dump();
}

void PushHub::Push(const std::string& userId, const std::string& objectName, const std::string& method,
                   const std::string& argument) {
    const std::string text = MessageText(objectName, method, argument);
    const std::lock_guard lock(mMutex);
    const auto [first, last] = mClients.equal_range(userId);
    for (auto it = first; it != last; ++it) {
        const std::lock_guard clientLock(it->second->Mutex);
        it->second->Outbox.push_back(text);
        it->second->Wake.notify_all();
    }
}

bool PushHub::IsConnected(const std::string& userId) {
    const std::lock_guard lock(mMutex);
    return mClients.count(userId) > 0;
}

void PushHub::CloseAll() {
    const std::lock_guard lock(mMutex);
    for (auto& [id, client] : mClients) {
        const std::lock_guard clientLock(client->Mutex);
        client->Closed = true;
        client->Wake.notify_all();
    }
}

} // namespace Quendra
