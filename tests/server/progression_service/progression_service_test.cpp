// The season, the tournament ladder and the mini games of the local service, over HTTP on 127.0.0.1.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "platform/json/guid.h"
#include "platform/json/json.h"
#include "tests/server/service_process/service_process.h"
#include "tests/server/service_process/test_folder.h"
#include "records/web/match_result_request.h"

namespace Quendra {
namespace {

using nlohmann::json;

struct ProgressionServiceTest : ::testing::Test {
    TestFolder folder{"progression"};
    std::unique_ptr<ServiceProcess> service;
    std::string token;
    std::string userId;
    json login;

    void SetUp() override {
        auto started = ServiceProcess::Start(folder);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        json body = {{"LoginProvider", 6},
                     {"Platform", 2},
                     {"ClientVersion", "1.34"},
                     {"GuestLoginData", {{"DeviceId", "device-p"}}}};
        login = Post("user/v2login/", body);
        ASSERT_EQ(login["Status"], 1);
        token = login["Data"]["LoginData"]["Token"];
        userId = login["Data"]["UserData"]["UserId"];
    }
    json Post(const std::string& route, const json& body) {
        const auto reply = service->Post(route, body.dump(), token);
        EXPECT_EQ(reply.Status, 200) << route << ": " << reply.Body;
        return json::parse(reply.Body, nullptr, false);
    }
    json Profile() { return Post("user/getuserdata/", "getuserdata")["Data"]; }
    json Progress(int gameType) {
        const json profile = Profile();
        for (const auto& entry : profile["UserTournamentProgressList"])
            if (entry["GameType"] == gameType) return entry;
        return json();
    }
    void RankedResult(bool won) {
        ASSERT_EQ(Post("user/result", json::parse(ServiceProcess::RankedResultBody(userId, won)))["Status"], 1);
    }
};

TEST_F(ProgressionServiceTest, TheLoginCarriesTheSeasonTheLadderAndTheMiniGames) {
    const json& data = login["Data"]["LoginData"];
    EXPECT_EQ(data["SeasonData"]["MaxSeasonLevel"], 40);
    EXPECT_FALSE(data["TournamentTierData"].empty());
    EXPECT_FALSE(data["MiniGamesData"]["LuckySpinData"]["LuckySpinPacks"].empty());
    EXPECT_EQ(login["Data"]["UserData"]["UserSeasonProgressData"]["TotalStarsGained"], 0);
    EXPECT_FALSE(Post("user/GetGameData/", "")["Data"]["SeasonRewards"]["FreePassRewards"].empty());
    EXPECT_EQ(Post("korvelpass/getseasondata", "")["Data"]["SeasonIndex"], 1);
}

// The next start's login already shows the open round and the stars: the lobby routes by them before
// it asks for the profile.
TEST_F(ProgressionServiceTest, ASecondLoginCarriesTheOpenRoundAndTheStars) {
    ASSERT_EQ(Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", 0}})["Status"], 1);
    RankedResult(true);
    const json again = Post("user/v2login/", {{"LoginProvider", 6},
                                              {"Platform", 2},
                                              {"ClientVersion", "1.34"},
                                              {"GuestLoginData", {{"DeviceId", "device-p"}}}});
    ASSERT_EQ(again["Status"], 1);
    // The new login retired the first one's token.
    token = again["Data"]["LoginData"]["Token"];
    const json& user = again["Data"]["UserData"];
    EXPECT_EQ(user["UserId"], userId);
    EXPECT_EQ(user["UserTournamentProgressList"], Profile()["UserTournamentProgressList"]);
    ASSERT_FALSE(user["UserTournamentProgressList"].empty());
    EXPECT_EQ(user["UserTournamentProgressList"][0]["CurrentRoundIndex"], 1);
    EXPECT_GT(user["UserSeasonProgressData"]["TotalStarsGained"], 0);
}

TEST_F(ProgressionServiceTest, EntryRoundsWinsSkipsAndQuitMoveTheLadder) {
    const json tier = login["Data"]["LoginData"]["TournamentTierData"][0];
    const std::int64_t chips = Profile()["Chips"];
    // Unknown and locked tiers are refused and cost nothing.
    EXPECT_EQ(Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", 99}})["Status"], 11);
    EXPECT_EQ(Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", 1}})["Status"], 5);
    const json entry = Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", 0}});
    ASSERT_EQ(entry["Status"], 1);
    EXPECT_EQ(entry["Data"]["SpentChips"], tier["EntryChipFee"]);
    EXPECT_EQ(entry["Data"]["UserProgress"]["CurrentRoundIndex"], 0);
    EXPECT_EQ(Profile()["Chips"], chips - tier["EntryChipFee"].get<std::int64_t>());
    // A second entry of the open tier takes up the run and charges nothing.
    EXPECT_EQ(Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", 0}})["Status"], 1);
    EXPECT_EQ(Profile()["Chips"], chips - tier["EntryChipFee"].get<std::int64_t>());

    // A ranked win pays the round's prize (on top of the match's own) and opens the next round.
    const std::int64_t beforeWin = Profile()["Chips"];
    RankedResult(true);
    EXPECT_EQ(Progress(0)["CurrentRoundIndex"], 1);
    EXPECT_GE(Profile()["Chips"].get<std::int64_t>() - beforeWin, tier["Rounds"][0]["RoundReward"].get<std::int64_t>());
    EXPECT_GT(Profile()["UserSeasonProgressData"]["TotalStarsGained"], 0);

    // Skipping pays the next round's price in its currency.
    const std::int64_t gold = Profile()["Gold"];
    const json skip = Post("Tournament/SkipRound", {{"GameType", 0}});
    ASSERT_EQ(skip["Status"], 1);
    EXPECT_EQ(skip["Data"]["UserProgress"]["CurrentRoundIndex"], 2);
    EXPECT_EQ(skip["Data"]["FinalGolds"], gold - tier["Rounds"][2]["SkipAmount"].get<std::int64_t>());

    // Winning the last round wins the tier and unlocks the next one.
    const int rounds = static_cast<int>(tier["Rounds"].size());
    for (int round = 2; round < rounds; ++round) RankedResult(true);
    EXPECT_TRUE(Progress(0)["CurrentTierIndex"].is_null());
    EXPECT_EQ(Progress(0)["MaxAchievedTierIndex"], 1);

    // Leaving a tier keeps the best tier reached; a loss ends the run.
    ASSERT_EQ(Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", 0}})["Status"], 1);
    EXPECT_EQ(Post("Tournament/QuitTier", {{"GameType", 0}})["Status"], 1);
    EXPECT_TRUE(Progress(0)["CurrentRoundIndex"].is_null());
    EXPECT_EQ(Progress(0)["MaxAchievedTierIndex"], 1);
    ASSERT_EQ(Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", 0}})["Status"], 1);
    RankedResult(false);
    EXPECT_TRUE(Progress(0)["CurrentRoundIndex"].is_null());
}

// A round left without a result keeps its run open while the client lists the tiers again (the way back
// from a round 0 that reached no result): an entry takes it up, or ends it for another tier, instead of
// locking the player out of ranked play.
TEST_F(ProgressionServiceTest, AnEntryOverAnOpenRunTakesItUpOrEndsItUnlessItHasWonRounds) {
    const json tiers = login["Data"]["LoginData"]["TournamentTierData"];
    const auto entry = [&](int tierIndex) {
        return Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", tierIndex}});
    };
    const auto wallet = [&] {
        const json profile = Profile();
        return std::pair{profile["Chips"].get<std::int64_t>(), profile["Gold"].get<std::int64_t>()};
    };
    // Winning the first tier unlocks the second (and the level it asks for).
    ASSERT_EQ(entry(0)["Status"], 1);
    for (std::size_t round = 0; round < tiers[0]["Rounds"].size(); ++round) RankedResult(true);
    ASSERT_EQ(Progress(0)["MaxAchievedTierIndex"], 1);

    // Round 0 of the first tier is entered and its match left: the same tier again continues that run.
    const json first = entry(0);
    ASSERT_EQ(first["Status"], 1);
    const auto paid = wallet();
    const json again = entry(0);
    ASSERT_EQ(again["Status"], 1);
    // Nothing spent: each amount absent (null) or 0.
    for (const char* spent : {"SpentChips", "SpentGolds"})
        EXPECT_TRUE(again["Data"][spent].is_null() || again["Data"][spent] == 0) << again.dump();
    EXPECT_EQ(again["Data"]["UserProgress"], first["Data"]["UserProgress"]);
    EXPECT_EQ(wallet(), paid) << "the run's fee is not taken twice";

    // Another tier ends that run as leaving would and charges its own fee.
    const json other = entry(1);
    ASSERT_EQ(other["Status"], 1);
    EXPECT_EQ(other["Data"]["SpentChips"], tiers[1]["EntryChipFee"]);
    EXPECT_EQ(wallet().first, paid.first - tiers[1]["EntryChipFee"].get<std::int64_t>());
    EXPECT_EQ(Progress(0)["CurrentTierIndex"], 1);
    EXPECT_EQ(Progress(0)["CurrentRoundIndex"], 0);

    // Once a round is won the run stays: its own tier answers with it, free; another tier is refused.
    RankedResult(true);
    const json won = Progress(0);
    ASSERT_EQ(won["CurrentRoundIndex"], 1);
    const auto afterWin = wallet();
    const json same = entry(1);
    ASSERT_EQ(same["Status"], 1);
    EXPECT_EQ(same["Data"]["UserProgress"], won);
    EXPECT_EQ(entry(0)["Status"], 5);
    EXPECT_EQ(Progress(0), won);
    EXPECT_EQ(wallet(), afterWin);
}

TEST_F(ProgressionServiceTest, TheMiniGamesChargeDrawFromTheirContentAndKeepTheirState) {
    const json pack = login["Data"]["LoginData"]["MiniGamesData"]["LuckySpinData"]["LuckySpinPacks"][0];
    std::set<std::string> cells;
    for (const auto& item : pack["Items"]) cells.insert(item["LuckSpinItemId"]);
    const json spin =
        Post("MiniGames/luckyspin", {{"LuckySpinPackId", pack["LuckySpinPackId"]}, {"isAdsRequest", false}});
    ASSERT_EQ(spin["Status"], 1);
    EXPECT_EQ(cells.count(spin["Data"]["SpinItemId"]), 1u);
    EXPECT_EQ(spin["Data"]["FinalChips"], Profile()["Chips"]);
    EXPECT_EQ(Post("MiniGames/luckyspin",
                   {{"LuckySpinPackId", Guid::NewGuid().ToString()}, {"isAdsRequest", false}})["Status"],
              302);

    // High-low: no guess or cash-out without a game; a begin draws a ball; cash-out waits for a milestone.
    EXPECT_EQ(Post("MiniGames/playhighlowgame/", {{"Guess", 1}})["Status"], 0);
    const json begin = Post("MiniGames/beginhighlowgame/", {{"PacketIndex", 0}, {"IsAdsRequest", false}});
    ASSERT_EQ(begin["Status"], 1);
    EXPECT_EQ(begin["Data"]["GameState"], 0);
    int ball = begin["Data"]["BallId"];
    EXPECT_GE(ball, 1);
    EXPECT_LE(ball, 15);
    EXPECT_EQ(Post("MiniGames/cashouthighlowgame/", "cashout")["Status"], 5);
    // Guessing the likelier side until the game ends: every reply is a win that counts up, or the defeat.
    int expected = -1;
    for (int guess = 0; guess < 40; ++guess) {
        const json played = Post("MiniGames/playhighlowgame/", {{"Guess", ball <= 8 ? 1 : 0}});
        ASSERT_EQ(played["Status"], 1);
        const int state = played["Data"]["GameState"];
        ball = played["Data"]["BallId"];
        if (state == 3 || state == 4) break;
        ASSERT_EQ(state, 2);
        EXPECT_EQ(played["Data"]["LastCompletedStepIndex"], ++expected);
        if (expected == 2) {
            EXPECT_EQ(Post("MiniGames/cashouthighlowgame/", "cashout")["Data"]["GameState"], 5);
            break;
        }
    }
    EXPECT_EQ(Post("MiniGames/playhighlowgame/", {{"Guess", 1}})["Status"], 0) << "the game is over";
}

// A video pays for a spin or for the free packet: the service counts it against the placement's daily limit
// (the counter the game data reports) and charges nothing; past the limit nothing is drawn or paid.
TEST_F(ProgressionServiceTest, VideosPayForSpinsAndTheFreePacketUpToTheirPlacementsDailyLimits) {
    const json& games = login["Data"]["LoginData"]["MiniGamesData"];
    const json pack = games["LuckySpinData"]["LuckySpinPacks"][0];
    std::map<std::string, json> prizes;
    for (const auto& item : pack["Items"]) prizes[item["LuckSpinItemId"]] = item["ItemDetailData"];
    int freePacket = -1, pricedPacket = -1;
    for (const auto& packet : games["HighLowData"]["HighLowPackets"])
        (packet["EntryPrice"] == 0 ? freePacket : pricedPacket) = packet["Index"];
    ASSERT_GE(freePacket, 0) << "the content has a free packet";
    const auto remaining = [&](int adType) {
        const json data = Post("user/GetGameData/", "");
        for (const auto& counter : data["Data"]["UserVideoAdsData"])
            if (counter["AdType"] == adType) return counter["CountRemaining"].get<int>();
        return -1;
    };
    const auto spin = [&](bool byVideo) {
        return Post("MiniGames/luckyspin", {{"LuckySpinPackId", pack["LuckySpinPackId"]}, {"isAdsRequest", byVideo}});
    };
    const auto begin = [&](int packet, bool byVideo) {
        return Post("MiniGames/beginhighlowgame/", {{"PacketIndex", packet}, {"IsAdsRequest", byVideo}});
    };

    // A video on a priced packet, or the free packet without one, is refused and counts nothing.
    const json before = Profile();
    EXPECT_EQ(begin(pricedPacket, true)["Status"], 5);
    EXPECT_EQ(begin(freePacket, false)["Status"], 5);
    EXPECT_EQ(Profile()["Chips"], before["Chips"]);
    ASSERT_EQ(remaining(8), 3);
    ASSERT_EQ(remaining(7), 3);

    for (int video = 1; video <= 3; ++video) {
        SCOPED_TRACE(video);
        const json wallet = Profile();
        const json spun = spin(true);
        ASSERT_EQ(spun["Status"], 1);
        const json& prize = prizes.at(spun["Data"]["SpinItemId"]);
        // The prize only, no price; stars may also reach a season rank, whose reward is paid too.
        const std::int64_t chips = wallet["Chips"].get<std::int64_t>() + prize.value("ChipAmount", 0);
        if (prize.value("StarAmount", 0) == 0) EXPECT_EQ(spun["Data"]["FinalChips"], chips);
        else EXPECT_GE(spun["Data"]["FinalChips"], chips);
        EXPECT_GE(spun["Data"]["FinalGold"], wallet["Gold"].get<std::int64_t>() + prize.value("GoldAmount", 0));
        const json played = begin(freePacket, true);
        ASSERT_EQ(played["Status"], 1);
        EXPECT_EQ(played["Data"]["GameState"], 0);
        EXPECT_EQ(played["Data"]["FinalChips"], spun["Data"]["FinalChips"]) << "the free packet costs nothing";
        EXPECT_EQ(remaining(8), 3 - video);
        EXPECT_EQ(remaining(7), 3 - video);
    }
    const json wallet = Profile();
    EXPECT_EQ(spin(true)["Status"], 103);
    EXPECT_EQ(begin(freePacket, true)["Status"], 103);
    EXPECT_EQ(Profile()["Chips"], wallet["Chips"]);
    EXPECT_EQ(Profile()["Gold"], wallet["Gold"]);
    // The paid plays go on, and the videos are not claimed through the video route.
    EXPECT_EQ(spin(false)["Status"], 1);
    for (int adType : {7, 8}) EXPECT_EQ(Post("videoad/claimvideoadreward", {{"Type", adType}})["Status"], 102);
}

TEST_F(ProgressionServiceTest, MissionsAreHandedOutCountedClaimedOnceAndReplacedOnceADay) {
    const json listed = Post("user/GetPlayerObjectives", nullptr)["Data"]["Objectives"];
    ASSERT_EQ(listed.size(), 6u);
    int free = 0;
    for (const auto& mission : listed) free += mission["KorvelPassObjectiveType"] == 1;
    EXPECT_EQ(free, 3);
    EXPECT_EQ(Post("user/ClaimObjectiveReward", {{"UserObjectiveId", listed[0]["Id"]}})["Status"], 5)
        << "not completed yet";

    // Two ranked wins complete the free ranked missions, whichever of them were handed out.
    RankedResult(true);
    RankedResult(true);
    json completed;
    const json afterWins = Post("user/GetPlayerObjectives", nullptr);
    for (const auto& mission : afterWins["Data"]["Objectives"])
        if (mission["State"] == 1 && mission["KorvelPassObjectiveType"] == 1) completed = mission;
    ASSERT_FALSE(completed.is_null());
    const int stars = Profile()["UserSeasonProgressData"]["TotalStarsGained"];
    const json claim = Post("user/ClaimObjectiveReward", {{"UserObjectiveId", completed["Id"]}});
    ASSERT_EQ(claim["Status"], 1);
    EXPECT_EQ(claim["Data"]["FinalStars"], stars + completed["RewardValue"].get<int>());
    EXPECT_EQ(Post("user/ClaimObjectiveReward", {{"UserObjectiveId", completed["Id"]}})["Status"], 500);

    json open;
    const json afterClaim = Post("user/GetPlayerObjectives", nullptr);
    for (const auto& mission : afterClaim["Data"]["Objectives"])
        if (mission["State"] == 0 && mission["KorvelPassObjectiveType"] == 1) open = mission;
    ASSERT_FALSE(open.is_null());
    // Pass missions are replaced only by pass owners.
    for (const auto& mission : listed) {
        if (mission["KorvelPassObjectiveType"] == 2) {
            EXPECT_EQ(Post("user/ReplaceUserObjective", mission["Id"])["Status"], 5);
        }
    }
    const json replaced = Post("user/ReplaceUserObjective", open["Id"]);
    ASSERT_EQ(replaced["Status"], 1);
    for (const auto& mission : replaced["Data"]["Objectives"]) EXPECT_NE(mission["Id"], open["Id"]);
    EXPECT_TRUE(Profile()["UserSeasonProgressData"]["IsObjectiveReplacedThisDay"].get<bool>());
    EXPECT_EQ(Post("user/ReplaceUserObjective", replaced["Data"]["Objectives"][0]["Id"])["Status"], 103);
}

} // namespace
} // namespace Quendra
