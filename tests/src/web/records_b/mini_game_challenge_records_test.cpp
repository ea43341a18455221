// Mini-game and challenge records: the high-low reward step and the key spellings the server expects.
#include "platform/json/json.h"
#include "records/web/begin_high_low_game_request.h"
#include "records/web/challenge_progress.h"
#include "records/web/high_low_data.h"
#include "records/web/lucky_spin_request.h"
#include "records/web/mini_games_data.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace QuendraService;
using Quendra::Json;

HighLowPacketData PacketWithSteps(int count) {
    HighLowPacketData packet;
    packet.HighLowPacketSteps.emplace();
    for (int i = 0; i < count; ++i) {
        HighLowPacketStepData step;
        step.Index = i;
        packet.HighLowPacketSteps->push_back(step);
    }
    return packet;
}

TEST(MiniGameRecords, ReachedRewardStepFollowsCorrectGuessesPerMilestone) {
    struct Case {
        std::int32_t Interval;
        std::optional<std::int32_t> LastCompleted;
        int ExpectedStep;
    };
    const Case cases[] = {
        {5, std::nullopt, 0}, // before the first correct guess
        {5, 2, 0},            // 3 correct guesses, below the interval
        {5, 4, 0},            // the first milestone
        {5, 9, 1},            // the second milestone
        {5, 13, 1},           // between milestones
        {5, 99, 2},           // a run past the last step stays on the last
        {5, std::numeric_limits<std::int32_t>::max(), 2},
        {0, 9, 0}, // no interval configured: no division by zero
        {-3, 9, 0},
    };
    const HighLowPacketData packet = PacketWithSteps(3);
    for (const auto& c : cases) {
        HighLowData data;
        data.CashOutInterval = c.Interval;
        const HighLowPacketStepData* step = data.GetReachedRewardStep(packet, c.LastCompleted);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->Index, c.ExpectedStep) << "interval " << c.Interval << " last " << c.LastCompleted.value_or(-1);
    }
}

TEST(MiniGameRecords, ReachedRewardStepIsNoneWithoutSteps) {
    HighLowData data;
    data.CashOutInterval = 5;
    EXPECT_EQ(data.GetReachedRewardStep(HighLowPacketData{}, 9), nullptr);
    EXPECT_EQ(data.GetReachedRewardStep(PacketWithSteps(0), 9), nullptr);
}

TEST(MiniGameRecords, SpinAndHighLowRequestsSpellTheVideoFlagDifferently) {
    const LuckySpinRequest spin(*Quendra::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"), true);
    EXPECT_EQ(Json::Write(spin), R"({"LuckySpinPackId":"0f8fad5b-d9cb-469f-a165-70867728950e","isAdsRequest":true})");
    BeginHighLowGameRequest begin;
    begin.PacketIndex = 2;
    EXPECT_EQ(Json::Write(begin), R"({"PacketIndex":2,"IsAdsRequest":false})");
}

TEST(MiniGameRecords, MiniGamesDataFromTheLoginReplyKeepsDefaultsOfMissingParts) {
    const auto read = Json::Read<MiniGamesData>(
        R"({"LuckySpinData":{"LuckySpinPacks":[{"PackType":7,"PriceAmount":50,"PriceType":1}]},"HighLowData":null})");
    ASSERT_TRUE(read) << read.Error();
    ASSERT_TRUE(read.Value().LuckySpinData.has_value());
    const auto& pack = read.Value().LuckySpinData->LuckySpinPacks.at(0);
    EXPECT_EQ(pack.PackType, LuckySpinPackType::NewPack);
    EXPECT_TRUE(pack.Items.empty());
    EXPECT_FALSE(read.Value().HighLowData.has_value());
    // A step read without its reward keeps the empty reward it is built with.
    const auto step = Json::Read<HighLowPacketStepData>(R"({"Index":1})");
    ASSERT_TRUE(step) << step.Error();
    EXPECT_TRUE(step.Value().ItemDetailData.has_value());
}

TEST(ChallengeRecords, ProgressListTravelsAsTheStoredSettingText) {
    const std::string stored = R"([{"ChallengeItemType":100,"ChallengeStep":4,"StepScore":3},)"
                               R"({"ChallengeItemType":2,"ChallengeStep":0,"StepScore":1}])";
    const auto read = Json::Read<std::vector<ChallengeProgress>>(stored);
    ASSERT_TRUE(read) << read.Error();
    ASSERT_EQ(read.Value().size(), 2u);
    EXPECT_EQ(read.Value()[0].ChallengeItemType, ChallengeItemType::VersusAI);
    EXPECT_EQ(read.Value()[0].StepScore, 3);
    EXPECT_EQ(Json::Write(read.Value()), stored);
    // The rewards route posts the set alone as a bare number.
    EXPECT_EQ(Json::Write(ChallengeItemType::Korvel), "3");
}

} // namespace
