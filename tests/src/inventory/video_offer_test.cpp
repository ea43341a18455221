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
#include "tests/peers/web_peer/web_peer.h"
#include "web/player_data.h"
#include "web/records/game_data.h"
#include "web/records/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::VideoAdType;

struct VideoOfferTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    AdvertNetwork network;
    std::unique_ptr<WebPeer> peer;
    WebApiConnection* web = nullptr;
    VideoAdManager* videos = nullptr;
    LobbyManager* lobby = nullptr;

    void SetUp() override {
        auto started = WebPeer::Start();
        ASSERT_TRUE(started) << started.Error();
        peer = std::move(started.Value());
        ServiceLocator::Provide(&network);
        WebApiConnection::IsOfflineModeEnabled = false;
        BuiltInLanguages::Install();
        UI::Canvas::SetScreenSize({1920, 1080});
        GameObject* host = GameObject::Create("WebConnection");
        web = host->AddComponent<WebApiConnection>();
        // A scripted peer that answers nothing in particular: the claims are the service test's.
        web->ApiHost = peer->BaseUrl() + "api/";
        videos = host->AddComponent<VideoAdManager>();
        videos->Initialize(web);
        web->VideoAdManager = Ref<VideoAdManager>(videos);
        web->PlayerData = std::make_shared<PlayerData>();
        auto me = std::make_shared<QuendraService::UserData>();
        me->UserId = "me";
        web->PlayerData->UserData = me;
        web->PlayerData->GameData = std::make_shared<QuendraService::GameData>();
        QuendraService::VideoAdsData ads;
        for (VideoAdType type : {VideoAdType::ChipPaymentPanel, VideoAdType::EnterTournament}) {
            QuendraService::VideoAdData ad;
            ad.Type = type;
            ad.Value = 300;
            ads.VideoAds.push_back(ad);
        }
        web->PlayerData->GameData->VideoAdsData = ads;
        web->PlayerData->GameData->UserVideoAdsData.emplace();
        QuendraIronSource::Instance()->Initialize("me");
        ASSERT_TRUE(network.IsRewardedVideoAvailable());
        lobby = LobbyScene::Build();
        Frames([&] { return lobby->CurrentPanel() != nullptr && !lobby->IsShowHideAnimationActive(); });
    }
    void TearDown() override {
        ServiceLocator::Withdraw(&network);
        QuendraIronSource::RewardedVideoAdRewarded.Clear();
    }
    void Counter(VideoAdType type, int remaining) {
        for (auto& counter : *web->PlayerData->GameData->UserVideoAdsData)
            if (counter.AdType == type) {
                counter.CountRemaining = remaining;
                return;
            }
        QuendraService::UserVideoAdsData counter;
        counter.AdType = type;
        counter.CountRemaining = remaining;
        counter.CoolsDownAt = DateTime::UtcNow();
        web->PlayerData->GameData->UserVideoAdsData->push_back(counter);
    }
    void Frames(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Settle() {
        Frames([&] { return !lobby->IsShowHideAnimationActive(); });
        for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60.0);
    }
    TopBar& Bar() { return *lobby->TopBar.Get(); }
    PaymentPanel* Payment(PanelType type) { return dynamic_cast<PaymentPanel*>(lobby->GetPanel(type)); }
    void BackToMain() {
        while (lobby->CurrentPanel() && lobby->CurrentPanel()->PanelType != PanelType::Main) {
            lobby->Back();
            Settle();
        }
    }
};

TEST_F(VideoOfferTest, TheTopBarOffersTheChipPagesVideoOfItsPlacementOnlyWhileOneIsReady) {
    Counter(VideoAdType::ChipPaymentPanel, 2);
    Counter(VideoAdType::EnterTournament, 0);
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
        page->SetShowOption(c.option, "", c.caller);
        lobby->GoToPanel(c.page);
        Settle();
        ASSERT_EQ(lobby->CurrentPanel(), page);
        if (c.page == PanelType::BuyChipPanel) {
            EXPECT_EQ(page->VideoAdType(), c.placement);
        }
        EXPECT_EQ(Bar().IsVideoRewardButtonShown(), c.shown);
        EXPECT_EQ(Bar().VideoShineRotateAnimation.Get()->IsRotating(), c.shown);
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
    network.SetFill(false);
    auto* popup = dynamic_cast<RewardPopupPanel*>(lobby->GetPanel(PanelType::RewardPopup));
    ASSERT_NE(popup, nullptr);
    GameObject* container = popup->RewardedVideoButton.Get();
    ASSERT_NE(container, nullptr);
    QuendraService::ItemDetailData line;
    line.ChipAmount = 300;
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
    Frames([&] { return container->ActiveSelf(); });
    ASSERT_TRUE(container->ActiveSelf());
    EXPECT_FALSE(popup->IsVideoPollRunning());
    EXPECT_TRUE(popup->VideoShineRotateAnimation.Get()->IsRotating());
    KorvelButton* button = container->GetComponentInChildren<KorvelButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsInteractable());
    const int shown = network.RewardedVideosShown();
    button->OnClick.Invoke();
    EXPECT_EQ(network.RewardedVideosShown(), shown + 1);
    EXPECT_EQ(watched, std::vector<VideoAdType>{VideoAdType::ChipPaymentPanel});
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_FALSE(button->IsInteractable()) << "one video per arming";

    // The next queued line opens without the button.
    container->SetActive(true);
    lobby->Back();
    Settle();
    ASSERT_EQ(lobby->CurrentPanel(), popup);
    EXPECT_FALSE(container->ActiveSelf());
}

} // namespace
} // namespace Quendra
