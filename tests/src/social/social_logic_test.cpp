/*
 * Checks the rules behind the friend list, chat, word filter, duels and mailbox without a server.
 * Ordering and text rules are called directly with made-up records. Chat and duel controllers run
 * on an engine whose clock the tests step by hand, so limits of 10 and 180 seconds pass without
 * real waiting. Server pushes are handed to the controllers as JSON strings, and the results are
 * read from their events and state. The localization dictionary and the offline flag are static
 * state, so the tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "frame/localization/localization.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/services/bad_word_filter.h"
#include "platform/services/chat_text.h"
#include "social/chat_flow_controller.h"
#include "social/chat_flow_panel.h"
#include "social/duel_controller.h"
#include "social/friend_list_panel.h"
#include "social/mailbox_item.h"
#include "social/mailbox_panel.h"
#include "social/social_texts.h"
#include "records/web/duel_request_from_user.h"
#include "records/web/language_setting.h"
#include "records/web/korvel_relation_data.h"
#include "records/web/match_response.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::KorvelRelationType;
using QuendraService::PlayerOnlineState;

// Goes through FriendItemData::From, so the tests also cover how relation kind and online state
// turn into a FriendType.
UI::FriendItemData Row(const std::string& id, const std::string& name, PlayerOnlineState state,
                       KorvelRelationType kind = KorvelRelationType::Friend) {
    QuendraService::KorvelRelationData relation;
    relation.UserId = id;
    relation.UserName = name;
    relation.PlayerOnlineState = state;
    relation.KorvelRelationType = kind;
    return UI::FriendItemData::From(relation);
}

// Flattens the cells to ids so that a whole order can be compared at once. A cell without a value
// is the find cell and appears as "find".
std::vector<std::string> Ids(const std::vector<std::optional<UI::FriendItemData>>& cells) {
    std::vector<std::string> ids;
    for (const auto& cell : cells) ids.push_back(cell ? cell->PlayerId : "find");
    return ids;
}

// The id prefixes name the expected groups: a for available, b for busy, u for the unknown state
// and o for offline. Al, Al and Bob come first, then amy and cy, then Ann and zed.
TEST(FriendCells, FindCellFirstThenOnlineBusyOfflineEachByName) {
    const auto busyState = static_cast<PlayerOnlineState>(7); // an unknown state counts as busy
    const std::vector<UI::FriendItemData> friends = {
        Row("o-zed", "zed", PlayerOnlineState::Offline),
        Row("a-bob", "Bob", PlayerOnlineState::Available),
        Row("b-amy", "amy", PlayerOnlineState::Busy),
        Row("req", "Aaron", PlayerOnlineState::Available, KorvelRelationType::RequestFriend),
        Row("a-al1", "Al", PlayerOnlineState::Available),
        Row("u-cy", "cy", busyState),
        Row("a-al2", "Al", PlayerOnlineState::Available),
        Row("o-ann", "Ann", PlayerOnlineState::Offline),
    };
    EXPECT_EQ(friends[3].FriendType, FriendType::FriendRequest);
    EXPECT_EQ(friends[5].FriendType, FriendType::BusyFriend);
    // Requests never become rows; equal names keep the reply order; letter case does not split names.
    EXPECT_EQ(Ids(FriendListPanel::OrderedCells(friends)),
              (std::vector<std::string>{"find", "a-al1", "a-al2", "a-bob", "b-amy", "u-cy", "o-ann", "o-zed"}));
    // With no friends at all the find cell is still there.
    EXPECT_EQ(Ids(FriendListPanel::OrderedCells({})), std::vector<std::string>{"find"});
}

// A friend's name and the duel and chat titles are upper-cased whole: accented letters too.
TEST(SocialTexts, UpperCasingReachesAccentedLetters) {
    // The sharp s becomes two letters, so upper-casing can make a text longer, and a capital such
    // as Ł stays as it is.
    EXPECT_EQ(SocialTexts::Upper("Zoë Ümit, straße à Łódź"), "ZOË ÜMIT, STRASSE À ŁÓDŹ");
}

// The bytes c2 85 are one control character in UTF-8 and go as a pair, while ff can never occur in
// UTF-8 and goes alone. The two bytes of é are valid and stay. Markup loses just its angle
// brackets, not the words inside them.
TEST(ChatText, CleaningKeepsBlanksAndDropsControlsMarkupAndBadBytes) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"hello  ", "hello  "},   {"a\r\nb\tc", "abc"},         {"<color=red>hi</color>", "color=redhi/color"},
        {"x\x7f\xc2\x85y", "xy"}, {"bad\xff byte", "bad byte"}, {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChatText::Clean(c.in), c.out) << c.in;
    // A text that is too long is cut to the limit, not refused.
    EXPECT_EQ(ChatText::Clean(std::string(500, 'a')).size(), ChatText::MaxLength);
    // A typed text is trimmed after cleaning, so only blanks, breaks or brackets leave nothing.
    for (const char* empty : {"   ", "\n\r\n", "<<>>", " < > "})
        EXPECT_EQ(ChatFlowController::CleanTypedText(empty), "") << empty;
    // The line break in the middle is dropped without leaving a blank, so the two words join.
    EXPECT_EQ(ChatFlowController::CleanTypedText("  hi\nthere  "), "hithere");
}

// A trailing blank marks free text, which is shown cleaned with the blank kept. Digits without one
// are a quick chat index, looked up under ID_QuickChat plus the number, so "2" gives the text of
// ID_QuickChat2.
TEST(ChatText, WireTextTellsFreeTextFromQuickChatByTheLastCharacter) {
    Localization::SetDictionary({{"ID_QuickChat2", "Good luck!"}});
    EXPECT_EQ(ChatFlowController::ShownText("2"), "Good luck!");
    // Digits with a trailing blank are free text.
    EXPECT_EQ(ChatFlowController::ShownText("2  "), "2  ");
    EXPECT_EQ(ChatFlowController::ShownText("<b>hi</b> "), "bhi/b ");
    // Neither an index nor free text: nothing to show.
    EXPECT_EQ(ChatFlowController::ShownText("hello"), "");
    EXPECT_EQ(ChatFlowController::ShownText(""), "");
}

TEST(BadWordFilter, MasksWholeListedWordsInAnyCase) {
    BadWordFilter filter;
    // Comment lines, empty lines and the carriage return of a Windows line end are not words, so
    // two entries remain from this list.
    filter.LoadWords("# comment\ncrap\r\n\nShit\n");
    EXPECT_EQ(filter.WordCount(), 2u);
    // Each letter becomes one star, and the punctuation next to a masked word stays.
    EXPECT_EQ(filter.Filter("Crap, that SHIT!"), "****, that ****!");
    // A listed word inside a longer one does not count: "scrap" contains "crap" but passes.
    EXPECT_EQ(filter.Filter("scrap shitake"), "scrap shitake");
    BadWordFilter chat;
    chat.LoadWords("topa\ncrap\n");
    // "topa" passes unfiltered except in Italian; other texts are always filtered.
    EXPECT_EQ(ChatFlowPanel::LanguageCheck("topa crap", "English", chat), "topa crap");
    // In English the presence of "topa" let the whole text through, "crap" included. In Italian
    // both listed words are masked.
    EXPECT_EQ(ChatFlowPanel::LanguageCheck("topa crap", "Italian", chat), "**** ****");
    EXPECT_EQ(ChatFlowPanel::LanguageCheck("crap", "English", chat), "****");
    // A list for every language that ships; each adds to the others, and a missing one changes nothing.
    BadWordFilter shipped;
    size_t words = 0;
    // The loop relies on the language values running from 0 to Italian without gaps. A language
    // placed after Italian would not be checked here. The enum name is also the file name, so
    // renaming either one breaks the match.
    for (int language = 0; language <= static_cast<int>(QuendraService::LanguageSetting::Italian); ++language) {
        const std::string name(EnumName(static_cast<QuendraService::LanguageSetting>(language)));
        EXPECT_TRUE(shipped.AddFile(std::string(QUENDRA_SOURCE_DIR) + "/content/resources/BadWords/" + name + ".txt"))
            << name;
        // The count must grow with each file, so every list has to bring at least one word that
        // the earlier ones lack.
        EXPECT_GT(shipped.WordCount(), words) << name;
        words = shipped.WordCount();
    }
    EXPECT_FALSE(shipped.AddFile("/nonexistent/Klingon.txt"));
    EXPECT_EQ(shipped.WordCount(), words);
    // One filter holds the lists of all languages together, so words from several languages are
    // masked in one text while plain English words still pass.
    EXPECT_EQ(shipped.Filter("Crap! Merda, kurwa, I got it"), "****! *****, *****, I got it");
}

// Base for tests that depend on time. Engine time moves only when a test steps it.
struct SocialClockTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    void RunFor(double seconds, double frame = 0.25) {
        // The small tolerance keeps rounding in the sum from adding a frame. RunFor(1.0) makes
        // four steps of 0.25. A time that is no multiple of the frame is rounded up, so 0.3
        // seconds would make two steps.
        for (double t = 0; t < seconds - 1e-9; t += frame) engine.Step(frame);
    }
};

TEST_F(SocialClockTest, ChatBudgetIsFourMessagesInTenSecondsFromTheFirst) {
    auto* chat = GameObject::Create("WebConnection")->AddComponent<ChatFlowController>();
    chat->Initialize(nullptr);
    // Numbers go out as quick chat and strings as free text. Both draw on the same budget, so four
    // quick chats use up the free text too.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(chat->SubmitMessage("friend", i)) << i;
    EXPECT_FALSE(chat->SubmitMessage("friend", "one too many"));
    // 9.5 seconds is just inside the window and the next second ends at 10.5, just past it. The
    // refused messages must not prolong the wait.
    RunFor(9.5);
    EXPECT_FALSE(chat->SubmitMessage("friend", 0));
    RunFor(1.0);
    // The budget comes back whole when the window ends, not message by message.
    EXPECT_EQ(chat->RequestsLeft(), 4);
    EXPECT_EQ(chat->LeftSeconds(), 0);
    EXPECT_TRUE(chat->SubmitMessage("friend", "again"));
    // The next message opens a new window with its full 10 seconds.
    EXPECT_EQ(chat->LeftSeconds(), 10);
}

TEST_F(SocialClockTest, ReceivedLinesAreUnreadUntilReadAndBadPushesChangeNothing) {
    Localization::SetDictionary({{"ID_QuickChat0", "Hi"}});
    auto* chat = GameObject::Create("WebConnection")->AddComponent<ChatFlowController>();
    chat->Initialize(nullptr);
    int received = 0;
    const EventConnection chatMessageReceivedListener =
        chat->ChatMessageReceived.Add([&](const QuendraService::ReceivedChatMessageData&) { ++received; });
    // "0" is a quick chat index and is stored as its localized text, "Hi".
    chat->OnChatMessagesReceived(R"({"PlayerId":"f1","Message":"0"})");
    // The JSON escape decodes to a control character. Cleaning removes it and the angle brackets,
    // and the trailing blank that marks free text stays, which leaves "ix/i ".
    chat->OnChatMessagesReceived(R"({"PlayerId":"f1","Message":"<i>x</i>\u0007 "})");
    // One push is not JSON, one has no sender and one has no message. Each must be dropped before
    // it raises the event, marks a box unread or creates storage for "f2".
    for (const char* bad : {"not json", R"({"PlayerId":"","Message":"0"})", R"({"PlayerId":"f2","Message":""})"})
        chat->OnChatMessagesReceived(bad);
    EXPECT_EQ(received, 2);
    // Two messages from one friend make a single unread entry.
    EXPECT_EQ(chat->UnreadMessageBoxes, std::vector<std::string>{"f1"});
    // Reading the storage also clears the friend's unread mark, so the unread check has to come
    // before this call.
    const std::string text = chat->ReadStorage("f1");
    EXPECT_EQ(text, ChatFlowController::FriendLine("Hi") + ChatFlowController::FriendLine("ix/i "));
    EXPECT_TRUE(chat->UnreadMessageBoxes.empty());
    EXPECT_EQ(chat->ChatFlowStorage.count("f2"), 0u);
}

// Each duel event is written to one list in the order it is raised. Tests compare the whole list,
// so an extra, missing or misplaced event fails as well as a wrong one.
struct DuelTest : SocialClockTest {
    DuelController* duel = nullptr;
    std::vector<std::string> events;
    EventScope subscriptions;
    void SetUp() override {
        // The flag is static and outlives the fixture. It is reset here and in TearDown so that a
        // test that goes offline does not affect the next one.
        WebApiConnection::IsOfflineModeEnabled = false;
        duel = GameObject::Create("Lobby")->AddComponent<DuelController>();
        duel->Initialize(nullptr, nullptr);
        duel->SentDuelRequestExpired.Add(subscriptions, [this] { events.push_back("expired"); });
        duel->SentDuelRequestRejected.Add(subscriptions, [this] { events.push_back("rejected"); });
        duel->SentDuelRequestCanceled.Add(subscriptions, [this] { events.push_back("canceled"); });
        duel->SentDuelRequestAccepted.Add(subscriptions, [this](const QuendraService::MatchResponse& m) {
            events.push_back("accepted " + m.ServerIdentifier);
        });
        duel->DuelRequestReceived.Add(subscriptions, [this](const QuendraService::DuelRequestFromUser& r) {
            events.push_back("received " + r.DuelId);
        });
    }
    void TearDown() override { WebApiConnection::IsOfflineModeEnabled = false; }
    // The target must be set first, because the request call itself takes only the game type.
    void Send() {
        duel->SetLastDuelTargetId("friend");
        duel->SendDuelRequest(QuendraService::GameType::EightBall);
    }
    // Only the room is filled in. The accepted handler writes it to the event list, so a test can
    // tell which acceptance got through.
    static std::string Accepted(const std::string& room) {
        QuendraService::MatchResponse match;
        match.ServerIdentifier = room;
        return Json::Write(match);
    }
    // The id is pasted into the JSON without escaping, so it must not contain quotes or
    // backslashes. Game type 0 is raised to the player and 1 is declined.
    static std::string Request(const std::string& id, int gameType) {
        return R"({"FromUserId":"f","FromUserName":"F","GameType":)" + std::to_string(gameType) + R"(,"DuelId":")" +
               id + "\"}";
    }
};

TEST_F(DuelTest, AnUnansweredRequestExpiresOnceAfter180SecondsAndLaterAnswersAreIgnored) {
    Send();
    // The two runs stop at 179.5 and 180.5 seconds, on either side of the limit.
    RunFor(179.5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(duel->LastDuelTargetId(), "friend");
    RunFor(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"expired"});
    EXPECT_EQ(duel->LastDuelTargetId(), "");
    duel->OnSentDuelRequestRejected();
    duel->OnSentDuelRequestAccepted(Accepted("late"));
    // Longer than a full countdown, so a second expiry would show up in the list.
    RunFor(200);
    EXPECT_EQ(events, std::vector<std::string>{"expired"});
}

TEST_F(DuelTest, TheFirstOutcomeWins) {
    // A rejection ends it; no expiry follows.
    Send();
    RunFor(10);
    duel->OnSentDuelRequestRejected();
    duel->OnSentDuelRequestAccepted(Accepted("after"));
    RunFor(200);
    EXPECT_EQ(events, std::vector<std::string>{"rejected"});
    // An acceptance ends it although the countdown runs on; an unreadable acceptance changes nothing.
    events.clear();
    Send();
    // An acceptance that cannot be parsed must leave the request open, or the valid one that
    // follows would be ignored.
    duel->OnSentDuelRequestAccepted("garbage");
    EXPECT_FALSE(duel->IsResolved());
    duel->OnSentDuelRequestAccepted(Accepted("room-1"));
    duel->OnSentDuelRequestRejected();
    // This goes past the 180 seconds: the countdown may reach its end, but a request already
    // accepted must not report an expiry.
    RunFor(200);
    EXPECT_EQ(events, std::vector<std::string>{"accepted room-1"});
    EXPECT_EQ(duel->LastDuelTargetId(), "");
}

// The first request has used 100 seconds when it is cancelled. If its countdown carried over, the
// second would expire after 80 seconds, yet nothing has happened at 179.5 and the expiry comes
// before 180.5.
TEST_F(DuelTest, CancelledRequestNeverExpiresAndANewOneGetsItsFullTime) {
    Send();
    RunFor(100);
    duel->SendDuelCanceledRequest();
    EXPECT_EQ(duel->LastDuelTargetId(), "");
    Send();
    RunFor(179.5);
    EXPECT_EQ(events, std::vector<std::string>{"canceled"});
    RunFor(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"canceled", "expired"}));
}

TEST_F(DuelTest, OfflineIgnoresPushesButTheRequestStillExpires) {
    Send();
    // Offline mode starts after the request is out, so its countdown is already running. The
    // pushes are dropped, but the expiry depends on engine time alone.
    WebApiConnection::IsOfflineModeEnabled = true;
    duel->OnSentDuelRequestRejected();
    duel->OnSentDuelRequestAccepted(Accepted("x"));
    duel->OnDuelRequestReceived(Request("d1", 0));
    EXPECT_EQ(duel->LastReceivedDuelId(), "");
    RunFor(181);
    EXPECT_EQ(events, std::vector<std::string>{"expired"});
}

TEST_F(DuelTest, ReceivedRequestsKeepTheNewestIdAndOtherGamesAreDeclinedSilently) {
    duel->OnDuelRequestReceived(Request("d1", 0));
    // A second request replaces the id to answer, though both are announced.
    duel->OnDuelRequestReceived(Request("d2", 0));
    EXPECT_EQ(duel->LastReceivedDuelId(), "d2");
    EXPECT_EQ(events, (std::vector<std::string>{"received d1", "received d2"}));
    // Answering empties the pending outgoing target but leaves its countdown running.
    Send();
    duel->ReplyToReceivedDuelRequest(true);
    EXPECT_EQ(duel->LastReceivedDuelId(), "");
    EXPECT_EQ(duel->LastDuelTargetId(), "");
    // The outgoing request counts as unresolved even though its target is now empty, so an empty
    // target does not mean that the request has ended.
    EXPECT_FALSE(duel->IsResolved());
    // A snooker duel is declined at once: nothing is raised and no id is left to answer.
    events.clear();
    duel->OnDuelRequestReceived(Request("d3", 1));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(duel->LastReceivedDuelId(), "");
    duel->OnDuelRequestReceived("{broken");
    EXPECT_EQ(duel->LastReceivedDuelId(), "");
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

using QuendraService::MailBoxItemType;
using QuendraService::NotificationMailBoxItemType;
using QuendraService::UserMailBoxItemData;

// Leaving out the date makes an undated mail. The text tests use such mails as a base and fill in
// the fields they need.
UserMailBoxItemData Mail(const std::string& id, std::optional<DateTime> created) {
    UserMailBoxItemData item;
    item.Id = id;
    item.CreatedDate = created;
    return item;
}

TEST(Mailbox, NewestFirstUndatedLastEqualDatesInServerOrder) {
    // One shared time gives "old" and "old2" exactly equal dates, so only a stable sort keeps them
    // in server order. The undated mails keep their order in the same way.
    const DateTime t = DateTime::UtcNow();
    const auto ordered =
        MailboxPanel::Ordered({Mail("old", t), Mail("none1", std::nullopt), Mail("new", t + TimeSpan::FromSeconds(60)),
                               Mail("old2", t), Mail("none2", std::nullopt)});
    std::vector<std::string> ids;
    for (const auto& item : ordered) ids.push_back(item.Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"new", "old", "old2", "none1", "none2"}));
}

TEST(Mailbox, RowTextsAndExpiryByKind) {
    Localization::SetDictionary({{"ID_ClaimYourGift", "Gift"},
                                 {"ID_AmountChips", "{0} chips"},
                                 {"ID_AmountGold", "{0} gold"},
                                 {"ID_XSentYouFriendRequest", "{0} asks"},
                                 {"ID_RequestAccepted", "{0} accepted"},
                                 {"ID_Month", "mo"},
                                 {"ID_Day", "d"},
                                 {"ID_XGained", "won {0}"},
                                 {"ID_Cup", "the cup"},
                                 {"ID_Abr_HourMinuteSecond", "{0}:{1}:{2}"}});
    UserMailBoxItemData reward = Mail("r", std::nullopt);
    reward.ItemType = MailBoxItemType::Reward;
    reward.RewardData.emplace();
    reward.RewardData->ChipAmount = 500;
    reward.RewardData->GoldAmount = 7;
    // Chips and gold in one line: only the chips are named.
    EXPECT_EQ(MailboxPanel::RowText(reward), "Gift: 500 chips");
    UserMailBoxItemData request = Mail("f", std::nullopt);
    request.ItemType = MailBoxItemType::FriendRequest;
    request.DescriptionParameter = "Ann";
    EXPECT_EQ(MailboxPanel::RowText(request), "Ann asks");
    // The copy keeps "Ann" as its parameter, so only the kind of mail changes the text from "asks"
    // to "accepted".
    UserMailBoxItemData note = request;
    note.ItemType = MailBoxItemType::Notification;
    note.NotificationMailBoxItemType = NotificationMailBoxItemType::FriendRequestAccepted;
    EXPECT_EQ(MailboxPanel::RowText(note), "Ann accepted");
    note.NotificationMailBoxItemType = NotificationMailBoxItemType::TrophyGained;
    // A trophy's parameter is a key, not a text: "Cup" is looked up as ID_Cup, and the result,
    // "the cup", fills the placeholder of ID_XGained.
    note.DescriptionParameter = "Cup";
    EXPECT_EQ(MailboxPanel::RowText(note), "won the cup");
    note.NotificationMailBoxItemType = NotificationMailBoxItemType::TournamentInfo;
    // Tournament news is shown as it came, without a dictionary text around it.
    note.DescriptionParameter = "Finals on Sunday";
    EXPECT_EQ(MailboxPanel::RowText(note), "Finals on Sunday");

    // The same moment is used to set the expiry and to measure it, so the time the test takes
    // cannot shift a result across a day limit.
    const DateTime now = DateTime::UtcNow();
    // Part days are dropped: 30 days and a minute count as 30 days. From 31 days the amount is in
    // months, and 45 days still make one. With less than a day left, or once expired, there is no
    // amount.
    const struct {
        double seconds;
        std::optional<std::string> amount;
    } expiries[] = {{45 * 86400.0, "1 mo"},
                    {30 * 86400.0 + 60, "30 d"},
                    {31 * 86400.0 + 60, "1 mo"},
                    {5 * 3600.0, std::nullopt},
                    {-60, std::nullopt}};
    for (const auto& e : expiries) {
        reward.ExpireDate = now + TimeSpan::FromSeconds(e.seconds);
        EXPECT_EQ(MailboxPanel::ExpiryAmount(reward, now), e.amount) << e.seconds;
    }
    // 5 hours and 62 seconds carry over to 5 hours, 1 minute and 2 seconds. Each part is padded to
    // two digits before it goes into the ID_Abr_HourMinuteSecond text.
    EXPECT_EQ(MailboxItem::GetTimerString(TimeSpan::FromSeconds(5 * 3600 + 62)), "05:01:02");
    // Time already past is shown as zero, not as a negative time.
    EXPECT_EQ(MailboxItem::GetTimerString(TimeSpan::FromSeconds(-3)), "00:00:00");
}

} // namespace
} // namespace Quendra
