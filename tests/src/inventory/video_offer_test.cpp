// The lobby's rewarded-video offers without a window: the top bar's button on the chip and gold pages and
// the reward popup's further-video button with its readiness poll, over the simulated advert network and
// the counters of the game data.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "content/languages/built_in_languages.h"
#include "content/lobby/lobby_scene.h"
#include "frame/input/korvel_button.h"
#include "frame/widgets/ui_animation.h"
#include "inventory/payment_panel.h"
#include "inventory/reward_popup_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/top_bar.h"
#include "platform/core/service_locator.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/services/advert_network.h"
#include "platform/ui/canvas.h"
#include "services/quendra_iron_source.h"
#include "services/video_ad_manager.h"
#include "tests/src/video_lobby_test.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::VideoAdType;

// Connection first, lobby second: Bar and Payment go through the lobby, so they can be used only
// after SetUp has built it.
struct VideoOfferTest : VideoLobbyTest {
    void SetUp() override {
        // A scripted peer that answers nothing in particular: the claims are the service test's.
        OpenConnection({VideoAdType::ChipPaymentPanel, VideoAdType::EnterTournament}, 300);
        // A failed ASSERT inside OpenConnection returns from that function alone, so without this
        // check the lobby would be built after a failed setup.
        if (HasFatalFailure()) return;
        BuildLobby();
    }
    TopBar& Bar() { return *lobby->TopBar.Get(); }
    // Gives null when the panel is of another type, so the test asserts the result before its
    // first use.
    PaymentPanel* Payment(PanelType type) { return dynamic_cast<PaymentPanel*>(lobby->GetPanel(type)); }
};

TEST_F(VideoOfferTest, TheTopBarOffersTheChipPagesVideoOfItsPlacementOnlyWhileOneIsReady) {
    // These counters and the network's fill decide the expected results together: the chip
    // placement has 2 videos left, the tournament entry none, and the button needs both a video
    // left and one ready.
    Counter(VideoAdType::ChipPaymentPanel, 2);
    Counter(VideoAdType::EnterTournament, 0);
    // The cases run in this order on one lobby and depend on each other. The third names no caller
    // and expects the placement the second left on the page, EnterTournament, whose counter of 0
    // keeps the button hidden.
    struct Case {
        const char* what;
        PanelType page;
        ShowPanelOption option;
        std::optional<PanelType> caller;
        bool fill;
        std::optional<VideoAdType> placement;
        bool shown;
    } cases[] = {
        {"chip page", PanelType::BuyChipPanel, ShowPanelOption::HidePrevious, std::nullopt, true,
         VideoAdType::ChipPaymentPanel, true},
        {"chip popup from the tournament entry (no entry video left)", PanelType::BuyChipPanel, ShowPanelOption::Popup,
         PanelType::TournamentEntry, true, VideoAdType::EnterTournament, false},
        {"chip popup from elsewhere keeps the last placement", PanelType::BuyChipPanel, ShowPanelOption::Popup,
         std::nullopt, true, VideoAdType::EnterTournament, false},
        {"chip page again", PanelType::BuyChipPanel, ShowPanelOption::HidePrevious, std::nullopt, true,
         VideoAdType::ChipPaymentPanel, true},
        {"gold page", PanelType::BuyGoldPanel, ShowPanelOption::HidePrevious, std::nullopt, true, std::nullopt, false},
        {"chip page, the network has no video", PanelType::BuyChipPanel, ShowPanelOption::HidePrevious, std::nullopt,
         false, VideoAdType::ChipPaymentPanel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        network.SetFill(c.fill);
        PaymentPanel* page = Payment(c.page);
        ASSERT_NE(page, nullptr);
        // The option and the caller are set before the panel opens, since the page's placement
        // follows from them.
        page->SetShowOption(c.option, "", c.caller);
        lobby->GoToPanel(c.page);
        Settle();
        ASSERT_EQ(lobby->CurrentPanel(), page);
        // The gold page has no expected placement, so its empty value in the table is not
        // compared.
        if (c.page == PanelType::BuyChipPanel) {
            EXPECT_EQ(page->VideoAdType(), c.placement);
        }
        EXPECT_EQ(Bar().IsVideoRewardButtonShown(), c.shown);
        EXPECT_EQ(Bar().VideoShineRotateAnimation.Get()->IsRotating(), c.shown);
        // Going back after each case shows that the button leaves with the page, and lets the next
        // case open its page from the main panel.
        BackToMain();
        EXPECT_FALSE(Bar().IsVideoRewardButtonShown()) << "hidden with the page";
    }
    // A tournament entry video left: the popup for that panel offers it.
    network.SetFill(true);
    Counter(VideoAdType::EnterTournament, 1);
    Payment(PanelType::BuyChipPanel)->SetShowOption(ShowPanelOption::Popup, "", PanelType::TournamentEntry);
    lobby->GoToPanel(PanelType::BuyChipPanel);
    Settle();
    EXPECT_TRUE(Bar().IsVideoRewardButtonShown());
}

TEST_F(VideoOfferTest, ThePopupsVideoButtonWaitsForAVideoAndAClickStartsThatPlacementsVideoOnce) {
    Counter(VideoAdType::ChipPaymentPanel, 3);
    // The fill is off before the popup opens, so it has to start its poll instead of showing the
    // button at once.
    network.SetFill(false);
    auto* popup = dynamic_cast<RewardPopupPanel*>(lobby->GetPanel(PanelType::RewardPopup));
    ASSERT_NE(popup, nullptr);
    GameObject* container = popup->RewardedVideoButton.Get();
    ASSERT_NE(container, nullptr);
    QuendraService::ItemDetailData line;
    line.ChipAmount = 300;
    // Both ShowVideoRewards calls below pass a callback that writes here, so a single entry after
    // the click shows that one callback ran, once.
    std::vector<VideoAdType> watched;
    lobby->ShowVideoRewards(
        {line}, VideoAdType::ChipPaymentPanel, [&](VideoAdType t) { watched.push_back(t); }, nullptr, std::nullopt,
        nullptr);
    Settle();
    ASSERT_EQ(lobby->CurrentPanel(), popup);
    ASSERT_TRUE(popup->Shown().has_value());
    EXPECT_EQ(popup->Shown()->ChipAmount, 300);
    EXPECT_FALSE(container->ActiveSelf()) << "no video yet";
    EXPECT_TRUE(popup->IsVideoPollRunning());
    // A second call stops the first poll: one runs.
    lobby->ShowVideoRewards(
        {line}, VideoAdType::ChipPaymentPanel, [&](VideoAdType t) { watched.push_back(t); }, nullptr, std::nullopt,
        nullptr);
    EXPECT_TRUE(popup->IsVideoPollRunning());

    // The network finds a video: the poll shows the armed button on the entry on screen.
    network.SetFill(true);
    // The wait may end without the button appearing, so the condition is asserted again before the
    // button is used.
    Frames([&] { return container->ActiveSelf(); });
    ASSERT_TRUE(container->ActiveSelf());
    EXPECT_FALSE(popup->IsVideoPollRunning());
    EXPECT_TRUE(popup->VideoShineRotateAnimation.Get()->IsRotating());
    KorvelButton* button = container->GetComponentInChildren<KorvelButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsInteractable());
    // The count before the click is the base, so the check does not depend on how many videos the
    // network showed earlier.
    const int shown = network.RewardedVideosShown();
    button->OnClick.Invoke();
    EXPECT_EQ(network.RewardedVideosShown(), shown + 1);
    // The callback receives the placement given to ShowVideoRewards, which shows that the click
    // started the chip page's video.
    EXPECT_EQ(watched, std::vector<VideoAdType>{VideoAdType::ChipPaymentPanel});
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_FALSE(button->IsInteractable()) << "one video per arming";

    // The next queued line opens without the button.
    container->SetActive(true);
    // The two calls queued one line each, so closing the first brings the popup back for the
    // second. The button was switched on by hand just before, so if it is hidden afterwards, the
    // opening of the second line hid it and not the earlier click.
    lobby->Back();
    Settle();
    ASSERT_EQ(lobby->CurrentPanel(), popup);
    EXPECT_FALSE(container->ActiveSelf());
}

} // namespace
} // namespace Quendra
