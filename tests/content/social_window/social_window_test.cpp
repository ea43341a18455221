// Friends, chat and a duel in the lobby's window, against the local service: a second player on another
// device befriends this one, writes and challenges; this player reads, answers and the duel starts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "lobby/lobby_manager.h"
#include "lobby/main_panel.h"
#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/input.h"
#include "platform/pushhub/hub_connection.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/services/games_service.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_render_pass.h"
#include "social/chat_flow_controller.h"
#include "social/chat_flow_panel.h"
#include "social/duel_controller.h"
#include "social/duel_warning_panel.h"
#include "social/friend_detail_panel.h"
#include "social/friend_item.h"
#include "social/friend_list_panel.h"
#include "social/mailbox_item.h"
#include "social/mailbox_panel.h"
#include "social/profile_tag_panel.h"
#include "progression/round_entry_panel.h"
#include "progression/tournament_entry_panel.h"
#include "lobby/play_panel.h"
#include "tests/content/lobby_service_window.h"
#include "tests/content/service_client.h"
#include "tests/server/service_process/service_process.h"
#include "web/google_connection.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "web/signal_r_connection.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using SocialWindow = LobbyServiceWindow;

TEST_F(SocialWindow, AFriendWritesAndChallengesAndTheDuelStartsAMatch) {
    // The new account's tour would cover every page; it has tests of its own.
    if (GameObject* tutorial = GameObject::Find("TutorialPanel")) tutorial->SetActive(false);
    const std::string me = Web()->PlayerData->UserData->UserId;
    const std::string myToken = Web()->PlayerData->LoginData->Token;
    nlohmann::json login = {{"LoginProvider", 6},
                            {"Platform", 2},
                            {"ClientVersion", "1.34"},
                            {"GuestLoginData", {{"DeviceId", "friend-device"}}}};
    const auto logged = nlohmann::json::parse(service->Post("user/v2login/", login.dump()).Body);
    const std::string friendToken = logged["Data"]["LoginData"]["Token"];
    const std::string friendId = logged["Data"]["UserData"]["UserId"];
    EXPECT_EQ(Post("korvelrelation/updaterelation/",
                   {{"RelationUserId", me}, {"RelationStatus", 0}, {"RequestType", 0}}, friendToken)["Status"],
              1);

    // The request waits in the mailbox beside the welcome gift; the gift is claimed and the request accepted.
    ASSERT_TRUE(StepUntil([&] { return Web()->UnreadMail.size() == 1; }));
    Lobby()->GoToPanel(PanelType::MailboxPanel);
    auto* mailbox = Panel<MailboxPanel>(PanelType::MailboxPanel);
    ASSERT_TRUE(StepUntil([&] { return mailbox->Rows.size() == 2; }));
    Settle();
    Shot("social-0-mailbox.png");
    // The gift was made when the list was first asked for, after the request: newest first.
    MailboxItem* gift = mailbox->Rows[0].Get();
    MailboxItem* request = mailbox->Rows[1].Get();
    ASSERT_TRUE(request && gift);
    EXPECT_TRUE(request->UnreadMark->ActiveSelf());
    EXPECT_EQ(mailbox->UnreadMailMarker->GetText(), "+1");
    EXPECT_NE(gift->DescriptionText->GetText().find("Expires in 1 month(s)"), std::string::npos)
        << gift->DescriptionText->GetText();
    const std::int64_t chipsBefore = Web()->PlayerData->UserData->Chips;
    gift->OnOkButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return mailbox->Rows.size() == 1; }));
    EXPECT_EQ(Web()->PlayerData->UserData->Chips, chipsBefore + 500);
    request = mailbox->Rows[0].Get();
    request->OnOkButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return mailbox->MailboxItemsToBeDeleted.size() == 2; }));
    // The accepted request has been read: its mark and the mailbox's count go at once.
    EXPECT_TRUE(Web()->UnreadMail.empty());
    EXPECT_FALSE(request->UnreadMark->ActiveSelf());
    EXPECT_FALSE(mailbox->UnreadMailMarker->GetGameObject()->ActiveSelf());
    Settle();
    // The claimed gift's reward popup came first.
    EXPECT_EQ(Lobby()->CurrentPanel()->PanelType, PanelType::RewardPopup);
    Lobby()->Back();
    Settle();
    EXPECT_EQ(Lobby()->CurrentPanel()->PanelType, PanelType::MailboxPanel);
    Lobby()->Back();
    // Leaving the mailbox sends both ids in one request; the next list holds neither.
    ASSERT_TRUE(StepUntil([&] { return mailbox->MailboxItemsToBeDeleted.empty(); }));
    EXPECT_EQ(Post("user/getusermailboxitems", "", myToken)["Data"]["MailBoxItemDataList"].size(), 0u);
    Settle();

    // The friend list shows the friend (offline: the second device has no push connection).
    Lobby()->GoToPanel(PanelType::FriendList);
    auto* list = Panel<FriendListPanel>(PanelType::FriendList);
    ASSERT_TRUE(StepUntil([&] { return list->FriendItemsList.size() == 1; }));
    Settle();
    Shot("social-1-friend-list.png");
    FriendItem* row = list->FriendItemsList[0].Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->PlayerId, friendId);
    EXPECT_EQ(row->FriendType, FriendType::OfflineFriend);

    // The friend writes; the row's envelope lights up, and the chat window shows the line by the friend's name.
    auto* chat = Web()->GetGameObject()->GetComponent<ChatFlowController>();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(Post("korvelrelation/sendchatmessages/", {{"PlayerId", me}, {"Message", "fancy a game?  "}},
                   friendToken)["Status"],
              1);
    ASSERT_TRUE(StepUntil([&] { return !chat->UnreadMessageBoxes.empty(); }));
    list->OnShown(true);
    EXPECT_TRUE(row->EnvelopeObject->ActiveSelf());
    // The main panel's friends button says so too, until the line is read.
    auto* main = Panel<MainPanel>(PanelType::Main);
    ASSERT_TRUE(main && main->ChatMarker);
    EXPECT_TRUE(main->ChatMarker->ActiveSelf());
    // The friend accepted by the mailbox was told.
    row->OnFriendButtonClicked();
    Settle();
    auto* detail = Panel<FriendDetailPanel>(PanelType::FriendDetail);
    EXPECT_EQ(detail->PlayerId(), friendId);
    EXPECT_TRUE(detail->ChatButton->IsInteractable());
    Shot("social-2-friend-detail.png");
    detail->OnChatButtonClicked();
    Settle();
    auto* window = Panel<ChatFlowPanel>(PanelType::ChatFlow);
    EXPECT_NE(window->ChatArea->GetText().find("fancy a game?"), std::string::npos);
    EXPECT_EQ(window->ChatArea->GetText().find(ChatFlowController::KEY_FRIEND_NAME), std::string::npos);
    EXPECT_TRUE(chat->UnreadMessageBoxes.empty());
    window->UserInputField->SetTextWithoutNotify("  sure, <b>one</b> frame\n");
    window->OnSendButtonClicked();
    window->OnQuickChatButtonClicked(2);
    EXPECT_NE(window->ChatArea->GetText().find("sure, bone/b frame "), std::string::npos);
    // The friend has left, so each send reports the friend offline.
    ASSERT_TRUE(StepUntil([&] {
        return window->ChatArea->GetText().find(Localization::Localize("ID_SendMessageFailed")) != std::string::npos;
    }));
    Settle();
    Shot("social-3-chat.png");
    // Read: back on the friend's detail, the friends button's marker is off.
    Lobby()->Back();
    Settle();
    EXPECT_FALSE(main->ChatMarker->ActiveSelf());
    Lobby()->CloseAllPopups();
    Settle();

    // The friend challenges; the detail panel opens in its received-duel form; accepting starts the match.
    const auto duel =
        Post("duel/duelrequest",
             {{"OpponentId", me}, {"GameType", 0}, {"SubVersion", 34}, {"MainVersion", 1}, {"Type", 1}}, friendToken);
    EXPECT_EQ(duel["Status"], 1);
    ASSERT_TRUE(
        StepUntil([&] { return detail->GetGameObject()->ActiveInHierarchy() && detail->IsReceivedDuelForm(); }));
    // The whole seconds left, cut toward zero, at once.
    EXPECT_NE(detail->GameModeText->GetText().find("179"), std::string::npos) << detail->GameModeText->GetText();
    Settle();
    Shot("social-4-duel-received.png");
    detail->OnAcceptButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return matchLoads == 1; }));
    const auto& match = *Web()->PlayerData->MatchData;
    EXPECT_TRUE(match.PlayingWithFriend);
    EXPECT_EQ(match.ServerIdentifier.rfind("duel-", 0), 0u) << match.ServerIdentifier;
    ASSERT_TRUE(match.Opponent);
    EXPECT_EQ(match.Opponent->UserId, friendId);
    for (const char* name : {"social-0-mailbox.png", "social-1-friend-list.png", "social-2-friend-detail.png",
                             "social-3-chat.png", "social-4-duel-received.png"})
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

// This player challenges a friend who is in the game, then, while that request waits, a second friend and a
// tier: each time the warning shows both name tags first; No keeps the request, Yes drops it and enters.
TEST_F(SocialWindow, ASecondDuelOrATierWhileADuelWaitsShowsTheWarningWithBothNameTags) {
    if (GameObject* tutorial = GameObject::Find("TutorialPanel")) tutorial->SetActive(false);
    const std::string me = Web()->PlayerData->UserData->UserId;
    const std::string myToken = Web()->PlayerData->LoginData->Token;
    // Two friends on other devices; the first is in the game (its push connection is open).
    struct Friend {
        std::string Id, Token, Name;
    };
    std::vector<Friend> friends;
    for (const char* name : {"Ada Arden", "Bo"}) {
        const auto login = ServiceClient::GamesServiceLogin(std::string("warning-") + name, name);
        const auto logged = nlohmann::json::parse(service->Post("user/v2login/", login.dump()).Body);
        friends.push_back({logged["Data"]["UserData"]["UserId"], logged["Data"]["LoginData"]["Token"],
                           logged["Data"]["UserData"]["DisplayName"]});
        for (const auto& [from, to] : {std::pair{friends.back().Token, me}, std::pair{myToken, friends.back().Id}})
            EXPECT_EQ(Post("korvelrelation/updaterelation/",
                           {{"RelationUserId", to}, {"RelationStatus", 0}, {"RequestType", 0}}, from)["Status"],
                      1);
    }
    SignalRAuthenticator bearer(friends[0].Token);
    HubConnection hub(service->Host() + "signalr/", {SignalRConnection::HubName});
    hub.SetAuthenticator(&bearer);
    int challenged = 0;
    hub.On(SignalRConnection::HubName, "MessageUnity", [&](const std::vector<std::string>& a) {
        challenged += a.size() > 1 && a[1] == "DuelRequestReceivedEvent";
    });
    hub.Open();
    ASSERT_TRUE(StepUntil([&] {
        hub.Poll();
        return hub.State() == HubConnectionState::Connected;
    }));
    const std::string myName = Web()->PlayerData->UserData->DisplayName;

    // The first friend is challenged from their detail.
    auto* list = Panel<FriendListPanel>(PanelType::FriendList);
    auto* detail = Panel<FriendDetailPanel>(PanelType::FriendDetail);
    const auto challenge = [&](const std::string& id) {
        Lobby()->GoToPanel(PanelType::FriendList);
        ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::FriendList) && list->FriendItemsList.size() == 2; }));
        for (const Ref<FriendItem>& row : list->FriendItemsList)
            if (row->PlayerId == id) row->OnFriendButtonClicked();
        ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::FriendDetail) && detail->PlayerId() == id; }));
        detail->OnYesButtonClicked();
    };
    auto* duel = Lobby()->GetGameObject()->GetComponent<DuelController>();
    challenge(friends[0].Id);
    ASSERT_TRUE(StepUntil([&] {
        hub.Poll();
        return challenged == 1 && Shown(PanelType::MessageBox);
    }));
    EXPECT_EQ(duel->LastDuelTargetId(), friends[0].Id);
    Lobby()->CloseAllPopups();
    Settle();

    // A second friend while it waits: the warning names the first, beside this player.
    auto* warning = Panel<DuelWarningPanel>(PanelType::DuelWarningPanel);
    const auto warned = [&] {
        return Shown(PanelType::DuelWarningPanel) && !warning->RightPlayerPanel->TagName().empty();
    };
    challenge(friends[1].Id);
    ASSERT_TRUE(StepUntil(warned));
    Settle();
    Shot("social-5-duel-warning.png");
    EXPECT_EQ(warning->LeftPlayerPanel->TagName(), myName);
    EXPECT_EQ(warning->RightPlayerPanel->TagName(), "Ada Arden");
    Click("NoButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::FriendList) || Shown(PanelType::Main); }));
    EXPECT_EQ(duel->LastDuelTargetId(), friends[0].Id);
    BackToMain();

    // A tier while it waits: the warning first; Yes drops the request and enters the tier.
    Lobby()->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::Ranked));
    auto* tiers = Panel<TournamentEntryPanel>(PanelType::TournamentEntry);
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::TournamentEntry) && !tiers->Listed().empty(); }));
    Settle();
    const Ref<KorvelButton>& play = tiers->Cells.front().PlayButton;
    ASSERT_TRUE(play.Get());
    ClickObject(play->GetGameObject());
    ASSERT_TRUE(StepUntil(warned));
    Settle();
    Shot("social-6-duel-warning-tier.png");
    EXPECT_EQ(warning->RightPlayerPanel->TagName(), friends[0].Name);
    Click("YesButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RoundEntry); }));
    EXPECT_EQ(duel->LastDuelTargetId(), "");
    Settle();
    for (const char* name : {"social-5-duel-warning.png", "social-6-duel-warning-tier.png"})
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    hub.Close();
}

} // namespace
} // namespace Quendra
