// Friends, chat and duel records: the provider-keyed friend map and the nullable delivery state.
#include "platform/json/json.h"
#include "records/web/chat_message_response.h"
#include "records/web/duel_request_from_user.h"
#include "records/web/korvel_relation_request.h"
#include "records/web/update_provider_korvel_relation_request.h"

#include <gtest/gtest.h>

namespace {

using namespace QuendraService;
using Quendra::Json;

TEST(SocialRecords, ProviderFriendIdsAreKeyedByProviderName) {
    UpdateProviderKorvelRelationRequest request;
    // With no provider added the map is written as an empty object, not as null.
    EXPECT_EQ(Json::Write(request), R"({"UserIds":{}})");
    request.UserIds[LoginProvider::Facebook] = {"101", "202"};
    // The enum key is written as its name, Facebook, whereas enum values elsewhere in these
    // records are written as numbers.
    EXPECT_EQ(Json::Write(request), R"({"UserIds":{"Facebook":["101","202"]}})");
    const auto read = Json::Read<UpdateProviderKorvelRelationRequest>(R"({"UserIds":{"Google":["7"]}})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().UserIds.at(LoginProvider::Google), std::vector<std::string>{"7"});
    // A provider name the enum does not know fails the whole read, even with an empty list behind
    // it; the entry is not silently dropped.
    EXPECT_FALSE(Json::Read<UpdateProviderKorvelRelationRequest>(R"({"UserIds":{"MySpace":[]}})"));
}

TEST(SocialRecords, RemovalRequestCarriesFriendAndRemoveOrReject) {
    KorvelRelationRequest request;
    request.RelationUserId = "u-9";
    request.RelationStatus = KorvelRelationType::Friend;
    request.RequestType = RelationRequestType::RemoveOrReject;
    // Friend and RemoveOrReject are both written as 1, so only the key names tell the two fields
    // apart.
    EXPECT_EQ(Json::Write(request), R"({"RelationUserId":"u-9","RelationStatus":1,"RequestType":1})");
}

TEST(SocialRecords, DeliveredChatMessageHasNoFriendState) {
    // An explicit null reads successfully and leaves the optional empty; Value() here depends on
    // that success.
    EXPECT_FALSE(Json::Read<ChatMessageResponse>(R"({"FriendStateData":null})").Value().FriendStateData.has_value());
    const auto offline = Json::Read<ChatMessageResponse>(R"({"FriendStateData":{"UserId":"u-2","CurrentState":1}})");
    ASSERT_TRUE(offline) << offline.Error();
    ASSERT_TRUE(offline.Value().FriendStateData.has_value());
    // State 1 in the text is Offline, so the friend state is present exactly in the case where it
    // has something to report.
    EXPECT_EQ(offline.Value().FriendStateData->CurrentState, PlayerOnlineState::Offline);
}

TEST(SocialRecords, DuelPushWithoutEloReadsAsAbsent) {
    const auto read =
        Json::Read<DuelRequestFromUser>(R"({"FromUserId":"u-1","FromUserName":"Ada","GameType":3,"DuelId":"d-5"})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().GameType, GameType::NineBall);
    EXPECT_EQ(read.Value().DuelId, "d-5");
    // The text has no Elo key at all, and the read still succeeds with the rating left empty
    // rather than zero.
    EXPECT_FALSE(read.Value().Elo.has_value());
}

} // namespace
