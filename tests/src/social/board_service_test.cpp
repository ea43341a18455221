// The leaderboards, player details, news and rewarded videos against the local service: results
// recorded there become the rankings each page shows.
#include <gtest/gtest.h>

#include "frame/localization/localization.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "platform/core/service_locator.h"
#include "platform/json/json.h"
#include "platform/services/advert_network.h"
#include "platform/ui/canvas.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "services/quendra_iron_source.h"
#include "services/video_ad_manager.h"
#include "social/detailed_player_info.h"
#include "social/friends_leaderboard_panel.h"
#include "social/leaderboard_rules.h"
#include "social/mailbox_panel.h"
#include "social/profile_tag_panel.h"
#include "social/server_leaderboard_panel.h"
#include "tests/src/social/quiet_lobby.h"
#include "tests/src/web/login/web_client_fixture.h"
#include "records/web/game_data.h"
#include "records/web/korvel_relation_request.h"
#include "records/web/login_data.h"
#include "records/web/match_result_request.h"
#include "records/web/tournament_entry_request.h"
#include "records/web/user_data.h"
#include "records/web/video_ad_response.h"
#include "records/web/video_ad_request.h"
#include "records/web/web_routes.h"

namespace Quendra {
namespace {

using QuendraService::ResponseCode;
using QuendraService::VideoAdType;
namespace Routes = QuendraService::WebRoutes;

using BoardLobby = QuietLobby;

// Runs several logged-in connections against one service, so results posted by one player appear
// in what the others fetch. The helpers turn asynchronous requests into plain calls by stepping
// until the reply is there, and Tab builds a ranking page in code instead of loading a scene.
struct BoardServiceTest : WebClientFixture {
    UI::RectTransform* root = nullptr;

    void SetUp() override {
        // The base goes first: the tests take their first connection, web, from that fixture.
        WebClientFixture::SetUp();
        // Fixed texts keep the expected strings independent of the real language files; the
        // countdown pattern is what lets a test look for "d " in the result.
        Localization::SetDictionary({{"ID_Week", "Week"},
                                     {"ID_NextUpdateXXX", "{0}d {1}h {2}m"},
                                     {"ID_StatsMatchesPlayed", "Played"},
                                     {"ID_StatsMatchesWon", "Won"}});
        UI::Canvas* canvas = UI::DefaultControls::CreateCanvas("TestCanvas");
        root = canvas->GetGameObject()->GetComponent<UI::RectTransform>();
    }
    // The account name is a static that the simulated login reads, so it is set right before the
    // login starts. Waiting for the login to finish before returning keeps the next LogIn from
    // changing the name under a login still running.
    WebApiConnection* LogIn(WebApiConnection* connection, const std::string& account) {
        WebApiConnection::SimulatedUserId = account;
        connection->InitLoginProvider(QuendraService::LoginProvider::Simulated);
        EXPECT_TRUE(StepUntil([&] { return LoggedIn(*connection); })) << account;
        return connection;
    }
    // Valid only after LogIn, because the id comes from the profile the login brought.
    static std::string Id(WebApiConnection* player) { return player->PlayerData->UserData->UserId; }
    // Sends the request and steps until the callback has delivered. Without a reply the
    // expectation fails and a default result is returned, so the caller can still read a Status.
    ResponseResult Post(WebApiConnection* player, std::string_view route, const std::string& body) {
        std::optional<ResponseResult> reply;
        player->PostData(std::string(route), body, [&](const ResponseResult& r) { reply = r; });
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); })) << route;
        return reply.value_or(ResponseResult{});
    }
    // The player is entered as player 1, so a loss is recorded as a win for player 2. The request
    // id identifies the match: a second post with the same id succeeds but is not counted again,
    // so each new match in a test needs an id of its own.
    void Result(WebApiConnection* player, const std::string& requestId, bool won,
                QuendraService::MatchType matchType = QuendraService::MatchType::VersusAI,
                QuendraService::Bet bet = QuendraService::Bet::Casual) {
        QuendraService::MatchResultRequest request;
        request.RequestId = requestId;
        request.P1PlayerId = Id(player);
        request.Result = won ? QuendraService::GameResultType::Player1Win : QuendraService::GameResultType::Player2Win;
        request.MatchType = matchType;
        request.Bet = bet;
        EXPECT_EQ(Post(player, Routes::Result, Json::Write(request)).Status, ResponseCode::Success);
    }
    // Friendship takes two posts in this order: a asks, then b accepts. The same request object
    // serves both, with the other player's id and the new status filled in between.
    void Befriend(WebApiConnection* a, WebApiConnection* b) {
        QuendraService::KorvelRelationRequest request;
        request.RelationUserId = Id(b);
        request.RelationStatus = QuendraService::KorvelRelationType::RequestFriend;
        request.RequestType = QuendraService::RelationRequestType::AddOrAccept;
        Post(a, Routes::UpdateRelation, Json::Write(request));
        request.RelationUserId = Id(a);
        request.RelationStatus = QuendraService::KorvelRelationType::Friend;
        Post(b, Routes::UpdateRelation, Json::Write(request));
    }
    // A ranking tab as the page holds it: the kind panel, its list over a scroll view, its pinned line.
    template <class P>
    P* Tab(BoardLobby& lobby) {
        UI::RectTransform* tab = UI::DefaultControls::CreateElement("Tab", root, {1400, 600});
        auto* panel = tab->GetGameObject()->AddComponent<P>();
        auto* list = tab->GetGameObject()->AddComponent<LeaderboardScrollItemAdapter>();
        // The list takes its kind from the panel type P, so page and list cannot disagree about
        // which ranking they show.
        list->Kind = panel->Kind();
        list->AdapterParams.scrollRect =
            Ref<UI::ScrollRect>(UI::DefaultControls::CreateScrollView("List", tab, {1400, 500}));
        // Stands in for a row prefab: three texts and a highlight image, which the tests later
        // read through the row holders.
        list->AdapterParams.MakeRow = [](UI::RectTransform* content) {
            UI::Image* row = UI::DefaultControls::CreateImage("Row", content, {1400, 80});
            for (const char* name : {"Text_Rank", "Text_Name", "Text_Elo"})
                UI::DefaultControls::CreateText(name, row->GetRectTransform(), "");
            UI::DefaultControls::CreateImage("Image_Highlight", row->GetRectTransform());
            return row->GetRectTransform();
        };
        list->AdapterParams.RowHeight = 80;
        panel->Adapter = Ref<LeaderboardScrollItemAdapter>(list);
        GameObject* own = UI::DefaultControls::CreateElement("UserStatsContainer", tab)->GetGameObject();
        // Starts hidden, so a test that finds it active knows the page itself switched it on.
        own->SetActive(false);
        panel->UserStatsContainer = Ref<GameObject>(own);
        panel->OrderText = Ref<UI::Text>(UI::DefaultControls::CreateText("OrderText", tab, ""));
        panel->RankText = Ref<UI::Text>(UI::DefaultControls::CreateText("RankText", tab, ""));
        UI::RectTransform* header = UI::DefaultControls::CreateElement("Header", tab);
        panel->SeasonText = Ref<UI::Text>(UI::DefaultControls::CreateText("SeasonText", header, ""));
        panel->CountdownText = Ref<UI::Text>(UI::DefaultControls::CreateText("CountdownText", tab, ""));
        list->AdapterParams.UserStatsContainer = [own] { return own; };
        // The list reports whether the pinned line should show, but the switching goes through the
        // panel, which holds the container.
        list->AdapterParams.ActivateUserStatsContainer = [panel](bool active) {
            panel->ActivateUserStatsContainer(active);
        };
        // Comes last, after the references and callbacks above are filled in for the panel to work
        // with.
        panel->Initialize(&lobby, PanelType::Leaderboards);
        return panel;
    }
};

// Three accounts with two wins, one win and one loss give three distinct places. The page is
// opened as the middle player, so the own row is neither first nor last and a highlight on the
// wrong row would be noticed.
TEST_F(BoardServiceTest, RankingsListTheRecordedResultsWithTheOwnLinePinnedAndHighlighted) {
    WebApiConnection* a = LogIn(web, "board-a");
    WebApiConnection* b = LogIn(MakeWebConnection(), "board-b");
    WebApiConnection* c = LogIn(MakeWebConnection(), "board-c");
    Result(a, "a-1", true);
    Result(a, "a-2", true);
    Result(a, "a-1", true); // the same result again counts once
    Result(b, "b-1", true);
    Result(c, "c-1", false);
    BoardLobby lobby;
    lobby.Web = b;
    auto* global = Tab<GlobalLeaderboardPanel>(lobby);
    global->OnShown();
    ASSERT_TRUE(StepUntil([&] { return global->LeaderboardData() != nullptr; }));
    const auto& rows = global->LeaderboardData()->RankingPlayers;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].UserId, Id(a));
    EXPECT_EQ(rows[1].UserId, Id(b));
    EXPECT_EQ(rows[2].UserId, Id(c));
    // The values fit a start of 1000 and 16 points a match: 1000 + 2 x 16 = 1032 for a, 1016 for b
    // and 1000 - 16 = 984 for c. Had the repeated a-1 counted, a would stand at 1048.
    EXPECT_EQ(rows[0].Elo, 1032);
    EXPECT_EQ(rows[2].Elo, 984);
    // Nobody was ranked when the week began, so no line moved.
    for (const auto& row : rows) EXPECT_EQ(row.Trend, QuendraService::RankingPlayerTrendType::Stable);
    ASSERT_TRUE(global->LeaderboardData()->User);
    EXPECT_EQ(global->LeaderboardData()->User->Rank, 2);
    EXPECT_TRUE(global->UserStatsContainer->ActiveSelf());
    EXPECT_EQ(global->OrderText->GetText(), "2");
    EXPECT_EQ(global->RankText->GetText(), "1016");
    EXPECT_EQ(global->SeasonText->GetText(),
              "Week " + std::to_string(LeaderboardRules::WeekOfYear(DateTime::UtcNow())));
    // The remaining time depends on when the test runs, so only the shape of the text is checked,
    // not its numbers.
    EXPECT_NE(global->CountdownText->GetText().find("d "), std::string::npos);
    // The list is ready later than the data, since its rows are built in the frames that follow,
    // and so it needs a wait of its own.
    ASSERT_TRUE(StepUntil([&] { return global->Adapter->IsAdapterInited; }));
    // The rows: ranks counted from the top, the own row alone highlighted in yellow.
    LeaderboardScrollRectAdapter* list = global->Adapter->ListObject();
    ASSERT_EQ(list->VisibleItemsCount(), 3);
    for (const LeaderboardRowHolder* row : list->VisibleItems()) {
        const bool own = row->HolderId == Id(b);
        // ItemIndex counts from 0 and the shown rank from 1.
        EXPECT_EQ(row->RankText->GetText(), std::to_string(row->ItemIndex + 1));
        EXPECT_EQ(row->HighlightImage->GetGameObject()->ActiveSelf(), own);
        EXPECT_EQ(row->NameText->GetColor(), own ? LeaderboardRules::OwnColor : Color::White());
    }
    // Showing the tab again sends nothing new and keeps the list.
    global->OnShown();
    // The same list object as before shows that the page did not rebuild it.
    EXPECT_EQ(global->Adapter->ListObject(), list);

    // Friends: A and B rank among themselves by Elo; C, without friends, sees the notice.
    Befriend(a, b);
    BoardLobby lobbyC;
    lobbyC.Web = c;
    const auto friendsOf = [&](BoardLobby& host) {
        auto* panel = GameObject::Create("Friends")->AddComponent<FriendsLeaderboardPanel>();
        panel->NoFriendsInfo = Ref<GameObject>(GameObject::Create("NoFriendsInfo"));
        // Hidden at the start, so the notice seen for c must have been switched on by the panel,
        // and its absence for b means it was left alone.
        panel->NoFriendsInfo->SetActive(false);
        panel->Initialize(&host, PanelType::Leaderboards);
        panel->OnShown();
        return panel;
    };
    FriendsLeaderboardPanel* friendsOfB = friendsOf(lobby);
    FriendsLeaderboardPanel* friendsOfC = friendsOf(lobbyC);
    // Both panels have sent their requests by now, so one wait covers the two replies.
    ASSERT_TRUE(StepUntil([&] { return friendsOfB->FriendsRankingData() && friendsOfC->FriendsRankingData(); }));
    const auto& friends = friendsOfB->FriendsRankingData()->RankingPlayers;
    // A player's friends ranking includes the player: b has one friend but sees two lines, a with
    // 1032 ahead of b with 1016.
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].UserId, Id(a));
    EXPECT_EQ(friends[1].UserId, Id(b));
    EXPECT_FALSE(friendsOfB->NoFriendsInfo->ActiveSelf());
    EXPECT_TRUE(friendsOfC->NoFriendsInfo->ActiveSelf());
}

TEST_F(BoardServiceTest, TheDetailsCardShowsAnotherPlayersEloAndStatisticsAndRatingEndsTheProposal) {
    WebApiConnection* a = LogIn(web, "card-a");
    WebApiConnection* b = LogIn(MakeWebConnection(), "card-b");
    // Each result needs its own id to count. Three wins and the loss below come to 1000 + 3 x 16 -
    // 16 = 1032, the Elo expected on the card.
    for (const char* id : {"w-1", "w-2", "w-3"}) Result(b, id, true);
    Result(b, "l-1", false);
    BoardLobby lobby;
    lobby.Web = a;
    auto* card = GameObject::Create("RightPlayer")->AddComponent<DetailedPlayerInfo>();
    card->EloText = Ref<UI::Text>(UI::DefaultControls::CreateText("Elo", root, ""));
    auto* tag = GameObject::Create("Tag")->AddComponent<ProfileTagPanel>();
    tag->NameText = Ref<UI::Text>(UI::DefaultControls::CreateText("Name", root, ""));
    card->ProfileTagPanel = Ref<ProfileTagPanel>(tag);
    // Three statistic rows for four pairs: the first three show.
    for (int i = 0; i < 3; ++i)
        card->Statistics.push_back({Ref<UI::Text>(UI::DefaultControls::CreateText("D", root, "old")),
                                    Ref<UI::Text>(UI::DefaultControls::CreateText("A", root, "old"))});
    card->InitData(&lobby, Id(b));
    // The texts begin as "old", so a change shows that the statistics have been written and not
    // merely that the player data has arrived.
    ASSERT_TRUE(StepUntil([&] { return card->PlayerData() && card->Statistics[0].Amount->GetText() != "old"; }));
    EXPECT_EQ(card->EloText->GetText(), "1032");
    EXPECT_EQ(tag->TagName(), b->PlayerData->UserData->DisplayName);
    EXPECT_EQ(card->Statistics[0].Description->GetText(), "Played");
    // Four matches played, of which three were won: the lost one counts here but not in the next
    // row.
    EXPECT_EQ(card->Statistics[0].Amount->GetText(), "4");
    EXPECT_EQ(card->Statistics[1].Amount->GetText(), "3");
    EXPECT_EQ(card->ItemStatsValue.size(), 5u);

    // Three wins put the rate-us question; telling the service the game was rated ends it.
    const auto proposal = [&] {
        // Reads the profile from the service again instead of trusting the copy the client got at
        // login, which would not show the change. An unreadable reply counts as no proposal.
        auto read = Json::Read<QuendraService::UserData>(Post(b, Routes::GetUserData, "\"getuserdata\"").Data);
        return read.Ok() && read.Value().IsRateUsProposalActive;
    };
    // Checked before the rating is sent, so the later false is known to be an effect of that post.
    EXPECT_TRUE(proposal());
    EXPECT_EQ(Post(b, Routes::UserIsRated, "\"\"").Status, ResponseCode::Success);
    EXPECT_FALSE(proposal());
    // Details of nobody change nothing.
    EXPECT_EQ(Post(a, Routes::GetPlayerDetails, R"({"UserId":"nobody","IncludeEquippedItems":true})").Status,
              ResponseCode::RecordNotFound);
}

TEST_F(BoardServiceTest, NewsAreFetchedAgainWhenTheInterfaceLanguageChanges) {
    WebApiConnection* a = LogIn(web, "news-a");
    // The login already brings news in the profile, so there is a title to compare with before a
    // language is chosen.
    const auto& profileNews = a->PlayerData->UserData->NewsData;
    ASSERT_TRUE(profileNews && !profileNews->empty());
    EXPECT_EQ(profileNews->front().Title, "Weekend chip bonus");
    // Each language gets a file with a single entry, enough for it to be selectable by name.
    const auto file = [](const char* name) {
        const std::string text = "ID_Mailbox = x\n";
        return Localization::LanguageFile{name, std::vector<uint8_t>(text.begin(), text.end())};
    };
    Localization::SetLanguages({file("English"), file("Turkish"), file("German")});
    BoardLobby lobby;
    lobby.Web = a;
    auto* mailbox = GameObject::Create("MailboxPanel")->AddComponent<MailboxPanel>();
    mailbox->Initialize(&lobby, PanelType::MailboxPanel);
    // NewsLanguage is static and remembers the language of the last fetch. Clearing it keeps a
    // value left by another test from making the first InitNews look up to date.
    MailboxPanel::NewsLanguage.reset();
    for (const auto& [language, title] :
         {std::pair{"Turkish", "Hafta sonu çip bonusu"}, std::pair{"German", "Chip-Bonus am Wochenende"}}) {
        Localization::SetCurrentLanguage(language);
        mailbox->InitNews();
        // The language is recorded when the news of that language have arrived, so this waits for
        // the reply and not just for the call.
        ASSERT_TRUE(StepUntil([&, lang = std::string(language)] { return MailboxPanel::NewsLanguage == lang; }))
            << language;
        // Read through the profile again, so that the title comes from the list the fetch has just
        // stored.
        EXPECT_EQ(a->PlayerData->UserData->NewsData->front().Title, title);
    }
    // Language and remembered news language are shared by the whole process, so both are put back
    // for the tests that follow.
    Localization::SetCurrentLanguage("English");
    MailboxPanel::NewsLanguage.reset();
}

TEST_F(BoardServiceTest, AWatchedVideoIsPaidByTheServiceWithinItsDailyLimitAndCoolsTheLobbyVideoDown) {
    // The network is a local that the service locator only points to, so it has to be withdrawn
    // before the test ends.
    AdvertNetwork network;
    ServiceLocator::Provide(&network);
    auto* videos = web->GetGameObject()->AddComponent<VideoAdManager>();
    // The manager is initialised before the login, because the login is what starts the network
    // with the player's id, as the next checks show.
    videos->Initialize(web);
    LogIn(web, "video-a");
    ASSERT_TRUE(network.IsInitialized());
    EXPECT_EQ(network.UserId(), Id(web));
    ASSERT_TRUE(videos->IsVideoAdReady(VideoAdType::ChipPaymentPanel));
    // Taken before the video, so that the payment can be checked as a difference whatever the
    // starting balance is.
    const std::int64_t chips = web->PlayerData->UserData->Chips;
    std::optional<VideoAdType> paid;
    // Keeping the connection in a named variable holds the listener for the rest of the test; paid
    // stays empty until the service has answered.
    const EventConnection getVideoAdRewardResponseArrivedListener =
        videos->GetVideoAdRewardResponseArrived.Add([&](VideoAdType type) { paid = type; });
    videos->ShowVideoAd(VideoAdType::ChipPaymentPanel);
    ASSERT_TRUE(StepUntil([&] { return paid.has_value(); }));
    EXPECT_EQ(*paid, VideoAdType::ChipPaymentPanel);
    EXPECT_EQ(web->PlayerData->UserData->Chips, chips + 300);
    for (const auto& counter : *web->PlayerData->GameData->UserVideoAdsData) {
        if (counter.AdType == VideoAdType::Lobby) {
            // Watching a video on the chip panel also sets the lobby video's waiting time. The
            // bound is a minute under half an hour, to leave room for the time the test itself
            // takes.
            EXPECT_GT(counter.CoolsDownAt, DateTime::UtcNow() + TimeSpan::FromSeconds(29 * 60));
        }
        if (counter.AdType == VideoAdType::ChipPaymentPanel) {
            // One of the five daily videos has been used, which leaves four.
            EXPECT_EQ(counter.CountRemaining, 4);
        }
    }
    // The service counts too: four more are paid today, the next is refused; screens that claim in their
    // own way are never paid here.
    QuendraService::VideoAdRequest claim;
    claim.Type = VideoAdType::ChipPaymentPanel;
    // These claims go straight to the service without a video, so the client's own counter cannot
    // be what stops them. With the one watched above they make 1 + 4 = 5, and the next is the
    // sixth.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Post(web, Routes::ClaimVideoAdReward, Json::Write(claim)).Status, ResponseCode::Success);
    EXPECT_EQ(Post(web, Routes::ClaimVideoAdReward, Json::Write(claim)).Status, ResponseCode::DailyLimitExceeded);
    claim.Type = VideoAdType::LuckySpin;
    EXPECT_EQ(Post(web, Routes::ClaimVideoAdReward, Json::Write(claim)).Status, ResponseCode::InvalidVideoType);
    ServiceLocator::Withdraw(&network);
    // The event is static, so handlers registered during this test would otherwise still be called
    // in later ones.
    QuendraIronSource::RewardedVideoAdRewarded.Clear();
}

TEST_F(BoardServiceTest, AMatchVideoPaysItsMatchOnceDoublingAWinOrGivingBackALostTiersFee) {
    AdvertNetwork network;
    ServiceLocator::Provide(&network);
    auto* videos = web->GetGameObject()->AddComponent<VideoAdManager>();
    videos->Initialize(web);
    LogIn(web, "match-video-a");
    // The wallet as the service keeps it.
    const auto serviceChips = [&] {
        const auto user = Json::Read<QuendraService::UserData>(Post(web, Routes::GetUserData, "").Data);
        // -1 cannot be mistaken for a real balance, so a failed read shows up in the comparisons.
        return user.Ok() ? user.Value().Chips : -1;
    };
    // Asks the service directly, past the client's checks on whether a video is ready, so the
    // refusals below are the service's own.
    const auto claim = [&](VideoAdType type) {
        QuendraService::VideoAdRequest request;
        request.Type = type;
        return Post(web, Routes::ClaimVideoAdReward, Json::Write(request));
    };
    // Nothing was played yet: nothing to double.
    EXPECT_EQ(claim(VideoAdType::MultiplyMatchRewards).Status, ResponseCode::NotAllowed);

    // A won match paid 100 chips; the watched video (value 2) pays them once more, and only once.
    Result(web, "video-win", true);
    // Read after the result is recorded, because the win has already paid its chips and only the
    // video's share is to be measured.
    const std::int64_t afterWin = serviceChips();
    ASSERT_TRUE(videos->IsVideoAdReady(VideoAdType::MultiplyMatchRewards));
    std::optional<VideoAdType> paid;
    const EventConnection getVideoAdRewardResponseArrivedListener =
        videos->GetVideoAdRewardResponseArrived.Add([&](VideoAdType t) { paid = t; });
    videos->ShowVideoAd(VideoAdType::MultiplyMatchRewards);
    ASSERT_TRUE(StepUntil([&] { return paid.has_value(); }));
    // The value 2 is the total multiple, not the extra: 100 were paid with the win and 100 more
    // come now, which makes 200 for the match.
    EXPECT_EQ(web->PlayerData->UserData->Chips, afterWin + 100);
    EXPECT_EQ(claim(VideoAdType::MultiplyMatchRewards).Status, ResponseCode::NotAllowed);
    EXPECT_EQ(claim(VideoAdType::RecoverTournamentEntry).Status, ResponseCode::NotAllowed) << "a win recovers nothing";
    // The balance on the service confirms that neither refused claim changed it and that it agrees
    // with what the client shows.
    EXPECT_EQ(serviceChips(), afterWin + 100);

    // A friend duel offers no video.
    Result(web, "video-duel", true, QuendraService::MatchType::Friendly);
    // The duel was won, so it is the match type that rules out the video and not the result.
    EXPECT_EQ(claim(VideoAdType::MultiplyMatchRewards).Status, ResponseCode::NotAllowed);

    // A lost tournament round gives back the tier's entry fee (100 chips, value 1), once.
    const std::int64_t beforeEntry = serviceChips();
    QuendraService::TournamentEntryRequest entry;
    entry.GameType = QuendraService::GameType::EightBall;
    entry.TierIndex = 0;
    // The entry must succeed before the round is reported, as it is what charges the fee to be
    // given back later.
    ASSERT_EQ(Post(web, Routes::TournamentEntry, Json::Write(entry)).Status, ResponseCode::Success);
    EXPECT_EQ(serviceChips(), beforeEntry - 100);
    Result(web, "video-round", false, QuendraService::MatchType::Tournament, QuendraService::Bet::Ranked);
    // (The result's experience may reach a level whose season rank pays chips of its own.)
    const std::int64_t afterLoss = serviceChips();
    EXPECT_EQ(claim(VideoAdType::MultiplyMatchRewards).Status, ResponseCode::NotAllowed) << "a loss doubles nothing";
    const ResponseResult recovered = claim(VideoAdType::RecoverTournamentEntry);
    ASSERT_EQ(recovered.Status, ResponseCode::Success);
    const auto reply = Json::Read<QuendraService::VideoAdResponse>(recovered.Data);
    ASSERT_TRUE(reply.Ok());
    // FinalChips is the balance after the payment, not the amount paid: the 100 chips of the fee
    // on top of afterLoss.
    EXPECT_EQ(reply.Value().FinalChips, afterLoss + 100);
    EXPECT_EQ(claim(VideoAdType::RecoverTournamentEntry).Status, ResponseCode::NotAllowed);
    // Still just one fee above the baseline, so the refused second claim paid nothing.
    EXPECT_EQ(serviceChips(), afterLoss + 100);
    // The network goes out of scope at the end of this test, so the locator must let go of it
    // here.
    ServiceLocator::Withdraw(&network);
    QuendraIronSource::RewardedVideoAdRewarded.Clear();
}

} // namespace
} // namespace Quendra
