// The power bar and the spin selector across a turn start of a hot-seat match.
#include <gtest/gtest.h>

#include <memory>
#include "tableless_match.h"
#include "content/match/match_hud_builder.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "platform/ui/rect_transform.h"
#include "platform/json/guid.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

TEST(HitPanelTurn, TurnStartCentresTheSpinUnblocksSyncAndAppliesTheShootersStats) {
    Testing::TablelessMatch m;
    // The bar and the selector fetched below are expected to come out of MatchHudBuilder, so the
    // hook is set before BuildScene; the ASSERT stops the test if either is null.
    m.BeforeWake = [&m](V2MatchView&) { MatchHudBuilder::Build(*m.ui); };
    auto user = std::make_shared<QuendraService::UserData>();
    user->UserId = "me";
    m.BuildScene(std::make_shared<QuendraService::MatchData>(
                     user, nullptr, "", 0, "", "", QuendraService::GameType::EightBall,
                     QuendraService::MatchType::Hotseat, QuendraService::Bet::Casual, Guid::NewGuid(), 0, false),
                 nullptr);
    V2PowerController* bar = m.ui->PowerController.Get();
    V2SpinController* spin = m.ui->SpinController.Get();
    ASSERT_TRUE(bar && spin);

    // The dot is pushed off centre and SetSpinMove turns that into a spin. The ASSERT after it
    // shows that the zeros checked later come from the turn start and not from an untouched
    // selector.
    spin->ZoomDot->SetAnchoredPosition({80, 40});
    spin->SetSpinMove();
    ASSERT_GT(spin->GetSpinPosition().x, 0.0f);
    m.ui->ResetPowerBar(true);
    ASSERT_TRUE(bar->IsSyncBlocked());
    // The stat is changed before the turn start because the limit is expected to be taken from the
    // current player at that moment. The expected value goes through GetPowerPercentageFromStat,
    // so a changed formula does not break this test.
    m.gm->Players()->CurrentPlayer()->PlayerItemStatData.Power = 6;

    m.gm->Turns().SendTurnStart();
    EXPECT_EQ(spin->GetSpinPosition().x, 0.0f);
    EXPECT_EQ(spin->GetSpinPosition().y, 0.0f);
    EXPECT_FALSE(bar->IsSyncBlocked());
    EXPECT_FLOAT_EQ(bar->MaxPercentage(), V2PowerController::GetPowerPercentageFromStat(6));

    // A shot applied blocks the mirrored power again until the next turn.
    V2MatchRig::Shots(*m.gm).OnShotApplied();
    EXPECT_TRUE(bar->IsSyncBlocked());
}

} // namespace
} // namespace Quendra
