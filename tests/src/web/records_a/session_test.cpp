/*
 * Exercises the session model that a login creates, and the match and login records exchanged
 * around it. A profile and login record go into the session, which then derives ranks, accepts
 * progress states, keeps tournament entries and moves item expiry times by the clock difference
 * learned from the game data. That difference must be set before a later profile can be shifted by
 * it. The profile is held by shared pointer, so a match sees and changes the same object as the
 * session. The request and result tests check what the constructors derive from their arguments
 * and what survives a JSON round trip.
 */
#include "platform/json/json.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/login_data.h"
#include "records/web/login_request.h"
#include "records/web/match_data.h"
#include "records/web/match_request.h"
#include "records/web/match_response.h"
#include "records/web/match_result_request.h"
#include "records/web/user_data.h"

#include <gtest/gtest.h>

using namespace QuendraService;
using Quendra::PlayerData;

namespace {
// Only the won count, the season stars and the token are filled in, so whatever else a test sees
// comes from the records' defaults. The season data is an optional and must be created before its
// stars can be set.
PlayerData LoggedIn(std::int16_t stars = 0) {
    UserData profile;
    profile.MatchesWon = 6;
    profile.UserSeasonProgressData = UserSeasonProgressData{};
    profile.UserSeasonProgressData->TotalStarsGained = stars;
    LoginData login;
    login.Token = "tok";
    return PlayerData(std::move(profile), std::move(login), nullptr);
}
} // namespace

TEST(PlayerDataModel, ALoginStartsFromTheReplysRecords) {
    const PlayerData session = LoggedIn();
    EXPECT_EQ(session.LoginData->Token, "tok");
    // The session count starts from the profile's total of 6, not from zero.
    EXPECT_EQ(session.SessionMatchWonCount, 6);
    EXPECT_EQ(session.PlayerState, PlayerState::Loading);
    EXPECT_EQ(static_cast<int>(session.PlayerOnlineState), 0);
    EXPECT_EQ(session.MatchData, nullptr);
    EXPECT_EQ(session.GameData, nullptr);
    EXPECT_FALSE(session.GameType.has_value());
    EXPECT_TRUE(session.ChatList.empty());

    // The default form has no profile at all, so the rank must fall back to 1 without reading
    // season data.
    const PlayerData offline;
    EXPECT_EQ(offline.UserData, nullptr);
    EXPECT_EQ(offline.Rank(), 1);

    // Both players' equipped-cue holders exist, empty and distinct, in either form.
    for (const PlayerData* model : {&session, &offline}) {
        ASSERT_TRUE(model->UserEquippedItemData && model->OpponentEquippedItemData);
        // The two holders must be separate objects, or equipping a cue for one player would change
        // the other's.
        EXPECT_NE(model->UserEquippedItemData, model->OpponentEquippedItemData);
        EXPECT_FALSE(model->UserEquippedItemData->EquippedCueStick.has_value());
        EXPECT_EQ(model->OpponentEquippedItemData->EquippedCueStickModel, nullptr);
    }
}

TEST(PlayerDataModel, RankAndStarFollowTheSeasonStars) {
    // Ten stars make one rank and ranks start at 1: 25 stars give 25 / 10 + 1 = 3 with 25 % 10 = 5
    // stars left over.
    const std::pair<std::int16_t, std::pair<int, int>> cases[] = {
        {0, {1, 0}}, {9, {1, 9}}, {10, {2, 0}}, {25, {3, 5}}, {99, {10, 9}}};
    for (const auto& [stars, expected] : cases) {
        const PlayerData session = LoggedIn(stars);
        EXPECT_EQ(session.Rank(), expected.first) << stars;
        EXPECT_EQ(session.Star(), expected.second) << stars;
    }
}

TEST(PlayerDataModel, AMilestoneIsAcceptedOnlyWhenItRaisesTheStoredOne) {
    PlayerData session = LoggedIn();
    EXPECT_TRUE(session.RaisePlayerState(PlayerState::LoginComplete));
    // A state equal to the stored one is refused as well, so a repeated milestone is accepted only
    // once.
    EXPECT_FALSE(session.RaisePlayerState(PlayerState::LoginComplete));
    EXPECT_TRUE(session.RaisePlayerState(PlayerState::MatchResult));
    // A lower state returns false and leaves both stored states at the match result.
    EXPECT_FALSE(session.RaisePlayerState(PlayerState::TutorialStart));
    EXPECT_EQ(session.PlayerState, PlayerState::MatchResult);
    EXPECT_EQ(session.SessionLastPlayerState, PlayerState::MatchResult);
}

TEST(PlayerDataModel, TournamentProgressIsUpdatedPerGameType) {
    PlayerData session = LoggedIn();
    UserTournamentProgressData eightBall;
    eightBall.GameType = GameType::EightBall;
    eightBall.CurrentTierIndex = 1;
    session.AddOrUpdateUserTournamentProgress(eightBall);
    // The same game type again replaces the stored entry instead of adding a second, so the list
    // stays at one with tier 2.
    eightBall.CurrentTierIndex = 2;
    session.AddOrUpdateUserTournamentProgress(eightBall);
    ASSERT_EQ(session.GetUserTournamentProgressList()->size(), 1u);
    EXPECT_EQ(session.GetUserTournamentProgress(GameType::EightBall)->CurrentTierIndex, 2);

    UserTournamentProgressData nineBall;
    nineBall.GameType = GameType::NineBall;
    session.AddOrUpdateUserTournamentProgress(nineBall);
    EXPECT_EQ(session.GetUserTournamentProgressList()->size(), 2u);

    // Removing keeps the entry in the list but leaves it without a current tier, so the list still
    // has two entries afterwards. A lookup of that game type therefore still gives an entry,
    // unlike one that was never added, which gives null.
    session.RemoveUserTournamentProgress(GameType::EightBall);
    // No entry exists for this game type, and removing it must not create one.
    session.RemoveUserTournamentProgress(GameType::Snooker);
    ASSERT_EQ(session.GetUserTournamentProgressList()->size(), 2u);
    EXPECT_FALSE(session.GetUserTournamentProgress(GameType::EightBall)->CurrentTierIndex.has_value());
    EXPECT_EQ(session.GetUserTournamentProgress(GameType::Carom), nullptr);
}

TEST(PlayerDataModel, OwnedItemExpiryMovesIntoTheClientClockForEveryProfile) {
    const auto expiry = *Quendra::DateTime::Parse("2024-06-10T00:00:00Z");
    // Each call builds a new profile with the expiry still in server time, one item with a date
    // and one without. Reusing a profile already shifted would hide whether the later call does
    // its own shift.
    const auto withItem = [&] {
        UserData profile;
        profile.UserItems->push_back(UserItemData(std::nullopt, expiry, 1, false, std::nullopt));
        profile.UserItems->push_back(UserItemData(std::nullopt, std::nullopt, 1, false, std::nullopt));
        return profile;
    };
    LoginData login;
    PlayerData session(withItem(), login, nullptr);
    GameData gameData;
    gameData.BackEndTime = *Quendra::DateTime::Parse("2024-06-01T12:00:00Z");
    // The device clock runs 90 seconds ahead of the server.
    session.SetGameData(gameData, *Quendra::DateTime::Parse("2024-06-01T12:01:30Z"));
    // The difference is device time minus server time, in ticks: 12:01:30 less 12:00:00 gives 90
    // seconds. It is positive when the device is ahead, so it is added to a server time to get the
    // device's.
    EXPECT_EQ(session.TimeDif, 90 * Quendra::TimeSpan::TicksPerSecond);
    // The server time in the stored game data is kept as received; only the item dates move.
    EXPECT_EQ(session.GameData->BackEndTime, gameData.BackEndTime);
    EXPECT_EQ((*session.UserData->UserItems)[0].ExpireTime->ToString(), "2024-06-10T00:01:30.0000000Z");
    EXPECT_FALSE((*session.UserData->UserItems)[1].ExpireTime.has_value());

    // A later profile reply is in the server's clock too and gets the same shift.
    session.SetUserData(withItem());
    // The shift is 90 seconds here too, not 180, because it is applied once to each incoming
    // profile.
    EXPECT_EQ((*session.UserData->UserItems)[0].ExpireTime->ToString(), "2024-06-10T00:01:30.0000000Z");

    // Without game data (offline) nothing moves.
    PlayerData offline;
    offline.SetUserData(withItem());
    EXPECT_EQ((*offline.UserData->UserItems)[0].ExpireTime, expiry);
    // Clearing leaves an empty profile in place rather than a null pointer, so the list can still
    // be read.
    offline.ClearUserData();
    EXPECT_TRUE(offline.UserData->UserItems->empty());
}

TEST(PlayerDataModel, TheMatchSharesTheSessionProfile) {
    PlayerData session = LoggedIn();
    // The session's own pointer is passed in, so the XP added through the match below shows up in
    // the session without any copying back.
    session.MatchData = std::make_shared<MatchData>(session.UserData, nullptr, "", 0, "", "", GameType::EightBall,
                                                    MatchType::Practice, Bet::Casual, Quendra::Guid{}, 0, false);
    session.MatchData->User->XP += 100;
    EXPECT_EQ(session.UserData->XP, 100);
    EXPECT_EQ(session.MatchData->ToString(),
              "GameType: EightBall, Bet: Casual, Address: , TcpPort: 0, UserId: , OpponentId: , WebSocketPort: 0");
}

TEST(MatchRequestRecord, PacksGameTypeAndBetIntoTheFlag) {
    // The flag is the game type's number plus 16 for a ranked bet: nine-ball is 3, so a ranked
    // search gives 3 + 16 = 19 and a casual one would give 3.
    const std::tuple<GameType, Bet, int> cases[] = {{GameType::EightBall, Bet::Casual, 0},
                                                    {GameType::EightBall, Bet::Ranked, 16},
                                                    {GameType::Snooker, Bet::Ranked, 17},
                                                    {GameType::ThreeCushion, Bet::Casual, 4},
                                                    {GameType::NineBall, Bet::Ranked, 19}};
    for (const auto& [gameType, bet, flag] : cases)
        EXPECT_EQ(MatchRequest("u", gameType, bet, 5, false, true).MatchFlag, flag);

    // The last two arguments are the cancelled and first-time marks. Both are plain booleans, so
    // swapping them would still compile; the second request reverses them to tell them apart.
    const MatchRequest search("u-1", GameType::NineBall, Bet::Ranked, 5, false, true);
    EXPECT_EQ(search.GameType, GameType::NineBall);
    // The version numbers are not arguments; the constructor fills them in.
    EXPECT_EQ(search.MainVersion, 1);
    EXPECT_EQ(search.SubVersion, 34);
    EXPECT_EQ(search.ToString(), "UserId: u-1, MatchFlag: 19, RoomId: 5");
    const MatchRequest cancel("u-1", GameType::NineBall, Bet::Ranked, 5, true, false);
    EXPECT_TRUE(cancel.Cancelled);
    EXPECT_FALSE(cancel.FirstTime);

    MatchResponse reply;
    reply.ServerAddress = "127.0.0.1";
    reply.TcpPort = 15055;
    reply.WebSocketPort = 19090;
    reply.ServerPassword = "secret-pw";
    // The fields follow one another without separators, and the exact comparison also shows that
    // the password is not part of the text.
    EXPECT_EQ(reply.ToString(), "Opponent: ServerAddress: 127.0.0.1TcpPort: 15055WebSocketPort: 19090");
    reply.Opponent = UserData{};
    // With an opponent set, only the start of the text is compared; the type name stands there
    // instead of the player's own values.
    EXPECT_EQ(reply.ToString().find("Opponent: QuendraService.UserData"), 0u);
}

TEST(LoginRequestRecord, TheConstructorFillsTheDeviceFactsAndVersion) {
    // Window and screen get different widths, 1920 and 2400, so mixing up the two resolutions
    // would show.
    LoginDeviceInfo device;
    device.ProcessorType = "ARM64";
    device.ProcessorCount = 8;
    device.WindowWidth = 1920;
    device.WindowHeight = 1080;
    device.ScreenWidth = 2400;
    device.ScreenHeight = 1080;
    device.DeviceUniqueIdentifier = "dev-1";
    device.ClientVersion = "1.34";
    const LoginRequest request(LoginProvider::Google, device);
    EXPECT_EQ(request.LoginProvider, LoginProvider::Google);
    // The processor type and count are joined into one text, and each resolution below is width,
    // an x, then height.
    EXPECT_EQ(request.CPUInfo, "ARM64 (8 threads)");
    EXPECT_EQ(request.WindowResolution, "1920x1080");
    EXPECT_EQ(request.FullScreenResolution, "2400x1080");
    EXPECT_EQ(request.DeviceId, "dev-1");
    EXPECT_EQ(request.Publisher, Publisher::Tessam);
    EXPECT_EQ(request.MainVersion, 1);
    EXPECT_EQ(request.SubVersion, 34);
    // Nothing above sets the platform or the language, so these are the values a request starts
    // with.
    EXPECT_EQ(request.Platform, Platform::NotSpecified);
    EXPECT_EQ(request.LastLanguageSetting, LanguageSetting::English);
    const std::string json = Quendra::Json::Write(request);
    // Login data that is not set is still written as null, with its key, in this order.
    EXPECT_NE(json.find(R"("FBLoginData":null,"SteamLoginData":null,"GoogleLoginData":null,"GuestLoginData":null)"),
              std::string::npos);
    EXPECT_NE(json.find(R"("Source":null,"Ref":null)"), std::string::npos);
}

TEST(MatchResultRecord, AStoredResultReadsBackWithItsIdTimesCuesAndOpponent) {
    UserData computer;
    computer.UserId = "ai-7";
    computer.Elo = 1010.5;
    const auto start = *Quendra::DateTime::Parse("2024-03-01T10:00:00Z");
    const auto cue = Quendra::Guid::NewGuid();
    // Many neighbouring arguments share a type, so their order matters. The end time is seven
    // ticks after the start, less than a microsecond, which is lost unless the JSON dates keep
    // every tick.
    const MatchResultRequest quit(-1, "u-1", "ai-7", GameResultType::Player2Win, GameType::EightBall,
                                  MatchType::VersusAI, Bet::Ranked, 5, 5, 0, 0, start, start.AddTicks(7), cue,
                                  Quendra::Guid::Empty(), 0, 0, 0, 0, 0, 0, 0, 0, false, false, computer, "req-1");
    const auto read = Quendra::Json::Read<MatchResultRequest>(Quendra::Json::Write(quit));
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().RequestId, "req-1");
    EXPECT_EQ(read.Value().GameEndTime.Ticks(), start.Ticks() + 7);
    EXPECT_EQ(read.Value().P1CueStickId, cue);
    EXPECT_FALSE(read.Value().NormalFinished);
    // 1010.5 has an exact binary form, so plain equality is enough after the trip through text.
    EXPECT_EQ(read.Value().AIUserData->Elo, 1010.5);
    // An unset optional must come back unset, not as an empty value.
    EXPECT_FALSE(read.Value().P1SpentItemCharges.has_value());
}
