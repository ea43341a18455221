/*
 * Looks up which of the player's Facebook friends have no relation yet and sends their ids to the
 * service. GetSocialNetworkFriends resets the state and asks for the list, OnFacebookFriendsAnswer
 * filters it against mRelations, and CheckFriendListStates posts the result. UpdateUserRelations
 * has to run before the answer arrives, or known friends count as new.
 */
#include "social/friend_finder.h"

#include <algorithm>
#include "frame/log/logger.h"
#include "platform/json/json.h"
#include "social/friend_list_panel.h"
#include "web/facebook_connection.h"
#include "records/web/update_provider_korvel_relation_request.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::LoginProvider;

void FriendFinder::GetSocialNetworkFriends(RelationCallback callback, FriendListPanel* panel) {
    FriendlyPanel = Ref<FriendListPanel>(panel);
    mReceived.clear();
    mIds.clear();
    NewFriendsCount = 0;
    mCallback = std::move(callback);
    const FacebookConnection* facebook = mWebConnection ? mWebConnection->FacebookConnection.get() : nullptr;
    // Without a login the search ends here and the callback is never called.
    if (!facebook || !facebook->IsLoggedIn()) {
        Logger::Log("mWebConnection.FacebookConnection is null");
        return;
    }
    Logger::Log("mWebConnection.FacebookConnection have value");
    // Marked as waiting before the request goes out, so an answer delivered at once is not
    // overwritten.
    mReceived[LoginProvider::Facebook] = false;
    facebook->FriendsRequest([this](const std::string& answer) { OnFacebookFriendsAnswer(answer); });
}

void FriendFinder::OnFacebookFriendsAnswer(const std::string& answer) {
    std::vector<std::string>& ids = mIds[LoginProvider::Facebook];
    ids.clear();
    JsonDocument document;
    std::string error;
    const bool readable = !answer.empty() && Json::Parse(answer, {}, document, error);
    const auto data = readable && document.Root().IsObject() ? document.Root().Find("data") : std::nullopt;
    if (data && data->IsArray()) {
        for (std::size_t i = 0; i < data->Size(); ++i) {
            const auto id = data->At(i).IsObject() ? data->At(i).Find("id") : std::nullopt;
            // An entry without a non-empty text id is skipped and the rest are still read.
            if (!id || !id->IsString() || id->GetString().empty()) continue;
            // A friend or a request already there is not new.
            const bool known = std::any_of(mRelations.begin(), mRelations.end(), [&](const auto& relation) {
                return relation.FacebookId == id->GetString();
            });
            if (!known) ids.push_back(id->GetString());
        }
        // With five ids of which two are known, three are kept and the count goes from 0 to 3.
        NewFriendsCount += static_cast<int>(ids.size());
    } else if (!answer.empty()) {
        Logger::LogWarning("FriendFinder: unreadable friend list of the social network");
    }
    // Set for an unreadable answer too, so the service still gets its request, with an empty id
    // list.
    mReceived[LoginProvider::Facebook] = true;
    CheckFriendListStates();
    // Only a readable answer is reported to the player.
    FriendListPanel* panel = FriendlyPanel.Get();
    if (data && data->IsArray() && panel && panel->GetGameObject()->ActiveInHierarchy() && panel->IsActive)
        panel->ShowNewFriendsAddedMessage(NewFriendsCount);
}

void FriendFinder::CheckFriendListStates() {
    if (!mWebConnection) return;
    // A provider that is still waiting holds the post back.
    for (const auto& [provider, received] : mReceived)
        if (!received) return;
    QuendraService::UpdateProviderKorvelRelationRequest request;
    request.UserIds = mIds;
    // The reply handler owns a copy of the callback, so it needs neither the finder nor mCallback,
    // which a new search replaces.
    RelationCallback callback = mCallback;
    mWebConnection->PostData(std::string(QuendraService::WebRoutes::UpdateProviderRelation), Json::Write(request),
                             [callback](const ResponseResult& reply) {
                                 if (callback) callback(reply);
                             });
}

} // namespace Quendra
