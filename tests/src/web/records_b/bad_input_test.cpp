// Malformed replies and pushes give a clear error and no record, never an exception or a half-filled record.
#include "platform/json/json.h"
#include "records/web/buy_item_response.h"
#include "records/web/get_player_objectives_response.h"
#include "records/web/rank_up_data.h"
#include "records/web/user_tournament_progress_data.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace QuendraService;
using Quendra::Json;

// One malformed text with a label for the failure message.
struct BadCase {
    const char* What;
    std::string Text;
    // An empty part is found in any error, so such a row only demands that the read fails.
    const char* ErrorPart; // expected in the error, naming where the input went wrong
};

template <class T>
void ExpectAllFail(const std::vector<BadCase>& cases) {
    for (const auto& bad : cases) {
        const auto read = Json::Read<T>(bad.Text);
        EXPECT_FALSE(read) << bad.What;
        // The error is looked at only after a failed read; a text that was wrongly accepted has
        // already been reported by the line above, and the remaining rows still run.
        if (!read) {
            EXPECT_NE(read.Error().find(bad.ErrorPart), std::string::npos) << bad.What << ": " << read.Error();
        }
    }
}

TEST(RecordBadInput, MissionRepliesFailAsAWhole) {
    // One bad value deep inside a list refuses the whole reply, and the error gives the path to it
    // with the index counted from 0, as in the first row.
    ExpectAllFail<GetPlayerObjectivesResponse>({
        {"text for a count", R"({"Objectives":[{"Progress":"3"}]})", "Objectives[0].Progress"},
        {"objective type in a gap", R"({"Objectives":[{"Type":1}]})", "Objectives[0].Type"},
        {"object for a list", R"({"Objectives":{"Id":"m"}})", "Objectives"},
        {"unknown type name", R"({"$type":"System.Diagnostics.Process, System"})", "$type"},
        {"truncated text", R"({"Objectives":[{"Id":"m")", ""},
        {"invalid UTF-8", "{\"Objectives\":[{\"Id\":\"\xC3\x28\"}]}", ""},
        {"bare array", "[]", "object"},
    });
}

TEST(RecordBadInput, NumbersOutOfTheirWidthAreRefused) {
    // A tier is one byte, so 256 is the first value too large; nothing is wrapped to 0 or cut from
    // 1.5 to 1.
    ExpectAllFail<UserTournamentProgressData>({
        {"tier above a byte", R"({"CurrentTierIndex":256})", "CurrentTierIndex"},
        {"negative byte", R"({"MaxAchievedTierIndex":-1})", "MaxAchievedTierIndex"},
        {"fraction for a byte", R"({"MaxAchievedTierIndex":1.5})", "MaxAchievedTierIndex"},
        {"game type past the last", R"({"GameType":99})", "GameType"},
    });
    // The limits are 2147483647 for chips, so the row is one above, and 32767 for stars. Ids and
    // dates inside the bought items are checked as strictly as numbers.
    ExpectAllFail<BuyItemResponse>({
        {"chips above 32 bits", R"({"FinalChips":2147483648})", "FinalChips"},
        {"stars above 16 bits", R"({"FinalStars":40000})", "FinalStars"},
        {"bad id in a bought item", R"({"BuyData":[{"ItemId":"not-a-guid"}]})", "BuyData[0].ItemId"},
        {"bad date in a bought item", R"({"BuyData":[{"ExpireTime":"yesterday"}]})", "BuyData[0].ExpireTime"},
    });
    ExpectAllFail<RankUpData>({{"text push that is not JSON", "rank up", ""}});
}

} // namespace
