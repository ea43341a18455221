// The game manager's look-ups when it wakes find the objects of its scene whatever their build order,
// and a look-up that misses says so.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "match/v2_match_view.h"
#include "tests/support/match_rig.h"
#include "platform/core/console.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/event_system.h"
#include "table/input_module_manager.h"

namespace Quendra {
namespace {

// Runs the same scene twice, once with the event system object built after the game manager and
// once without it. In the first pass the look-up has to succeed although its target did not exist
// yet when the game manager was created; in the second it has to fail and warn.
TEST(SceneLookUps, GameManagerFindsTheEventSystemBuiltAfterItOrSaysItIsMissing) {
    for (const bool others : {true, false}) {
        SCOPED_TRACE(others ? "built after the game manager" : "missing");
        Engine engine;
        EngineScope engineCurrent{engine};
        std::vector<std::string> warnings;
        // The sink writes into this pass's own vector, so the previous sink goes back in before
        // the first assertion: a failed ASSERT leaves the test at once, and later output would
        // otherwise reach a vector that is gone.
        auto previous = Console::SetSink([&](Console::Level level, std::string_view line) {
            if (level == Console::Level::Warning) warnings.emplace_back(line);
        });
        V2MatchView* gm = nullptr;
        GameObject* events = nullptr;
        SceneManager::RegisterScene(0, "Match", [&](Scene) {
            gm = &V2MatchRig::Add(*GameObject::Create("V2KorvelGameManager"));
            if (!others) return;
            events = GameObject::Create("ClientEventSystem");
            events->AddComponent<UI::EventSystem>();
        });
        SceneManager::LoadScene(0);
        Console::SetSink(std::move(previous));
        ASSERT_NE(gm, nullptr);
        if (others) {
            // The scene builder adds only the UI::EventSystem, so an InputModuleManager found here
            // was put there while the scene loaded.
            EXPECT_NE(events->GetComponent<InputModuleManager>(), nullptr);
        }
        const auto mentions = [&](const char* name) {
            for (const std::string& line : warnings)
                if (line.find(name) != std::string::npos) return true;
            return false;
        };
        // Checks both directions: the name appears in a warning when the object is missing, and in
        // none when it was merely built late.
        EXPECT_EQ(mentions("ClientEventSystem"), !others);
    }
}

} // namespace
} // namespace Quendra
