// Server pushes as they reach a player's game at any moment: in the lobby, in a ranked match, while the
// lobby scene goes and after it is gone. A friend request sent mid-match waits in the mailbox.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>
#include "lobby/main_panel.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "platform/engine/scene_manager.h"
#include "social/mailbox_panel.h"
#include "tests/content/lobby_match_window.h"
#include "records/web/user_mail_box_item_data.h"
#include "web/signal_r_connection.h"

namespace Quendra {
namespace {

// Every push the service sends a game, each with a payload of its kind or an empty one.
const std::vector<std::pair<std::string, std::string>> kEveryPush = {
    {"OnMailItemReceived", R"({"Id":"local","ItemType":1,"DescriptionParameter":"Tester"})"},
    {"OnFriendRequestReceived", "{}"},
    {"OnFriendStateUpdated", "{}"},
    {"OnFriendRemoved", "\"nobody\""},
    {"OnChatMessagesReceived", "[]"},
    {"DuelRequestReceivedEvent", "{}"},
    {"SentDuelRequestRejectedEvent", ""},
    {"OnTrophyGained", "{}"},
    {"OnPlayerLevelUp", R"({"OldLevel":1,"NewLevel":2,"StarsGained":0,"FinalStarAmount":0})"},
    {"OnPlayerRankUp", R"({"OldRank":0,"NewRank":1})"},
    {"OnPlayerDivisionUp", "7"},
    {"OnRookiePackExpired", "{}"},
    {"OnUserCurrencyUpdated", ""},
    {"OnUserStarsUpdated", ""},
    {"OnLoginFromAnotherDevice", "4"},
};

struct PushWindow : LobbyMatchWindow {
    // The service's search gives up on a second player at once and brings its computer opponent.
    PushWindow() { ::setenv("QUENDRA_MATCH_SEARCH_SECONDS", "1", 1); }
    ~PushWindow() override { ::unsetenv("QUENDRA_MATCH_SEARCH_SECONDS"); }

    // Another player, logged in on the service alone, asks this one to be friends ("Add friend" on the
    // card): the service stores the mail and pushes it with the request.
    std::string FriendRequestFrom(const std::string& device) {
        const auto logged = Post("user/v2login/",
                                 {{"LoginProvider", 6},
                                  {"Platform", 2},
                                  {"ClientVersion", "1.34"},
                                  {"GuestLoginData", {{"DeviceId", device}}}},
                                 "");
        const std::string token = logged["Data"]["LoginData"]["Token"];
        const std::string me = Web()->PlayerData->UserData->UserId;
        EXPECT_EQ(Post("korvelrelation/updaterelation/",
                       {{"RelationUserId", me}, {"RelationStatus", 0}, {"RequestType", 0}}, token)["Status"],
                  1);
        return logged["Data"]["UserData"]["UserId"];
    }
    // Every push, handed to the game as its hub connection hands one over.
    void EveryPush() {
        for (const auto& [method, argument] : kEveryPush)
            Web()->SignalRConnection->MessageUnity({"WebConnection", method, argument});
    }
    std::size_t UnreadMail() { return Web()->UnreadMail.size(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame();
    }
};

TEST_F(PushWindow, PushesAtEveryMomentAndAFriendRequestFromTheMatchWaitsInTheMailbox) {
    ASSERT_TRUE(StepUntil([&] { return Web()->SignalRConnection->State() == HubConnectionState::Connected; }));
    // While the lobby scene goes (its objects being destroyed), the pushes arrive.
    int duringTheChange = 0;
    EventConnection unloading = SceneManager::SceneUnloaded().Add([&](Scene scene) {
        if (scene.Name() != "Lobby") return;
        EveryPush();
        ++duringTheChange;
    });
    V2MatchView* gm = PlayTheFirstRound();
    ASSERT_NE(gm, nullptr);
    unloading.Disconnect();
    EXPECT_EQ(duringTheChange, 1);
    EXPECT_EQ(Lobby(), nullptr) << "the lobby is gone in the match";

    // In the match, the lobby gone: a friend request through the service's hub, then every push.
    const Ref<V2MatchView> match(gm);
    const std::size_t before = UnreadMail();
    const std::string requester = FriendRequestFrom("push-friend-match");
    ASSERT_TRUE(StepUntil([&] { return UnreadMail() == before + 1; })) << "the mail push reached the game";
    EveryPush();
    Frames(60);
    ASSERT_TRUE(match) << "the match goes on";
    EXPECT_TRUE(gm->IsStarted());
    Shot("push-0-match.png");

    // The result brings the service's level-up and rank-up pushes; back to the lobby from there.
    EndTheGame(*gm, true);
    IngameUIManager* hub = gm->Interface().Get();
    ASSERT_TRUE(StepUntil([&] { return hub->MatchResultPanel->IsVisible(); }));
    Frames(60);
    ClickObject(hub->MatchResultPanel->LobbyButton->GetGameObject());
    ASSERT_TRUE(
        StepUntil([&] { return Lobby() && Lobby()->CurrentPanel() && !Lobby()->LoadingPanel->ActiveSelf(); }, 60));
    Settle();

    // The request waits: the mailbox is marked, and opening it lists the request from the match.
    auto* main = Panel<MainPanel>(PanelType::Main);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(StepUntil([&] { return main->MailboxMarker && main->MailboxMarker->ActiveSelf(); }));
    Shot("push-1-lobby-marked.png");
    Lobby()->CloseAllPopups();
    Settle();
    Lobby()->GoToPanel(PanelType::MailboxPanel);
    auto* mailbox = Panel<MailboxPanel>(PanelType::MailboxPanel);
    ASSERT_NE(mailbox, nullptr);
    const auto listed = [&] {
        for (const auto& item : mailbox->MailBoxItemList)
            if (item.ItemType == QuendraService::MailBoxItemType::FriendRequest && item.RequesterUserId == requester)
                return true;
        return false;
    };
    ASSERT_TRUE(StepUntil(listed)) << "the friend request is in the mailbox";
    Settle();
    Shot("push-2-mailbox.png");

    // In the lobby: another request through the hub and every push; the lobby takes them all.
    const std::size_t inLobby = UnreadMail();
    FriendRequestFrom("push-friend-lobby");
    ASSERT_TRUE(StepUntil([&] { return UnreadMail() > inLobby; }));
    EveryPush();
    Frames(60);
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_NE(Lobby()->CurrentPanel(), nullptr);
    Shot("push-3-lobby-pushes.png");
}

} // namespace
} // namespace Quendra
