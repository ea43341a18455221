// The leaderboards, profile, news, player details, rate-us and app promotion pages in the lobby's
// window, each opened on data from the local service.
#include <gtest/gtest.h>
#include "platform/ui/raw_image.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "frame/localization/localization.h"
#include "frame/widgets/korvel_tab_manager.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/physics/physics_settings.h"
#include "platform/input/scripted_input.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_render_pass.h"
#include "services/app_promotion_popup_panel.h"
#include "services/rate_us_panel.h"
#include "social/detailed_player_info.h"
#include "social/friend_detail_panel.h"
#include "social/friends_leaderboard_panel.h"
#include "social/leaderboard_scroll_item_adapter.h"
#include "social/leaderboards_panel.h"
#include "social/mailbox_panel.h"
#include "social/news_scroll_view.h"
#include "social/profile_panel.h"
#include "social/profile_tag_panel.h"
#include "social/server_leaderboard_panel.h"
#include "tests/content/lobby_service_window.h"
#include "tests/content/service_client.h"
#include "tests/server/service_process/service_process.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using BoardWindow = LobbyServiceWindow;

TEST_F(BoardWindow, EveryPageShowsTheServicesData) {
    // The new account's tutorial would cover every page; it has tests of its own.
    if (GameObject* tutorial = GameObject::Find("TutorialPanel")) tutorial->SetActive(false);
    const std::string me = Web()->PlayerData->UserData->UserId;
    const std::string myToken = Web()->PlayerData->LoginData->Token;
    // A rival on another device who has won more.
    nlohmann::json login = {{"LoginProvider", 6},
                            {"Platform", 2},
                            {"ClientVersion", "1.34"},
                            {"GuestLoginData", {{"DeviceId", "rival-device"}}}};
    const auto logged = nlohmann::json::parse(service->Post("user/v2login/", login.dump()).Body);
    const std::string rivalToken = logged["Data"]["LoginData"]["Token"];
    const std::string rival = logged["Data"]["UserData"]["UserId"];
    const auto result = [&](const std::string& id, const std::string& player, const std::string& token, bool won) {
        EXPECT_EQ(
            Post("user/result", {{"RequestId", id}, {"P1PlayerId", player}, {"Result", won ? 0 : 1}}, token)["Status"],
            1);
    };
    result("r-1", rival, rivalToken, true);
    result("r-2", rival, rivalToken, true);
    result("m-1", me, myToken, true);
    result("m-2", me, myToken, false);
    // Friends, so that the rival shows on the friends tab and the details card can be opened.
    Post("korvelrelation/updaterelation/", {{"RelationUserId", me}, {"RelationStatus", 0}, {"RequestType", 0}},
         rivalToken);
    Post("korvelrelation/updaterelation/", {{"RelationUserId", rival}, {"RelationStatus", 1}, {"RequestType", 0}},
         myToken);

    // Leaderboards: the season tab first, then the global one.
    Lobby()->GoToPanel(PanelType::Leaderboards);
    auto* page = Panel<LeaderboardsPanel>(PanelType::Leaderboards);
    ServerLeaderboardPanel* season = page->WeeklyLeaderboardPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return season->LeaderboardData() && season->Adapter->IsAdapterInited; }));
    Settle();
    Shot("board-0-season.png");
    EXPECT_EQ(page->CurrentShowingIndex(), 0);
    EXPECT_EQ(season->Adapter->ListObject()->VisibleItemsCount(), 2);
    page->TabManager->ButtonPressed(3, false);
    ServerLeaderboardPanel* global = page->GlobalLeaderboardPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return global->LeaderboardData() && global->Adapter->IsAdapterInited; }));
    Settle();
    Shot("board-1-global.png");
    const auto& rows = global->LeaderboardData()->RankingPlayers;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].UserId, rival);
    EXPECT_EQ(rows[1].UserId, me);
    EXPECT_EQ(global->RankText->GetText(), "1000");
    EXPECT_EQ(global->OrderText->GetText(), "2");
    // The arrows bring the focus onto a row, which shows it framed.
    ScriptedInput::PressKey(KeyCode::DownArrow);
    engine->RunFrame();
    ScriptedInput::ReleaseKey(KeyCode::DownArrow);
    Settle();
    Shot("board-1-global-focused-row.png");
    const GameObject* focused = UI::EventSystem::Current()->CurrentSelectedGameObject();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->Name(), "LeaderboardRow");
    page->TabManager->ButtonPressed(1, false);
    FriendsLeaderboardPanel* friends = page->FriendsLeaderboardPanel.Get();
    ASSERT_TRUE(StepUntil(
        [&] { return friends->FriendsRankingData() && friends->FriendsLeaderboardAdapter->IsAdapterInited; }));
    Settle();
    Shot("board-2-friends.png");
    EXPECT_EQ(friends->FriendsRankingData()->RankingPlayers.size(), 2u);
    // The friends ranking has no trends: its rows show no arrow.
    ASSERT_NE(friends->FriendsLeaderboardAdapter->ListObject(), nullptr);
    ASSERT_FALSE(friends->FriendsLeaderboardAdapter->ListObject()->VisibleItems().empty());
    for (const LeaderboardRowHolder* row : friends->FriendsLeaderboardAdapter->ListObject()->VisibleItems())
        EXPECT_FALSE(row->TrendImage->GetGameObject()->ActiveInHierarchy());
    // Back on the page later, it opens on the tab shown last without asking again.
    Lobby()->Back();
    Settle();
    Lobby()->GoToPanel(PanelType::Leaderboards);
    Settle();
    EXPECT_EQ(page->CurrentShowingIndex(), 1);
    Lobby()->Back();
    Settle();

    // Profile: the name tag, level and league, then the statistics tab.
    Lobby()->GoToPanel(PanelType::Profile);
    auto* profile = Panel<ProfilePanel>(PanelType::Profile);
    ASSERT_TRUE(
        StepUntil([&] { return profile->ProfileTab->RatingText->GetText().find("1000") != std::string::npos; }));
    Settle();
    Shot("board-3-profile.png");
    EXPECT_EQ(profile->ProfileTab->ProfileTag->TagName(), Web()->PlayerData->UserData->DisplayName);
    // The player's picture is the one the service names on its content host, not the guest picture.
    ASSERT_TRUE(Web()->GuestTexture);
    const auto shown = [&] { return profile->ProfileTab->ProfileTag->ProfileTexture->GetTexture(); };
    ASSERT_TRUE(StepUntil([&] { return shown() && shown()->Width() == 128; }));
    EXPECT_NE(shown(), Web()->GuestTexture);
    profile->TabManager->ButtonPressed(1, false);
    ASSERT_TRUE(StepUntil([&] { return profile->StatsRoot->ChildCount() > 0; }));
    Settle();
    Shot("board-4-statistics.png");
    EXPECT_EQ(profile->StatsRoot->ChildCount(), 5); // the eight-ball title and its four figures
    Lobby()->Back();
    Settle();

    // News: the mailbox's second tab, fetched in the interface language.
    Lobby()->GoToPanel(PanelType::MailboxPanel);
    auto* mailbox = Panel<MailboxPanel>(PanelType::MailboxPanel);
    Settle();
    mailbox->TabManager->ButtonPressed(1, false);
    ASSERT_TRUE(StepUntil([&] {
        return mailbox->NewsScrollAdapter->IsInitialized() && mailbox->NewsScrollAdapter->VisibleItemsCount() == 2;
    }));
    Settle();
    Shot("board-5-news.png");
    EXPECT_EQ(MailboxPanel::NewsLanguage, Localization::CurrentLanguage());
    Lobby()->Back();
    Settle();

    // The rival's details card in the friend detail popup.
    Lobby()->GoToPanel(PanelType::FriendDetail);
    auto* detail = Panel<FriendDetailPanel>(PanelType::FriendDetail);
    detail->InitData(rival, "Rival", FriendType::OfflineFriend);
    DetailedPlayerInfo* card = detail->RightPlayer.Get();
    ASSERT_TRUE(StepUntil([&] { return card->PlayerData() && card->Statistics[0].Amount->GetText() == "2"; }));
    Settle();
    Shot("board-6-player-details.png");
    EXPECT_EQ(card->EloText->GetText(), "1032");
    Lobby()->Back();
    Settle();

    // Rate-us and the snooker promotion.
    Lobby()->GoToPanel(PanelType::RateUs);
    Settle();
    Shot("board-7-rate-us.png");
    EXPECT_EQ(Panel<RateUsPanel>(PanelType::RateUs)->TitleText->GetText(),
              Localization::Localize("ID_RateTitleTessam"));
    Panel<RateUsPanel>(PanelType::RateUs)->OnBackButtonClicked();
    Settle();
    EXPECT_EQ(SettingsStore::Shared().GetString(RateUsPanel::LastShownKey), RateUsPanel::DateText(std::time(nullptr)));
    auto* promotion = Panel<AppPromotionPopupPanel>(PanelType::AppPromotionPopupPanel);
    promotion->SetGameType(QuendraService::GameType::Snooker);
    Lobby()->GoToPanel(PanelType::AppPromotionPopupPanel);
    Settle();
    Shot("board-8-app-promotion.png");
    EXPECT_EQ(promotion->TextAppName->GetText(), "Snooker Korvel 3D");
}

} // namespace
} // namespace Quendra
