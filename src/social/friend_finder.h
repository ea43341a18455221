#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "platform/engine/ref.h"
#include "records/web/korvel_relation_data.h"
#include "records/web/login_provider.h"
#include "web/response_result.h"

namespace Quendra {

class FriendListPanel;
class WebApiConnection;

// Finds the player's friends on the social network who play here: asks the network for its friend list,
// keeps the ids no relation already has, and sends them to the service, whose reply (the new relation
// list) goes to the callback. Made by the friend list panel. Main thread.
class FriendFinder {
public:
    using RelationCallback = std::function<void(const ResponseResult&)>;

    explicit FriendFinder(WebApiConnection* webConnection) : mWebConnection(webConnection) {}

    // Friends of the social network not in the kept relation list at the last answer.
    int NewFriendsCount = 0;
    Ref<FriendListPanel> FriendlyPanel;

    void GetSocialNetworkFriends(RelationCallback callback, FriendListPanel* panel);
    // The player's whole relation list (friends and requests), as the last reply had it.
    void UpdateUserRelations(const std::vector<QuendraService::KorvelRelationData>& relations) {
        mRelations = relations;
    }
    // The social network's answer text; an empty or unreadable one counts as no friends.
    void OnFacebookFriendsAnswer(const std::string& answer);

private:
    void CheckFriendListStates();

    WebApiConnection* mWebConnection = nullptr;
    RelationCallback mCallback;
    std::map<QuendraService::LoginProvider, bool> mReceived;
    std::map<QuendraService::LoginProvider, std::vector<std::string>> mIds;
    std::vector<QuendraService::KorvelRelationData> mRelations;
};

} // namespace Quendra
