/*
 * Builds a match without a table for each opponent profile in a list, then compares the seated
 * computer's name, its rating and whether a warning was logged with what the row expects. Name and
 * rating fall back separately, so damage to one leaves the other as given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>
#include "frame/localization/localization.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/core/console.h"
#include "tableless_match.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

// Both name fields get the same text, so the result does not depend on which one is read. The id
// is fixed, and the test overwrites it for the human player to keep the two sides apart.
std::shared_ptr<QuendraService::UserData> Profile(std::string name, double elo) {
    auto user = std::make_shared<QuendraService::UserData>();
    user->UserId = "ai-1";
    user->Name = user->DisplayName = std::move(name);
    user->Elo = elo;
    return user;
}

// A versus-computer match whose record names a damaged computer profile: the computer still sits at the table
// under the plain profile's name and rating, and the log says what was replaced.
TEST(ComputerProfile, ADamagedProfileFallsBackToThePlainComputersWithALogLine) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::shared_ptr<QuendraService::UserData> opponent;
        std::string name;
        double elo;
        bool logged;
    };
    const std::string plain = Localization::Localize("ID_AI_Player_Name");
    // Only a rating that is not finite is replaced, by 1000; -50 stays. An empty name keeps its
    // 1300, while a missing profile takes both fallbacks.
    const Case cases[] = {
        {"a sound profile", Profile("Guest12345", 1234.0), "Guest12345", 1234.0, false},
        {"a negative Elo is a rating", Profile("Guest12345", -50.0), "Guest12345", -50.0, false},
        {"no profile", nullptr, plain, 1000.0, true},
        {"an empty name", Profile("", 1300.0), plain, 1300.0, true},
        {"an Elo that is not a number", Profile("Guest54321", nan), "Guest54321", 1000.0, true},
        {"an infinite Elo", Profile("Guest54321", inf), "Guest54321", 1000.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TablelessMatch scene;
        auto web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
        auto user = Profile("Me", 1500.0);
        user->UserId = "me";
        auto match = std::make_shared<QuendraService::MatchData>(
            user, c.opponent, "", 0, "", "", QuendraService::GameType::EightBall, QuendraService::MatchType::VersusAI,
            QuendraService::Bet::Casual, Guid::NewGuid(), 0, false);
        std::vector<std::string> warnings;
        // SetSink hands back the previous sink, which is restored right after the build. The
        // lambda refers to this row's `warnings`, so it must not stay installed once the row ends.
        auto old = Console::SetSink([&warnings](Console::Level level, std::string_view line) {
            if (level == Console::Level::Warning && line.find("computer opponent") != std::string_view::npos)
                warnings.emplace_back(line);
        });
        scene.BuildScene(match, web);
        Console::SetSink(std::move(old));
        ASSERT_TRUE(scene.gm->Players());
        const auto computer = scene.gm->Players()->OtherPlayer();
        ASSERT_TRUE(computer);
        EXPECT_EQ(computer->Name(), c.name);
        EXPECT_EQ(computer->KorvelUserData->Elo, c.elo);
        EXPECT_EQ(!warnings.empty(), c.logged);
    }
}

} // namespace
} // namespace Quendra
