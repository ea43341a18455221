// The service's lobby notices (push gifts, the recharge offer, offer states, rating) and account links:
// each gift once and only before it expires, links that bring a provider login to the guest's account and
// pay the reward once, all kept over a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "tests/server/service_process/service_process.h"
#include "tests/server/service_process/test_folder.h"

namespace Quendra {
namespace {

struct NoticeAndLinkRoutesTest : ::testing::Test {
    TestFolder folder{"notices"};
    std::unique_ptr<ServiceProcess> service;
    std::string token, userId;
    void SetUp() override {
        auto started = ServiceProcess::Start(folder);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        const auto login = Login(Guest("dev"));
        token = login["Data"]["LoginData"]["Token"];
        userId = login["Data"]["UserData"]["UserId"];
    }
    static nlohmann::json Guest(const std::string& device) {
        return {{"LoginProvider", 6},
                {"Platform", 2},
                {"ClientVersion", "1.34"},
                {"DeviceId", device},
                {"GuestLoginData", {{"DeviceId", device}}}};
    }
    static nlohmann::json Google(const std::string& id, const std::string& device, bool link) {
        return {{"LoginProvider", 2},      {"Platform", 2},
                {"ClientVersion", "1.34"}, {"DeviceId", device},
                {"LinkAccount", link},     {"GoogleLoginData", {{"GoogleId", id}, {"AccessToken", "code-" + id}}}};
    }
    // A login; one of the test's account retires its older token, so the test goes on with the new one.
    nlohmann::json Login(const nlohmann::json& body) {
        auto reply = nlohmann::json::parse(service->Post("user/v2login/", body.dump()).Body, nullptr, false);
        if (!userId.empty() && reply.is_object() && reply["Data"].is_object() &&
            reply["Data"]["UserData"]["UserId"] == userId)
            token = reply["Data"]["LoginData"]["Token"];
        return reply;
    }
    nlohmann::json Post(const std::string& route, const std::string& body, const std::string& bearer = "") {
        const auto reply = service->Post(route, body, bearer.empty() ? token : bearer);
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        return nlohmann::json::parse(reply.Body, nullptr, false);
    }
    nlohmann::json Profile() { return Post("user/getuserdata/", "\"getuserdata\"")["Data"]; }
};

TEST_F(NoticeAndLinkRoutesTest, APushGiftPaysOnceAndOnlyBeforeItExpires) {
    const auto before = Profile();
    const auto gift = Post("user/getpushnotifreward", "\"comeback-gift\"");
    ASSERT_EQ(gift["Status"], 1) << gift.dump();
    EXPECT_EQ(gift["Data"]["RewardDetailData"]["ChipAmount"], 500);
    EXPECT_EQ(gift["Data"]["FinalChips"], before["Chips"].get<std::int64_t>() + 500);
    EXPECT_EQ(gift["Data"]["FinalGolds"], before["Gold"].get<std::int64_t>() + 5);
    struct Case {
        const char* body;
        int status;
    } cases[] = {{"\"comeback-gift\"", 500}, {"\"spring-gift\"", 501}, {"\"no-such-gift\"", 11}, {"{]", 0}};
    for (const Case& c : cases) EXPECT_EQ(Post("user/getpushnotifreward", c.body)["Status"], c.status) << c.body;
    EXPECT_EQ(Profile()["Chips"], before["Chips"].get<std::int64_t>() + 500) << "only the first claim paid";
    // Kept over a restart.
    service->Stop();
    ASSERT_TRUE(service->Restart());
    EXPECT_EQ(Post("user/getpushnotifreward", "\"comeback-gift\"")["Status"], 500);
}

TEST_F(NoticeAndLinkRoutesTest, TheRechargeOfferNamesOnlyItemsTheCallerOwnsAndTheOfferAndRatingRoutesAnswer) {
    const auto items = Profile()["UserItems"];
    ASSERT_FALSE(items.empty());
    const std::string owned = items[0]["ItemData"]["ItemId"];
    const std::string stranger = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
    nlohmann::json body = {{"ItemIds", {owned, stranger}}};
    const auto offer = Post("videoad/getvideoadrechargeinfo", body.dump());
    ASSERT_EQ(offer["Status"], 1) << offer.dump();
    EXPECT_EQ(offer["Data"]["RechargeAmounts"].size(), 1u);
    EXPECT_EQ(offer["Data"]["RechargeAmounts"][owned], 3);
    EXPECT_EQ(Post("videoad/getvideoadrechargeinfo", "{\"ItemIds\":[]}")["Data"]["RechargeAmounts"].size(), 0u);
    EXPECT_EQ(Post("Items/UpdateOfferSeenData", "{\"OfferId\":\"pass-offer\",\"LastOfferState\":1}")["Status"], 1);
    EXPECT_EQ(Post("Items/UpdateOfferSeenData", "{\"OfferId\":\"\",\"LastOfferState\":1}")["Status"], 0);
    EXPECT_FALSE(Profile()["IsRateUsProposalActive"]) << "no matches won yet";
    EXPECT_EQ(Post("user/userisrated", "\"\"")["Status"], 1);
    // Without a bearer the notices are refused.
    EXPECT_NE(service->Post("user/getpushnotifreward", "\"weekend-gift\"").Status, 200);
}

TEST_F(NoticeAndLinkRoutesTest, ALinkingLoginTakesTheGuestAccountOnceAndLaterLoginsLandThere) {
    EXPECT_FALSE(Post("user/isaccountregistered/",
                      R"({"SocialNetworkAccountID":"g-1","Provider":2})")["Data"]["IsAccountRegistered"]);
    const auto guestLogin = Login(Guest("dev"));
    EXPECT_EQ(guestLogin["Data"]["MergeRewardData"]["GoldAmount"], 50) << "a guest is told the reward for linking";
    const std::int64_t gold = Profile()["Gold"];

    const auto linked = Login(Google("g-1", "dev", true));
    ASSERT_EQ(linked["Status"], 1) << linked.dump();
    EXPECT_EQ(linked["Data"]["UserData"]["UserId"], userId);
    EXPECT_TRUE(linked["Data"]["LoginData"]["IsFirstLoginAfterMerge"]);
    EXPECT_EQ(linked["Data"]["UserData"]["Gold"], gold + 50);
    const auto again = Login(Google("g-1", "elsewhere", false));
    EXPECT_EQ(again["Data"]["UserData"]["UserId"], userId) << "the provider account now plays the guest's progress";
    EXPECT_FALSE(again["Data"]["LoginData"]["IsFirstLoginAfterMerge"]);
    EXPECT_EQ(again["Data"]["UserData"]["Gold"], gold + 50) << "the reward is paid once";
    EXPECT_TRUE(Post("user/isaccountregistered/",
                     R"({"SocialNetworkAccountID":"g-1","Provider":2})")["Data"]["IsAccountRegistered"]);

    // An identity with an account of its own is not linked, nor is a second identity to a linked guest.
    Login(Google("g-2", "other", false));
    EXPECT_TRUE(Post("user/isaccountregistered/",
                     R"({"SocialNetworkAccountID":"g-2","Provider":2})")["Data"]["IsAccountRegistered"]);
    EXPECT_NE(Login(Google("g-2", "dev", true))["Data"]["UserData"]["UserId"], userId);
    EXPECT_NE(Login(Google("g-3", "dev", true))["Data"]["UserData"]["UserId"], userId);
    // A provider the lobby cannot link, or no id, is refused.
    EXPECT_EQ(Post("user/isaccountregistered/", R"({"SocialNetworkAccountID":"g-1","Provider":6})")["Status"], 0);
    EXPECT_EQ(Post("user/isaccountregistered/", R"({"SocialNetworkAccountID":"","Provider":2})")["Status"], 0);
    service->Stop();
    ASSERT_TRUE(service->Restart());
    EXPECT_EQ(Login(Google("g-1", "dev", false))["Data"]["UserData"]["UserId"], userId);
}

// The client's mission reports count on the service: one step per report, up to the mission's goal.
TEST_F(NoticeAndLinkRoutesTest, AMissionReportAdvancesTheRunningMissionOfItsKindOnly) {
    const auto missions = Post("user/GetPlayerObjectives", "\"\"")["Data"]["Objectives"];
    ASSERT_FALSE(missions.empty());
    const auto& first = missions[0];
    ASSERT_EQ(first["State"], 0);
    nlohmann::json report = {{"GameType", nullptr}, {"ObjectiveType", first["Type"]}};
    EXPECT_EQ(Post("user/progressplayerobjective/", report.dump())["Status"], 1);
    EXPECT_EQ(Post("user/progressplayerobjective/", "{]")["Status"], 0);
    const auto after = Post("user/GetPlayerObjectives", "\"\"")["Data"]["Objectives"];
    for (const auto& mission : after) {
        if (mission["Type"] != first["Type"]) {
            EXPECT_EQ(mission["Progress"], 0) << "another kind of mission";
            continue;
        }
        if (mission["Id"] == first["Id"]) {
            EXPECT_EQ(mission["Progress"], std::min(1, mission["ProgressGoal"].get<int>()));
        }
    }
}

// The language, flag and camera a player chose are kept by the service, over a restart, and handed back in
// the profile and the game data; a body that names none of them is refused.
TEST_F(NoticeAndLinkRoutesTest, ThePlayersLanguageFlagAndCameraAreKept) {
    const struct {
        const char* route;
        const char* body;
        int status;
    } posts[] = {{"user/setuserlanguagesetting", "13", 0}, {"user/setuserlanguagesetting", "x", 0},
                 {"user/updateflagshown/", "yes", 0},      {"user/setcamerasetting", "-1", 0},
                 {"user/setuserlanguagesetting", "5", 1},  {"user/updateflagshown/", "true", 1},
                 {"user/setcamerasetting", "2", 1}};
    for (const auto& p : posts) EXPECT_EQ(Post(p.route, p.body)["Status"], p.status) << p.route << " " << p.body;
    ASSERT_TRUE(service->Restart());
    token = Login(Guest("dev"))["Data"]["LoginData"]["Token"];
    const auto profile = Profile();
    EXPECT_EQ(profile["LanguageSetting"], 5);
    EXPECT_EQ(profile["FlagShown"], true);
    EXPECT_EQ(Post("user/GetGameData/", "")["Data"]["LastCameraSetting"], 2);
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// What the client reports of its device and sessions is kept and matters where it should: an offer seen comes
// back seen, the push id comes back with the next login; a report that is no report is refused.
TEST_F(NoticeAndLinkRoutesTest, SessionReportsAreStoredAndAnOfferSeenIsNotNewAgain) {
    const auto offers = Profile()["LobbyOffers"];
    ASSERT_FALSE(offers.empty());
    const std::string offer = offers[0]["OfferId"];
    EXPECT_EQ(offers[0]["LastOfferState"], 0);
    ASSERT_EQ(
        Post("Items/UpdateOfferSeenData", nlohmann::json{{"OfferId", offer}, {"LastOfferState", 1}}.dump())["Status"],
        1);
    const auto after = Profile();
    for (const auto& listed : after["LobbyOffers"])
        EXPECT_EQ(listed["LastOfferState"], listed["OfferId"] == offer ? 1 : 0) << listed["OfferId"];

    EXPECT_EQ(Post("user/updatepushnotifid/", R"({"PushNotifId":"push-7","PushNotifToken":"device-token"})")["Status"],
              1);
    EXPECT_EQ(Post("user/updatepushnotifid/", R"({"PushNotifId":"","PushNotifToken":"x"})")["Status"], 0);
    EXPECT_EQ(Login(Guest("dev"))["Data"]["LoginData"]["PushNotifId"], "push-7");

    EXPECT_EQ(Post("log/logroomloadtime/", "2.5")["Status"], 1);
    for (const char* bad : {"-1", "\"soon\"", "1e9"}) EXPECT_EQ(Post("log/logroomloadtime/", bad)["Status"], 0) << bad;
    EXPECT_EQ(Post("log/setlobbysessiondata/", R"({"LoadTime":1.5,"VideoSetting":2,"MusicSetting":0.5})")["Status"], 1);
    EXPECT_EQ(Post("log/setlobbysessiondata/", "{]")["Status"], 0);
}

} // namespace
} // namespace Quendra
