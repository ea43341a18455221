/*
 * Checks how equipped items become player stats, how XP decides the rookie flag, and how the
 * player manager hands the turn around. The item and profile builders make in-memory user data,
 * which goes into V2KorvelPlayer; finished players then go into V2PlayerManager. The stats also
 * depend on the process-wide offline switch, so the test that changes it sets it before building
 * each player and turns it off at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include "match/v2_item_stat_data.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraNetwork::ClientType;
using QuendraService::ItemClassType;
using QuendraService::ShopItemType;
using Controller = V2KorvelPlayer::PlayerControllerType;

// Takes raw values, before any conversion to stats. The defaults describe one equipped item; a
// Charged item with amount 0 is the depleted case.
QuendraService::UserItemData Item(ItemClassType cls, int power, int spin, int helper, int time, ShopItemType shop,
                                  int amount = 1, bool equipped = true) {
    QuendraService::ItemTypeData type;
    type.ShopItemType = shop;
    QuendraService::ItemData item(Guid::NewGuid(), cls, "i", "i", power, spin, helper, time, 0, "i", type,
                                  QuendraService::ItemRarityType::Undefined);
    return QuendraService::UserItemData(item, std::nullopt, amount, equipped, std::nullopt);
}

std::shared_ptr<QuendraService::UserData> Profile(std::string id, int xp,
                                                  std::vector<QuendraService::UserItemData> items = {}) {
    auto p = std::make_shared<QuendraService::UserData>();
    p->UserId = std::move(id);
    p->XP = xp;
    p->UserItems = std::move(items);
    return p;
}

TEST(ItemStats, RawValuesToStatsAndExtraTime) {
    struct Case {
        int raw;
        int stat;
    };
    // Tenths are rounded down, so 73 gives 7 and 9 gives 0, and a negative raw value gives 0
    // instead of a negative stat.
    for (Case c : {Case{50, 5}, {40, 4}, {20, 2}, {105, 10}, {-3, 0}, {9, 0}, {73, 7}})
        EXPECT_EQ(V2ItemStatData::GetStatCount(c.raw), c.stat) << c.raw;
    // Extra time is held between 0 and 10: 12 becomes 10, -1 becomes 0, and 3 passes through.
    EXPECT_EQ(V2ItemStatData::GetExtraTime(12), 10);
    EXPECT_EQ(V2ItemStatData::GetExtraTime(-1), 0);
    EXPECT_EQ(V2ItemStatData::GetExtraTime(3), 3);
}

TEST(ItemStats, EquippedItemsByControllerType) {
    struct Case {
        const char* name;
        std::vector<QuendraService::UserItemData> items;
        Controller controller;
        bool offline;
        int power, spin, helper, time;
    };
    // In the first row the cue and glove add up to 73, 9, 100 and 35, giving 7, 0, 10 and 3; the
    // unequipped chalk and the booster add nothing. A depleted cue still counts as raw 20 for
    // power, spin and helper but gives no time. In the last two rows the watch supplies only the
    // time, 40 giving 4, while the other stats come from fixed values that differ in the helper: 4
    // for the computer, 5 for the offline player.
    const std::vector<Case> cases = {
        {"summed online",
         {Item(ItemClassType::CueStick, 50, 5, 60, 20, ShopItemType::Permanent),
          Item(ItemClassType::Glove, 23, 4, 40, 15, ShopItemType::Permanent),
          Item(ItemClassType::Chalk, 99, 99, 99, 99, ShopItemType::Permanent, 1, false),
          Item(ItemClassType::Booster, 99, 99, 99, 99, ShopItemType::Permanent)},
         Controller::Player,
         false,
         7,
         0,
         10,
         3},
        {"depleted cue counts 20",
         {Item(ItemClassType::CueStick, 90, 90, 90, 90, ShopItemType::Charged, 0)},
         Controller::Player,
         false,
         2,
         2,
         2,
         0},
        {"depleted glove adds nothing",
         {Item(ItemClassType::Glove, 90, 90, 90, 90, ShopItemType::Charged, 0)},
         Controller::AIFromDatabase,
         false,
         0,
         0,
         0,
         0},
        {"computer opponent",
         {Item(ItemClassType::Watch, 0, 0, 0, 40, ShopItemType::Permanent)},
         Controller::AI,
         false,
         5,
         5,
         4,
         4},
        {"offline player",
         {Item(ItemClassType::Watch, 0, 0, 0, 40, ShopItemType::Permanent)},
         Controller::Player,
         true,
         5,
         5,
         5,
         4},
    };
    for (const Case& c : cases) {
        // Must come before the player is built, because the stats are read straight after
        // construction.
        WebApiConnection::IsOfflineModeEnabled = c.offline;
        V2KorvelPlayer player(Profile("u", 5000, c.items), ClientType::Player1, false, c.controller);
        const V2ItemStatData& s = player.PlayerItemStatData;
        // Comparing arrays puts all four stats of a row into one failure message, in the row's own
        // column order.
        EXPECT_EQ((std::array<int, 4>{s.Power, s.Spin, s.Helper, s.Time}),
                  (std::array<int, 4>{c.power, c.spin, c.helper, c.time}))
            << c.name;
    }
    WebApiConnection::IsOfflineModeEnabled = false;
}

TEST(Players, RookieByLevel) {
    const int level4Xp = QuendraService::UserData::LevelLimits[3];
    // The limit itself already ends rookie status: one XP below it is a rookie, exactly on it is
    // not.
    EXPECT_TRUE(V2KorvelPlayer(Profile("a", level4Xp - 1), ClientType::Player1, false, Controller::Player).IsRookie);
    EXPECT_FALSE(V2KorvelPlayer(Profile("a", level4Xp), ClientType::Player1, false, Controller::Player).IsRookie);
}

TEST(Players, TurnsByClientTypeAndHotseat) {
    auto p1 = std::make_shared<V2KorvelPlayer>(Profile("one", 0), ClientType::Player1, false, Controller::Player);
    auto p2 = std::make_shared<V2KorvelPlayer>(Profile("two", 0), ClientType::Player2, false, Controller::Player);
    // The last argument turns hotseat on. Both players then share this client, so a passed turn is
    // no longer "mine" but the hotseat's.
    V2PlayerManager hot(p1, p2, ClientType::Player1, 0, true, true);
    int raised = 0;
    const EventConnection turnChangedListener = hot.OnTurnChanged.Add([&](bool, bool hotseat) {
        ++raised;
        EXPECT_TRUE(hotseat);
    });
    EXPECT_TRUE(hot.IsItMyTurn());
    EXPECT_FALSE(hot.IsItHotseatsTurn());
    hot.PassTurn();
    EXPECT_FALSE(hot.IsItMyTurn());
    EXPECT_TRUE(hot.IsItHotseatsTurn());
    EXPECT_EQ(raised, 1);
    // An unknown id changes nothing: the turn stays with p2, where PassTurn left it.
    hot.SetTurn("nobody");
    EXPECT_EQ(hot.CurrentPlayer(), p2);
    hot.SetTurn("one");
    EXPECT_EQ(hot.CurrentPlayer(), p1);

    // The same two players seen from the second seat. Player 1 has the turn, so it is not this
    // client's, and without hotseat it is not the hotseat's either.
    V2PlayerManager seat2(p1, p2, ClientType::Player2, 0, true, false);
    EXPECT_EQ(seat2.ThisPlayer(), p2);
    EXPECT_FALSE(seat2.IsItMyTurn());
    EXPECT_FALSE(seat2.IsItHotseatsTurn());
    EXPECT_EQ(seat2.GetPlayerWithType(ClientType::Player2), p2);
    EXPECT_EQ(seat2.GetPlayerWithType(ClientType::Undefined), nullptr);
    EXPECT_EQ(seat2.GameResult(), QuendraService::GameResultType::Undefined);
    // The manager shares the player objects, so a result set on p2 after construction shows in the
    // next GameResult call.
    p2->PlayerGameResult = QuendraNetwork::PlayerGameResultType::Win;
    EXPECT_EQ(seat2.GameResult(), QuendraService::GameResultType::Player2Win);

    V2PlayerManager single(p1, nullptr, ClientType::Player1, 0, false, false);
    // With no second player there is nobody to pass to, and the turn stays where it is.
    single.PassTurn();
    EXPECT_TRUE(single.IsItMyTurn());
}

} // namespace
} // namespace Quendra
