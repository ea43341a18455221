/*
 * Pins down how an Elo value, an id or a name leads to a division or its emblem. The Elo lookup is
 * a static call over an optional list and returns a pointer into that list, so the list must
 * outlive the result. The emblem lookups run on a component and read two lists the test fills:
 * sprites, and names in matching order.
 */
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "progression/v2_division_manager.h"
#include "records/web/division_data.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace Quendra {
namespace {

using QuendraService::DivisionData;

TEST(V2DivisionManagerTest, EloFindsTheFirstDivisionWhoseRangeHoldsIt) {
    const std::optional<std::vector<DivisionData>> ladder = std::vector{
        DivisionData(1, "Bronze", 1000.0, 1500.0),
        DivisionData(2, "Silver", 1500.0, 2000.0),
        DivisionData(3, "Overlap", 1800.0, 2100.0),
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double elo;
        int division; // 0: none
    };
    // The lower bound belongs to a range and the upper does not: 1500.0 is Silver, 2000.0 falls to
    // Overlap. 1900.0 fits both of those, and the earlier entry wins. NaN compares false with
    // either bound.
    const Case cases[] = {
        {1000.0, 1}, {1499.999, 1}, {1500.0, 2}, {1900.0, 2}, {2000.0, 3}, {999.99, 0}, {2100.0, 0}, {nan, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elo);
        const DivisionData* found = V2DivisionManager::GetDivisionDataFromElo(ladder, c.elo);
        EXPECT_EQ(found ? found->DivisionId : 0, c.division);
        if (found) {
            EXPECT_EQ(found, &(*ladder)[c.division - 1]) << "points into the given list";
        }
    }
    EXPECT_EQ(V2DivisionManager::GetDivisionDataFromElo(std::nullopt, 1200.0), nullptr);
    EXPECT_EQ(V2DivisionManager::GetDivisionDataFromElo(std::vector<DivisionData>{}, 1200.0), nullptr);
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

TEST(V2DivisionManagerTest, EmblemsByIdAndByTheFirstListedNameTheTextHolds) {
    Engine engine;
    EngineScope engineCurrent{engine};
    auto* divisions = GameObject::Create("Divisions")->AddComponent<V2DivisionManager>();
    for (int i = 0; i < 3; ++i) divisions->DivisionSprites.push_back(std::make_shared<Sprite>());
    divisions->DivisionNamesInOrder = {"Gold", "Silver", "Golden", "Unpictured"};
    const auto& sprites = divisions->DivisionSprites;
    // Ids count from 1, so id n reads sprite n - 1; 0 and 4 fall outside the three sprites.
    EXPECT_EQ(divisions->GetDivisionSprite(1), sprites[0]);
    EXPECT_EQ(divisions->GetDivisionSprite(3), sprites[2]);
    EXPECT_EQ(divisions->GetDivisionSprite(0), nullptr);
    EXPECT_EQ(divisions->GetDivisionSprite(4), nullptr);
    struct Case {
        const char* name;
        std::size_t sprite;
    };
    // Matching ignores case and follows list order, so GOLDEN III meets Gold before Golden and
    // gets sprite 0. Unpictured is index 3, past the sprites, and falls back to sprite 0, as do
    // texts holding no listed name.
    for (const Case& c :
         {Case{"silver 2", 1}, Case{"GOLDEN III", 0}, Case{"Unpictured", 0}, Case{"", 0}, Case{"Bronze", 0}}) {
        EXPECT_EQ(divisions->GetDivisionSprite(std::string_view(c.name)), sprites[c.sprite]) << c.name;
    }
    // Without sprites the fallback to the first one has nothing to return.
    divisions->DivisionSprites.clear();
    EXPECT_EQ(divisions->GetDivisionSprite(std::string_view("Gold")), nullptr);
}

} // namespace
} // namespace Quendra
