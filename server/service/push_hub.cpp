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

std::string PushHub::MessageText(const std::string& objectName, const std::string& method,
                                 const std::string& argument) {
    nlohmann::json message = {{"H", "quendraHub"}, {"M", "MessageUnity"}, {"A", {objectName, method, argument}}};
    return message.dump();
}

namespace {
thread_local PushHub::Batch* tBatch = nullptr;
} // namespace

PushHub::Batch::Batch(PushHub& hub) : mHub(hub) { tBatch = this; }

PushHub::Batch::~Batch() {
    if (tBatch == this) tBatch = nullptr;
}

void PushHub::Batch::Send() {
    if (tBatch == this) tBatch = nullptr;
    for (const Held& held : mHeld) mHub.Deliver(held.UserId, held.Text);
    mHeld.clear();
}

void PushHub::Push(const std::string& userId, const std::string& objectName, const std::string& method,
                   const std::string& argument) {
    std::string text = MessageText(objectName, method, argument);
    if (tBatch && &tBatch->mHub == this) {
        tBatch->mHeld.push_back({userId, std::move(text)});
        return;
    }
    Deliver(userId, text);
}

void PushHub::Deliver(const std::string& userId, const std::string& text) {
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
