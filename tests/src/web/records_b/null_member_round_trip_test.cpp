// Members with no null of their own (texts, lists, maps) that arrive as JSON null go back out as null, not as
// "", [] or {}: the server and the stored copies tell a missing value from an empty one.
#include "platform/json/json.h"
#include "records/realtime/recharged_item_information.h"
#include "records/realtime/v2_game_over_data.h"
#include "records/web/facebook_login_callback_data.h"
#include "records/web/offline_challenge_request.h"
#include "records/web/payment_item_data.h"
#include "records/web/player_statistics.h"
#include "records/web/update_provider_korvel_relation_request.h"
#include "records/web/video_ad_recharge_info_response.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Quendra::Json;

// Every member of R that reads a JSON null as empty, sent as null, read, written back.
template <class R>
void ExpectNullMembersSurvive() {
    std::vector<std::string> members;
    for (const auto& field : R::JsonInfo().Fields())
        if (field->NullReadsEmpty()) members.push_back(field->Name());
    const std::string record = R::JsonInfo().Name();
    ASSERT_FALSE(members.empty()) << record;
    std::string body = "{";
    for (const std::string& member : members) body += (body.size() > 1 ? ",\"" : "\"") + member + "\":null";
    body += "}";
    const auto read = Json::Read<R>(body);
    ASSERT_TRUE(read.Ok()) << record << ": " << read.Error();
    const std::string written = Json::Write(read.Value());
    for (const std::string& member : members)
        EXPECT_NE(written.find("\"" + member + "\":null"), std::string::npos)
            << record << "." << member << " in " << written;
    // And the written text reads back to the same text.
    EXPECT_EQ(Json::Write(Json::Read<R>(written).Value()), written) << record;
}

template <class... R>
void ExpectForEach() {
    (ExpectNullMembersSurvive<R>(), ...);
}

TEST(NullMemberRoundTrip, NullTextsListsAndMapsLeaveAsNull) {
    ExpectForEach<QuendraNetwork::V2GameOverData, QuendraService::PaymentItemData, QuendraService::PlayerStatistics,
                  QuendraService::OfflineChallengeRequest, QuendraService::OfflineChallengeRequestData,
                  QuendraService::UpdateProviderKorvelRelationRequest, QuendraService::VideoAdRechargeInfoResponse,
                  QuendraService::RechargedItemInformation, QuendraService::FacebookLoginCallbackData>();
}

TEST(NullMemberRoundTrip, AMemberFilledAfterANullIsWrittenWithItsValue) {
    auto read = Json::Read<QuendraService::PaymentItemData>(R"({"Name":null,"Price":null})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    QuendraService::PaymentItemData item = read.Value();
    item.Name = "ID_ChipPack";
    const std::string written = Json::Write(item);
    EXPECT_NE(written.find(R"("Name":"ID_ChipPack")"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("Price":null)"), std::string::npos) << written;
}

} // namespace
