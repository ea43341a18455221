/*
 * Checks the hi-lo panel, the struck price of a pass offer and the lucky spin panel. The prize,
 * milestone and price tests run tables of cases through plain calls, while the bar and spin tests
 * build live panels and move time on by stepping an Engine at 60 frames a second. An EngineScope
 * makes that engine current before the first GameObject is created. Spin replies are handed
 * straight to the panel as serialized JSON, so each test picks the moment a reply arrives relative
 * to StartSpin.
 */
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "progression/hi_lo_panel.h"
#include "progression/korvel_pass_offer_item.h"
#include "progression/lucky_spin_panel.h"
#include "records/web/lucky_spin_response.h"
#include "web/response_result.h"

#include <gtest/gtest.h>

#include <set>

namespace Quendra {
namespace {

using QuendraService::HighLowGameState;

TEST(HiLoPanelTest, StepPrizesInThousandsAndTheMilestoneAndCashOutGates) {
    // Thousands are cut, not rounded: 2500 shows 2K and 15999 shows 15K. Amounts below 1000 keep
    // their digits.
    for (auto [amount, text] : {std::pair{999, "999"}, {1000, "1K"}, {2500, "2K"}, {15999, "15K"}, {0, "0"}})
        EXPECT_EQ(HiLoPanel::FormatStepPrize(amount), text);

    QuendraService::HighLowData data;
    data.CashOutInterval = 3;
    QuendraService::HighLowPacketData packet;
    packet.HighLowPacketSteps = std::vector<QuendraService::HighLowPacketStepData>(4);
    // Index repeats the position, so the assertion below can tell which step was returned.
    for (int i = 0; i < 4; ++i) (*packet.HighLowPacketSteps)[static_cast<std::size_t>(i)].Index = i;
    struct Case {
        // Zero-based index of the last correct guess: 2 means three correct guesses, nullopt means
        // none yet.
        std::optional<int> last;
        bool cashOut;
        int step;
    };
    // Two correct guesses: no cash-out yet; the third reaches step 0; the sixth step 1.
    for (const Case& c : {Case{std::nullopt, false, 0}, Case{1, false, 0}, Case{2, true, 0}, Case{4, true, 0},
                          Case{5, true, 1}, Case{11, true, 3}, Case{40, true, 3}}) {
        SCOPED_TRACE(c.last.value_or(-1));
        // Cash-out stays open between milestones: a last index of 4 is five correct guesses, past
        // the first milestone at three, and still enabled.
        EXPECT_EQ(HiLoPanel::IsCashOutEnabled(c.last, data.CashOutInterval), c.cashOut);
        // The expected step is (last + 1) / 3 - 1, held within 0 and 3: index 5 gives 1, and 40
        // would give 12 but stops at the last step. Step 0 also comes back before any milestone is
        // reached, so only the cash-out gate tells the two apart.
        EXPECT_EQ(data.GetReachedRewardStep(packet, c.last)->Index, c.step);
    }
    // A defeat after five correct guesses marks the sixth image as failed; a win marks the one reached.
    EXPECT_EQ(HiLoPanel::MarkedImage(4, HighLowGameState::Defeat), 6);
    EXPECT_EQ(HiLoPanel::MarkedImage(4, HighLowGameState::Victory), 5);
    // Image numbers count from one, which leaves 0 to mean that no image is marked.
    EXPECT_EQ(HiLoPanel::MarkedImage(std::nullopt, HighLowGameState::Start), 0);
}

// Each milestone of the bar stands for several correct guesses: a guess lights a step of it, not the
// milestone's prize.
TEST(HiLoPanelTest, TheBarHasAStepImageForEachGuessBeforeAMilestone) {
    Engine engine;
    EngineScope engineCurrent{engine};
    auto* panel = GameObject::Create("HiLoPanel")->AddComponent<HiLoPanel>();
    for (int m = 0; m < 4; ++m) {
        GameObject* box = GameObject::Create("JackpotStep" + std::to_string(m));
        box->AddComponent<UI::RectTransform>()->SetSizeDelta({60, 140});
        panel->JackpotStepImages.emplace_back(box->AddComponent<UI::Image>());
    }
    // Lays the bar out for an interval and runs one frame before the images are read.
    const auto layOut = [&](int interval) {
        QuendraService::HighLowData data;
        data.CashOutInterval = interval;
        panel->SetHighLowData(data);
        engine.Step(1.0 / 60.0);
    };
    // Looks the image up on each call, because a new layout changes the list behind BarImages().
    const auto colour = [&](std::size_t i) { return panel->BarImages()[i].Get()->GetColor(); };
    layOut(3);
    // Four milestones times an interval of 3 give 12 images, with the milestones at indices 2, 5,
    // 8 and 11.
    ASSERT_EQ(panel->BarImages().size(), 12u);
    EXPECT_EQ(panel->BarImages()[2].Get(), panel->JackpotStepImages[0].Get()) << "every third image is a milestone";
    EXPECT_EQ(panel->BarImages()[0].Get()->GetGameObject()->Name(), "Image_Step");
    panel->SetProgress(1, true);
    EXPECT_EQ(colour(0), panel->StepAchieved);
    EXPECT_EQ(colour(2), panel->StepIdle) << "one guess does not reach the first prize";
    panel->SetProgress(3, true);
    EXPECT_EQ(colour(2), panel->StepAchieved);
    // The failed guess is counted in the progress: 4 with false colours the fourth image, index 3,
    // as failed.
    panel->SetProgress(4, false);
    EXPECT_EQ(colour(3), panel->StepFailed);
    // Zero progress must also clear the failed colour left by the call before.
    panel->SetProgress(0, true);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(colour(i), panel->StepIdle) << i;
    // Laid out again for another interval, the milestones keep only the steps it needs.
    layOut(2);
    ASSERT_EQ(panel->BarImages().size(), 8u);
    EXPECT_EQ(panel->BarImages()[1].Get(), panel->JackpotStepImages[0].Get());
    // The step images are children of their milestone. An interval of 2 needs one step before
    // each, so a count of 2 would mean that one from the earlier layout was left over.
    EXPECT_EQ(panel->JackpotStepImages[0].Get()->GetRectTransform()->ChildCount(), 1);
}

TEST(KorvelPassOfferItemTest, TheStruckPriceIsAWholeHundred) {
    // The struck price is price / (1 - rate / 100), cut down to a whole hundred: 1999 at 20 gives
    // 2498.75 and shows 2400. A rate of 0 leaves 700 unchanged.
    for (auto [price, rate, shown] :
         {std::tuple{1500, 25, 2000.0f}, {1999, 20, 2400.0f}, {450, 25, 600.0f}, {3000, 40, 5000.0f}, {700, 0, 700.0f}})
        EXPECT_EQ(KorvelPassOfferItem::RoundingPrice(price, rate), shown) << price << " at " << rate;
}

// The strip spins one second whatever the reply does, then scrolls one second to the drawn cell.
struct LuckySpinTiming : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the scope ends before the
    // engine it refers to.
    Engine engine;
    EngineScope engineCurrent{engine};
    LuckySpinPanel* panel = nullptr;
    Guid drawn = Guid::NewGuid();

    void SetUp() override {
        panel = GameObject::Create("LuckySpinPanel")->AddComponent<LuckySpinPanel>();
        QuendraService::LuckySpinPackData pack;
        pack.PackType = QuendraService::LuckySpinPackType::NewPack;
        // Items are listed from SpinIndex 3 down to 0, which puts the drawn one at list position
        // 1. A result of 2 therefore proves that SpinIndex is used and not the position.
        for (int i = 3; i >= 0; --i) {
            QuendraService::LuckySpinItemData item;
            item.SpinIndex = i;
            item.LuckSpinItemId = i == 2 ? drawn : Guid::NewGuid();
            pack.Items.push_back(item);
        }
        // Both packs carry the same four items, so the drawn id is present whichever one is
        // selected.
        std::vector<QuendraService::LuckySpinPackData> packs(1, pack);
        packs.front().PackType = QuendraService::LuckySpinPackType::Gold;
        packs.push_back(pack);
        panel->SetPack(LuckySpinPanel::SelectPack(packs));
        ASSERT_TRUE(panel->SelectedPack());
    }
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so floating-point error cannot lose one: 0.3
        // seconds is 18 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Step(1.0 / 60.0);
    }
    ResponseResult Reply(Guid cell) {
        QuendraService::LuckySpinResponse response;
        response.SpinItemId = cell;
        return {QuendraService::ResponseCode::Success, Json::Write(response), true};
    }
};

TEST_F(LuckySpinTiming, AnEarlyReplyWaitsForTheSpinALateOneScrollsAtOnce) {
    panel->StartSpin();
    Seconds(0.3);
    panel->OnLuckySpinResponse(Reply(drawn));
    EXPECT_FALSE(panel->ScrollTarget()) << "still spinning";
    // Now 1.1 seconds into the spin, just past its one second, so the waiting reply takes effect.
    Seconds(0.8);
    ASSERT_EQ(panel->ScrollTarget(), 2) << "the drawn cell is the one at SpinIndex 2";
    EXPECT_FALSE(panel->LastWonIndex());
    Seconds(1.1);
    EXPECT_EQ(panel->LastWonIndex(), 2);

    // Spinning again on the same panel also checks that the first spin's target does not linger.
    panel->StartSpin();
    Seconds(2.5);
    EXPECT_FALSE(panel->ScrollTarget()) << "no reply yet: the strip comes to rest by itself";
    panel->OnLuckySpinResponse(Reply(drawn));
    // The target is set within the response call itself, with no frame stepped in between.
    EXPECT_EQ(panel->ScrollTarget(), 2);
}

// The strip's cells stand still: a light runs over them while the strip spins and comes to rest on the
// drawn cell when the landing ends.
TEST_F(LuckySpinTiming, ALightRunsOverTheCellsAndStopsOnTheDrawnOne) {
    for (int i = 0; i < 4; ++i) {
        GameObject* cell = GameObject::Create("Cell" + std::to_string(i));
        cell->AddComponent<UI::RectTransform>();
        panel->Cells.push_back({Ref<UI::Image>(cell->AddComponent<UI::Image>()), {}});
    }
    panel->StartSpin();
    std::set<int> lit;
    for (int frame = 0; frame < 30; ++frame) {
        Seconds(1.0 / 60);
        ASSERT_TRUE(panel->LitCell());
        lit.insert(*panel->LitCell());
    }
    EXPECT_EQ(lit.size(), 4u) << "the light passes every cell within half a second";
    panel->OnLuckySpinResponse(Reply(drawn));
    // The reply came at half a second; 2.1 more covers the rest of the spin and the one-second
    // landing.
    Seconds(2.1);
    ASSERT_EQ(panel->LastWonIndex(), 2);
    // No cell counts as lit any more; the result shows only in the background colours.
    EXPECT_FALSE(panel->LitCell());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(panel->Cells[static_cast<std::size_t>(i)].Background.Get()->GetColor(),
                  i == 2 ? panel->WonCellColor : panel->CellColor)
            << i;
}

TEST_F(LuckySpinTiming, AFailedOrUnknownDrawReachesNoCell) {
    panel->StartSpin();
    panel->OnLuckySpinResponse({QuendraService::ResponseCode::Fail, "null", true});
    // A fresh Guid matches none of the pack's items, so even a successful reply has no cell to
    // scroll to.
    panel->OnLuckySpinResponse(Reply(Guid::NewGuid()));
    // Longer than spin and landing together, so a late target or win would show.
    Seconds(3);
    EXPECT_FALSE(panel->ScrollTarget());
    EXPECT_FALSE(panel->LastWonIndex());
}

} // namespace
} // namespace Quendra
