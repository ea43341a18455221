#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include "inventory/ingame_recharge_manager.h"
#include "match/v2_match_view.h"
#include "tests/support/match_rig.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/json/json.h"
#include "realtime/v2_multi_session_client.h"
#include "records/web/charge_amount_request.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "tests/src/web/login/web_client_fixture.h"

namespace Quendra {
namespace {

using QuendraService::UserItemData;
namespace Routes = QuendraService::WebRoutes;

constexpr const char* Chalk = "5a1c0004-0000-4000-8000-000000000001"; // 30 charges, 800 chips

// A match against a database opponent, its charge reports going to the local game service.
struct ChargeReportServiceTest : WebClientFixture {
    std::shared_ptr<IngameRechargeManager> recharge;
    V2MatchView* gm = nullptr;

    void SetUp() override {
        WebClientFixture::SetUp();
        if (HasFatalFailure()) return;
        web->InitLoginProvider(QuendraService::LoginProvider::Guest);
        ASSERT_TRUE(StepUntil([&] { return LoggedIn(*web); }));
        ASSERT_EQ(Service("items/buyitem/", R"({"ItemId":")" + std::string(Chalk) + R"(","PriceType":0})")["Status"],
                  1);
        web->IsAIOpponentFromDatabase = true;
        auto* session = GameObject::Create("Session")->AddComponent<V2MultiSessionClient>();
        session->WebConnection = Ref<WebApiConnection>(web);
        GameObject* gmObject = GameObject::Create("GameManager");
        gmObject->SetActive(false);
        gm = &V2MatchRig::Add(*gmObject);
        V2MatchRig::SetMatchType(*gm, QuendraService::MatchType::VersusAI);
        using Controller = V2KorvelPlayer::PlayerControllerType;
        auto me = std::make_shared<QuendraService::UserData>(*web->PlayerData->UserData);
        me->UserItems->clear();
        QuendraService::ItemTypeData charged;
        charged.ShopItemType = QuendraService::ShopItemType::Charged;
        charged.ItemValue = 30;
        me->UserItems->emplace_back(
            QuendraService::ItemData(*Guid::Parse(Chalk), QuendraService::ItemClassType::Chalk, "Chalk", "ID_Chalk", 0,
                                     0, 0, 0, 0, "chalk", charged, QuendraService::ItemRarityType::Undefined),
            std::nullopt, 1, true, std::nullopt);
        auto seat1 =
            std::make_shared<V2KorvelPlayer>(me, QuendraNetwork::ClientType::Player1, false, Controller::Player);
        auto seat2 =
            std::make_shared<V2KorvelPlayer>(std::make_shared<QuendraService::UserData>(),
                                             QuendraNetwork::ClientType::Player2, false, Controller::AIFromDatabase);
        V2MatchRig::SetPlayers(
            *gm, std::make_shared<V2PlayerManager>(seat1, seat2, QuendraNetwork::ClientType::Player1, 0, true, false));
        recharge = std::make_shared<IngameRechargeManager>(gm, session);
        chalk = &me->UserItems->front();
    }
    nlohmann::json Service(const std::string& route, const std::string& body, const std::string& requestId = {}) {
        return nlohmann::json::parse(service->Post(route, body, web->PlayerData->LoginData->Token, requestId).Body,
                                     nullptr, false);
    }
    int ServiceCharges() {
        const nlohmann::json items = Service("Items/GetUseritemData/", "\"getuserdata\"");
        for (const auto& item : items["Data"])
            if (item["ItemData"]["ItemId"] == Chalk) return item["Amount"];
        return -1;
    }
    UserItemData* chalk = nullptr;
};

// A report the service applied but whose reply never came back goes again under its own id, and the report
// after it carries only the charges spent since: every shot is paid for once.
TEST_F(ChargeReportServiceTest, AReportWhoseReplyWasLostIsTakenOnceAndTheNextCarriesOnlyLaterShots) {
    ASSERT_EQ(ServiceCharges(), 30);
    const std::string apiHost = web->ApiHost;
    web->ApiHost = "http://127.0.0.1:1/api/"; // nothing answers there
    recharge->SpendItemCharges();             // the chalk runs out: the report goes out
    ASSERT_TRUE(StepUntil([&] { return !recharge->SentReports().empty() && !recharge->SentReports()[0].Waiting; }));
    // It reached the service all the same; only its reply was lost.
    const std::string firstId = recharge->SentReports()[0].RequestId;
    ASSERT_EQ(web->HttpRequestManager.ChargeAmountRequestId(), firstId);
    ASSERT_EQ(Service(std::string(Routes::SetChargeAmount), web->HttpRequestManager.ChargeAmountRequestText(),
                      firstId)["Status"],
              1);
    ASSERT_EQ(ServiceCharges(), 29);

    web->ApiHost = apiHost;
    chalk->Amount = 2;            // recharged in the match
    recharge->SpendItemCharges(); // counted, not yet reported
    EXPECT_EQ(recharge->SentReports()[0].RequestId, firstId) << "the report out keeps its counts and id";
    recharge->SpendItemCharges(); // runs out again: the lost report goes again, then the later shots
    ASSERT_TRUE(StepUntil([&] { return recharge->SentReports().empty() && recharge->SpentItemCharges().empty(); }));
    EXPECT_EQ(ServiceCharges(), 27) << "three shots, each taken once";
    EXPECT_TRUE(web->HttpRequestManager.ChargeAmountRequestText().empty());
}

// The same after the game ended with both reports stored: the next login's replay sends each under its id.
TEST_F(ChargeReportServiceTest, StoredReportsOfALostReplyAreReplayedOnceEach) {
    web->ApiHost = "http://127.0.0.1:1/api/";
    recharge->SpendItemCharges();
    ASSERT_TRUE(StepUntil([&] { return !recharge->SentReports().empty() && !recharge->SentReports()[0].Waiting; }));
    const std::string firstId = recharge->SentReports()[0].RequestId;
    ASSERT_EQ(Service(std::string(Routes::SetChargeAmount), web->HttpRequestManager.ChargeAmountRequestText(),
                      firstId)["Status"],
              1);
    chalk->Amount = 5;
    recharge->SpendItemCharges();
    recharge->SpendItemCharges(); // two later shots, stored apart from the report that went out
    EXPECT_FALSE(SettingsStore::Shared().GetString(UnresolvedHttpRequestManager::LaterSpentItemChargesKey).empty());
    recharge.reset(); // the game ends before anything else is sent

    web->ApiHost = service->Host() + "api/";
    web->HttpRequestManager.BeginUnresolvedHttpRequestQueue();
    ASSERT_TRUE(StepUntil([&] { return web->HttpRequestManager.AreHttpRequestsResolved; }));
    EXPECT_EQ(ServiceCharges(), 27);
    EXPECT_TRUE(web->HttpRequestManager.ChargeAmountRequestText().empty());
    EXPECT_TRUE(SettingsStore::Shared().GetString(UnresolvedHttpRequestManager::LaterSpentItemChargesKey).empty());
}

} // namespace
} // namespace Quendra
