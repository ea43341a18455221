// The platform services' screens as a player meets them in the lobby's window on the local service: the
// rate-us popup after a few wins, the app promotion popup, a news item's link and the gift of an opened
// notification. Links are caught before they reach the desktop's opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "frame/localization/localization.h"
#include "inventory/payment_panel.h"
#include "lobby/popup_queue_manager.h"
#include "frame/core/qd_common_constants.h"
#include "frame/panels/message_box_panel.h"
#include "inventory/reward_popup_panel.h"
#include "lobby/top_bar.h"
#include "platform/services/link_opener.h"
#include "platform/services/push_notification_service.h"
#include "services/one_signal_connection.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text.h"
#include "services/app_promotion_popup_panel.h"
#include "services/rate_us_panel.h"
#include "tests/content/lobby_service_window.h"
#include "tests/server/service_process/service_process.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

struct ServiceScreensWindow : LobbyServiceWindow {
    std::vector<std::string> opened;
    void SetUp() override {
        LinkOpener::Launch = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        LobbyServiceWindow::SetUp();
    }
    void TearDown() override {
        LobbyServiceWindow::TearDown();
        LinkOpener::Launch = nullptr;
    }
    // The object of that name under the panel's object.
    static GameObject* Under(const char* panel, const std::string& name) {
        GameObject* root = GameObject::Find(panel);
        if (!root) return nullptr;
        for (UI::RectTransform* rect : root->GetComponentsInChildren<UI::RectTransform>(true))
            if (rect->GetGameObject()->Name() == name) return rect->GetGameObject();
        return nullptr;
    }
    void ClickUnder(const char* panel, const std::string& name) {
        GameObject* go = Under(panel, name);
        ASSERT_NE(go, nullptr) << panel << " " << name;
        ClickObject(go);
    }
    std::string TextOf(const char* panel, const std::string& name) {
        GameObject* go = Under(panel, name);
        const UI::Text* text = go ? go->GetComponentInChildren<UI::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // The profile asked again, as a return from a match does; what else it brings (the wins' popups, the
    // rookie pack) is closed as the player would, and the lobby ends on the rate-us or the main page.
    void Refresh() {
        Lobby()->SendGetUserDataRequest();
        for (int i = 0; i < 120; ++i) engine->RunFrame();
        StepUntil([&] {
            // A popup still on its way over the main page is waited for.
            if (Lobby()->IsShowHideAnimationActive() ||
                (Lobby()->PopupQueue()->IsQueueInAction && Shown(PanelType::Main)))
                return false;
            const PanelType shown = Lobby()->CurrentPanel()->PanelType;
            if (shown == PanelType::RateUs || shown == PanelType::Main) return true;
            Settle();
            Lobby()->Back();
            return false;
        });
        Settle();
    }
};

TEST_F(ServiceScreensWindow, RateUsComesAfterThreeWinsStaysAwayWhenPutOffAndNeverAfterRating) {
    SkipTheTour();
    const std::string token = Web()->PlayerData->LoginData->Token;
    ASSERT_EQ(Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", 0}}, token)["Status"], 1);
    for (int win = 0; win < 3; ++win)
        ASSERT_EQ(
            Post("user/result",
                 nlohmann::json::parse(ServiceProcess::RankedResultBody(Web()->PlayerData->UserData->UserId, true)),
                 token)["Status"],
            1);
    Refresh();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RateUs); }))
        << EnumName(Lobby()->CurrentPanel()->PanelType) << " " << Web()->PlayerData->UserData->IsRateUsProposalActive
        << " " << Web()->PlayerData->UserData->MatchesWon;
    Settle();
    Shot("rate-1-asked.png");
    EXPECT_EQ(TextOf("RateUsPanel", "TitleText"), Localization::Localize("ID_RateTitleTessam"));

    // Later: kept away for three days.
    ClickUnder("RateUsPanel", "BackButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Main); }));
    EXPECT_EQ(SettingsStore::Shared().GetString(RateUsPanel::LastShownKey), RateUsPanel::DateText(std::time(nullptr)));
    Refresh();
    EXPECT_TRUE(Shown(PanelType::Main)) << "put off today: " << EnumName(Lobby()->CurrentPanel()->PanelType);
    Shot("rate-1b-after-later.png");

    // Four days later it asks again; rating opens the store's page and it asks no more.
    SettingsStore::Shared().SetString(RateUsPanel::LastShownKey, RateUsPanel::DateText(std::time(nullptr) - 4 * 86400));
    Refresh();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RateUs); }));
    Settle();
    ClickUnder("RateUsPanel", "RateButton");
    ASSERT_TRUE(StepUntil([&] { return opened.size() == 2; })) << opened.size() << " links opened";
    // A popup of the wins that comes late (a loaded machine) is closed as the player would.
    ASSERT_TRUE(StepUntil([&] {
        if (Shown(PanelType::Main)) return true;
        if (!Lobby()->IsShowHideAnimationActive() && Lobby()->CurrentPanel() &&
            Lobby()->CurrentPanel()->PanelType != PanelType::RateUs &&
            Lobby()->CurrentPanel()->PanelType != PanelType::Main)
            Lobby()->Back();
        return false;
    })) << EnumName(Lobby()->CurrentPanel()->PanelType);
    EXPECT_EQ(opened[0], RateUsPanel::StoreWebLink(WebApiConnection::BundleName)) << "the store's page first";
    EXPECT_EQ(opened[1], RateUsPanel::StoreAppLink(WebApiConnection::BundleName)) << "the game was not left";
    Shot("rate-2-rated.png");
    SettingsStore::Shared().DeleteKey(RateUsPanel::LastShownKey);
    Refresh();
    EXPECT_TRUE(Shown(PanelType::Main)) << "rated: not asked again";
    EXPECT_FALSE(Web()->PlayerData->UserData->IsRateUsProposalActive);
}

TEST_F(ServiceScreensWindow, TheAppPromotionNamesTheSiblingGameAndItsPlayButtonOpensItsStorePage) {
    SkipTheTour();
    auto* promotion = Panel<AppPromotionPopupPanel>(PanelType::AppPromotionPopupPanel);
    ASSERT_NE(promotion, nullptr);
    struct Case {
        QuendraService::GameType type;
        const char* title;
        const char* info;
        const char* app;
    } cases[] = {
        {QuendraService::GameType::ThreeCushion, "CAROM KORVEL 3D", "ID_AppPromotionTitleInfoCarom", "Carom Korvel 3D"},
        {QuendraService::GameType::Snooker, "SNOOKER KORVEL 3D", "ID_AppPromotionTitleInfoSnooker",
         "Snooker Korvel 3D"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app);
        opened.clear();
        promotion->SetGameType(c.type);
        Lobby()->GoToAppPromotionPanel();
        ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::AppPromotionPopupPanel); }));
        Settle();
        Shot(std::string("promotion-") + c.app + ".png");
        EXPECT_EQ(promotion->TextTitle->GetText(),
                  Localization::Format(Localization::Localize("ID_AppPromotion"), {c.title}));
        EXPECT_EQ(promotion->TitleInfo->GetText(), Localization::Localize(c.info));
        EXPECT_EQ(promotion->TextButton->GetText(), Localization::Localize("ID_Play") + " " + c.app);
        ClickUnder("AppPromotionPopupPanel", "PlayButton");
        ASSERT_TRUE(StepUntil([&] { return opened.size() == 2; }));
        const std::string& package =
            c.type == QuendraService::GameType::Snooker ? promotion->SnookerPackageId : promotion->CaromPackageId;
        EXPECT_EQ(opened,
                  (std::vector<std::string>{RateUsPanel::StoreWebLink(package), RateUsPanel::StoreAppLink(package)}));
        ClickUnder("AppPromotionPopupPanel", "Close");
        ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Main); }));
    }
}

TEST_F(ServiceScreensWindow, ANewsItemsReadButtonOpensItsPage) {
    SkipTheTour();
    Click("MailboxButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::MailboxPanel); }));
    Click("Tab_ID_News");
    Settle();
    GameObject* read = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        read = GameObject::Find("NewsItem/ReadButton");
        return read && read->ActiveInHierarchy();
    }));
    Settle();
    Shot("news-1-list.png");
    ClickObject(read);
    ASSERT_TRUE(StepUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened.front().rfind("https://www.quendra.example/news/", 0), 0u) << opened.front();
    for (int i = 0; i < 90; ++i) engine->RunFrame();
    EXPECT_EQ(opened.size(), 1u) << "a news link without a device link opens once";
}

// A notification the player opened, as the push service hands it over, and what the lobby makes of its gift
// when it acts on it after the login: the gift in the reward popup and the wallet, once; an expired gift
// is said so.
TEST_F(ServiceScreensWindow, TheGiftOfAnOpenedNotificationComesInTheRewardPopupOnceAndAnExpiredOneIsSaidSo) {
    SkipTheTour();
    // A player who finished the tutorial (an account of an earlier install): gifts are claimed only then.
    Web()->IsTutorialFinished = true;
    OneSignalConnection::Reset();
    Constants::QDCommonConstants::IsPushNotificationRewardClaimed = false;
    const auto open = [](PushDataValue reward) {
        OpenedNotification notification;
        notification.AdditionalData = std::map<std::string, PushDataValue>{{"pushNotifRewardId", reward}};
        PushNotificationService::Shared().Open(notification);
    };
    open(7.0); // not a text: nothing taken
    EXPECT_TRUE(OneSignalConnection::OpenFromPush());
    EXPECT_TRUE(OneSignalConnection::PushNotifRewardId().empty());
    open(std::string("comeback-gift"));
    const std::int64_t chips = Web()->PlayerData->UserData->Chips;
    Lobby()->ProcessPushNotifData();
    auto* popup = Panel<RewardPopupPanel>(PanelType::RewardPopup);
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RewardPopup) && popup->Shown().has_value(); }));
    Settle();
    Shot("push-1-gift.png");
    EXPECT_EQ(Web()->PlayerData->UserData->Chips, chips + 500);
    EXPECT_EQ(Lobby()->TopBar->ChipText->GetText(), std::to_string(chips + 500));
    Lobby()->Back();
    Settle();
    ClaimTheRookiePack(); // it waited for the main page
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Main); }));
    Lobby()->ProcessPushNotifData();
    for (int i = 0; i < 60; ++i) engine->RunFrame();
    EXPECT_TRUE(Shown(PanelType::Main)) << "claimed once in a run: " << EnumName(Lobby()->CurrentPanel()->PanelType);
    EXPECT_EQ(Web()->PlayerData->UserData->Chips, chips + 500);

    Constants::QDCommonConstants::IsPushNotificationRewardClaimed = false;
    open(std::string("spring-gift"));
    Lobby()->ProcessPushNotifData();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::MessageBox); }));
    Settle();
    Shot("push-2-expired.png");
    EXPECT_EQ(Lobby()->MessageBoxPanel->Description->GetText(), Localization::Localize("ID_ThisGiftLinkHasExpired"));
    OneSignalConnection::Reset();
}

} // namespace
} // namespace Quendra
