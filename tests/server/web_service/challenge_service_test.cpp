// The service's challenge side: step results checked and kept at their best, stars and rewards per set,
// tickets spent one by one, the tutorial flags, all in every profile and all kept over a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "platform/json/json.h"
#include "tests/server/service_process/service_process.h"
#include "tests/server/service_process/test_folder.h"
#include "records/web/challenge_step_result_request.h"
#include "web/token_generator.h"

namespace Quendra {
namespace {

// The folder is declared before the service, so it is destroyed after it and outlives the running
// process. Token and user id come from the one guest login in SetUp; the requests and digests of
// the tests depend on both.
struct ChallengeServiceTest : ::testing::Test {
    TestFolder folder{"challenge"};
    std::unique_ptr<ServiceProcess> service;
    std::string token, userId;
    void SetUp() override {
        auto started = ServiceProcess::Start(folder);
        // A fatal failure here leaves SetUp, and GoogleTest then skips the test body, so no test
        // runs with a null service.
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        nlohmann::json body = {{"LoginProvider", 6},
                               {"Platform", 2},
                               {"ClientVersion", "1.34"},
                               {"GuestLoginData", {{"DeviceId", "dev"}}}};
        const auto login = Post("user/v2login/", body.dump());
        token = login["Data"]["LoginData"]["Token"];
        userId = login["Data"]["UserData"]["UserId"];
    }
    // A refused request still answers 200 and carries its verdict in Status, so the HTTP check
    // holds for the bad uploads too. Parsing without exceptions turns a broken reply into a
    // discarded value. The token is still empty for the login itself.
    nlohmann::json Post(const std::string& route, const std::string& body) {
        const auto reply = service->Post(route, body, token);
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        return nlohmann::json::parse(reply.Body, nullptr, false);
    }
    // Builds a step upload with its digest: SHA-1 over the set's enum name, step, stars and user
    // id, joined in that order with no separator. Step 0 with 2 stars hashes the name, then "02",
    // then the id. The user is a parameter so that a test can sign for another player.
    static std::string Upload(int set, int step, int stars, const std::string& user) {
        QuendraService::ChallengeStepResultRequest request;
        request.ChallengeSet = static_cast<QuendraService::ChallengeItemType>(set);
        request.StepNumber = step;
        request.StepStars = static_cast<std::uint8_t>(stars);
        QuendraService::TokenGenerator hasher;
        request.ResultDigest = hasher.GenerateSha1(std::string(EnumName(request.ChallengeSet)) + std::to_string(step) +
                                                   std::to_string(stars) + user);
        return Json::Write(request);
    }
    // The -1 keeps a missing ticket item apart from one with nothing left, which is listed with
    // amount 0.
    static int Tickets(const nlohmann::json& profile) {
        for (const auto& item : profile["UserItems"])
            if (item["ItemData"]["ItemClass"] == 8) return item["Amount"];
        return -1;
    }
};

TEST_F(ChallengeServiceTest, StepResultsKeepTheBestStarsAndCrossedMilestonesPayOut) {
    auto profile = Post("user/getuserdata/", "\"\"")["Data"];
    EXPECT_TRUE(profile["ChallengeProgress"].empty());
    EXPECT_EQ(Tickets(profile), 5);

    const auto first = Post("user/challengeprogress", Upload(1, 0, 2, userId));
    EXPECT_EQ(first["Status"], 1);
    EXPECT_TRUE(first["Data"]["ItemDetailData"].empty()) << "2 of 30 stars reach no milestone";
    // Steps 1 and 2 bring 3 stars each, so the total is 2 + 3 + 3 = 8, still short of the
    // milestone at 10.
    for (int step = 1; step < 3; ++step) Post("user/challengeprogress", Upload(1, step, 3, userId));
    EXPECT_TRUE(Post("user/challengeprogress", Upload(1, 0, 1, userId))["Data"]["ItemDetailData"].empty())
        << "8 stars, the worse result kept nothing";
    const auto crossing = Post("user/challengeprogress", Upload(1, 3, 3, userId));
    ASSERT_EQ(crossing["Data"]["ItemDetailData"].size(), 1u) << "8 -> 11 stars passes the milestone at 10";
    EXPECT_EQ(crossing["Data"]["ItemDetailData"][0]["ChipAmount"], 250);

    struct Bad {
        const char* what;
        std::string body;
        int status;
    } bad[] = {
        {"digest of another player", Upload(1, 4, 3, "someone-else"), 5},
        {"step the set lacks", Upload(1, 10, 3, userId), 0},
        {"no stars", Upload(1, 4, 0, userId), 0},
        {"set the document lacks", Upload(3, 0, 3, userId), 0},
        {"not a record", "{oops", 0},
    };
    // Apart from the first row and the unreadable one, each body carries a matching digest, so its
    // content alone gets it refused.
    for (const Bad& b : bad) EXPECT_EQ(Post("user/challengeprogress", b.body)["Status"], b.status) << b.what;

    // Had the upload signed for someone else counted, step 4 would have raised the total to 14.
    const auto rewards = Post("User/GetChallengeRewardData/", "1")["Data"];
    EXPECT_EQ(rewards["UserStarCount"], 11);
    ASSERT_EQ(rewards["ChallengeRewardData"].size(), 3u);
    EXPECT_EQ(rewards["ChallengeRewardData"][2]["RequiredStarCount"], 30);

    ASSERT_TRUE(service->Restart());
    profile = Post("user/getuserdata/", "\"\"")["Data"];
    // One entry for each of the steps 0 to 3: repeating step 0 added none, and neither did the
    // refused uploads.
    ASSERT_EQ(profile["ChallengeProgress"].size(), 4u);
    EXPECT_EQ(profile["ChallengeProgress"][0]["StepScore"], 2) << "the best of 2 and 1";
}

TEST_F(ChallengeServiceTest, TicketsRunOutAndTheTutorialFlagsAreKept) {
    // The reply's Data is the number left after spending, so five tickets answer 4, 3, 2, 1, 0 and
    // the sixth request is refused.
    for (int left = 4; left >= 0; --left) EXPECT_EQ(Post("items/consumeticket", "\"\"")["Data"], left);
    EXPECT_NE(Post("items/consumeticket", "\"\"")["Status"], 1);
    // A new account has every module due; a completed and a skipped module are no longer due.
    EXPECT_EQ(Post("tutorial/updatetutorialstate", R"({"TutorialState":4,"IsSkipped":false})")["Data"]["TutorialState"],
              248);
    EXPECT_EQ(Post("tutorial/updatetutorialstate", R"({"TutorialState":8,"IsSkipped":true})")["Data"]["TutorialState"],
              240);
    // A bare number and a body without TutorialState are both refused; the 240 read after the
    // restart shows that neither changed the flags.
    EXPECT_EQ(Post("tutorial/updatetutorialstate", "9")["Status"], 0);
    EXPECT_EQ(Post("tutorial/updatetutorialstate", R"({"IsSkipped":true})")["Status"], 0);
    ASSERT_TRUE(service->Restart());
    const auto profile = Post("user/getuserdata/", "\"\"")["Data"];
    EXPECT_EQ(Tickets(profile), 0);
    EXPECT_EQ(profile["TutorialState"], 240);
    EXPECT_EQ(Post("tutorial/updatetutorialstate", R"({"TutorialState":2,"IsSkipped":true})")["Data"]["TutorialState"],
              3)
        << "skipping everything leaves no module due";
}

} // namespace
} // namespace Quendra
