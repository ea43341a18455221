#pragma once
#include <string>
#include <utility>
#include <vector>
#include "platform/pushhub/hub_connection.h"

namespace Quendra {

// A hub connection's login: the session's token as a bearer header on its requests.
class HubBearer : public IHubAuthenticator {
public:
    explicit HubBearer(std::string token) : mToken(std::move(token)) {}
    bool IsPreAuthRequired() const override { return false; }
    void StartAuthentication() override {}
    void PrepareRequest(std::vector<std::pair<std::string, std::string>>& headers, const std::string&) override {
        headers.emplace_back("Authorization", "Bearer " + mToken);
    }

private:
    std::string mToken;
};

} // namespace Quendra
