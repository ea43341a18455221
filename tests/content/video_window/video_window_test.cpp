// The chip page's rewarded video as a player meets it in the lobby's window on the local service: the top
// bar's button, the video, the reward popup with the chips and a further video, the wallet on the top bar,
// and the service's daily limit.
#include <gtest/gtest.h>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "inventory/payment_panel.h"
#include "inventory/reward_popup_panel.h"
#include "lobby/main_panel.h"
#include "lobby/top_bar.h"
#include "platform/ui/text.h"
#include "tests/content/lobby_service_window.h"
#include "records/web/game_data.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

using VideoWindow = LobbyServiceWindow;

TEST_F(VideoWindow, APlayerWatchesTheChipPagesVideosUntilTheDailyLimitAndIsPaidForEach) {
    if (GameObject* tutorial = GameObject::Find("TutorialPanel")) tutorial->SetActive(false);
    Settle();
    TopBar* bar = Lobby()->TopBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsVideoRewardButtonShown()) << "the main page offers no chip video";
    const std::int64_t start = Web()->PlayerData->UserData->Chips;

    Click("BuyChipsButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::BuyChipPanel); }));
    Settle();
    ASSERT_TRUE(bar->IsVideoRewardButtonShown());
    Shot("video-0-chip-page.png");

    // The first video: the service pays the placement's 300 chips and the popup shows them.
    Click("VideoRewardButton");
    auto* popup = Panel<RewardPopupPanel>(PanelType::RewardPopup);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RewardPopup) && popup->Shown().has_value(); }));
    Settle();
    EXPECT_EQ(popup->CurrencyTitleText.Get()->GetText(), "300 " + Localization::Localize("ID_Chips"));
    ASSERT_TRUE(StepUntil([&] { return Web()->PlayerData->UserData->Chips == start + 300; }));
    EXPECT_EQ(bar->ChipText.Get()->GetText(), std::to_string(start + 300));
    GameObject* further = popup->RewardedVideoButton.Get();
    ASSERT_TRUE(further->ActiveInHierarchy()) << "four more videos today";
    Shot("video-1-reward-popup.png");

    // Four further videos from the popup, each paid once; then none is left today.
    for (int video = 2; video <= 5; ++video) {
        SCOPED_TRACE(video);
        ASSERT_TRUE(StepUntil([&] { return further->ActiveInHierarchy(); }));
        Click("WatchVideoButton");
        ASSERT_TRUE(StepUntil([&] { return Web()->PlayerData->UserData->Chips == start + 300 * video; }));
    }
    Settle();
    EXPECT_FALSE(further->ActiveInHierarchy()) << "the daily limit is reached";
    EXPECT_EQ(bar->ChipText.Get()->GetText(), std::to_string(start + 1500));
    // Every queued popup closed, the chip page no longer offers a video.
    while (!Shown(PanelType::BuyChipPanel)) {
        Lobby()->Back();
        Settle();
    }
    EXPECT_FALSE(bar->IsVideoRewardButtonShown());
    Shot("video-2-limit-reached.png");

    // The service refuses a sixth claim and pays nothing for it.
    const std::string token = Web()->PlayerData->LoginData->Token;
    const nlohmann::json refused = Post("videoad/claimvideoadreward", {{"Type", 2}}, token);
    EXPECT_EQ(refused["Status"], static_cast<int>(QuendraService::ResponseCode::DailyLimitExceeded));
    const nlohmann::json user = Post("user/getuserdata/", "", token);
    EXPECT_EQ(user["Data"]["Chips"], start + 1500);
}

TEST_F(VideoWindow, TheMainPagesFreeChipsVideoPaysOnceAndThenCountsDownItsCooldown) {
    if (GameObject* tutorial = GameObject::Find("TutorialPanel")) tutorial->SetActive(false);
    Settle();
    auto* main = Panel<MainPanel>(PanelType::Main);
    ASSERT_NE(main, nullptr);
    GameObject* button = main->VideoRewardButton.Get();
    GameObject* countdown = main->VideoCountdownContainer.Get();
    ASSERT_TRUE(button->ActiveInHierarchy());
    EXPECT_FALSE(countdown->ActiveInHierarchy());
    Shot("video-3-main-free-chips.png");
    const std::int64_t start = Web()->PlayerData->UserData->Chips;

    Click("FreeChipsVideoButton");
    auto* popup = Panel<RewardPopupPanel>(PanelType::RewardPopup);
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RewardPopup) && popup->Shown().has_value(); }));
    EXPECT_EQ(popup->CurrencyTitleText.Get()->GetText(), "250 " + Localization::Localize("ID_Chips"));
    EXPECT_FALSE(popup->RewardedVideoButton.Get()->ActiveInHierarchy()) << "the free chips offer no further video";
    ASSERT_TRUE(StepUntil([&] { return Web()->PlayerData->UserData->Chips == start + 250; }));
    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Main); }));
    Settle();
    // The half-hour cool-down of the lobby's video shows as a countdown in the button's place.
    EXPECT_FALSE(button->ActiveInHierarchy());
    ASSERT_TRUE(countdown->ActiveInHierarchy());
    const auto* text = countdown->GetComponentInChildren<UI::Text>(true);
    ASSERT_TRUE(StepUntil([&] { return !text->GetText().empty(); }));
    EXPECT_EQ(text->GetText().rfind(Localization::Format(Localization::Localize("ID_FreeChipsIn"), {"29:"}), 0), 0u)
        << text->GetText();
    Shot("video-4-main-countdown.png");

    // The service refuses a claim within the cool-down.
    const std::string token = Web()->PlayerData->LoginData->Token;
    EXPECT_EQ(Post("videoad/claimvideoadreward", {{"Type", 0}}, token)["Status"],
              static_cast<int>(QuendraService::ResponseCode::RewardCooldownIsNotDone));

    // When the cool-down runs out while the page is shown, the button comes back in the countdown's place.
    ASSERT_TRUE(Web()->PlayerData->GameData->UserVideoAdsData.has_value());
    for (auto& counter : *Web()->PlayerData->GameData->UserVideoAdsData)
        if (counter.AdType == QuendraService::VideoAdType::Lobby)
            counter.CoolsDownAt = DateTime::UtcNow() + TimeSpan::FromSeconds(2.0);
    main->ReadyForVideoReward();
    ASSERT_TRUE(StepUntil([&] { return button->ActiveInHierarchy(); }, 10)) << text->GetText();
    EXPECT_FALSE(countdown->ActiveInHierarchy());
    Shot("video-5-main-cooldown-over.png");
}

} // namespace
} // namespace Quendra
