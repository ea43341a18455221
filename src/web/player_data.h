#pragma once
#include "web/equipped_item_data.h"
#include "records/web/bet.h"
#include "records/web/game_type.h"
#include "records/web/player_online_state.h"
#include "records/web/player_state.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quendra {
class Texture;
namespace UI {
class ChallengeGameData;
}
class DateTime;
} // namespace Quendra

namespace QuendraService {
struct GameData;
struct LoginData;
struct MatchData;
struct UserData;
struct UserTournamentProgressData;
} // namespace QuendraService

namespace Quendra {

// The session model of the logged-in player for one login: the records the server sent, the match being
// started, both players' pictures, the rematch score, the progress milestone and the live match's game type and
// bet. One instance is live at a time, held by the web client; it sends nothing itself. Main thread only.
// Records are shared (a MatchData's User is this UserData); pictures are shared with the texture cache.
class PlayerData {
public:
    // Offline play: no records yet.
    PlayerData();
    // After a successful login reply: its profile and login data, and the web client's default flag picture.
    PlayerData(QuendraService::UserData userData, QuendraService::LoginData loginData,
               std::shared_ptr<Texture> defaultFlagTexture);
    ~PlayerData();

    std::shared_ptr<QuendraService::UserData> UserData;
    std::shared_ptr<QuendraService::MatchData> MatchData;
    std::shared_ptr<QuendraService::LoginData> LoginData;
    std::shared_ptr<QuendraService::GameData> GameData;
    std::shared_ptr<Texture> UserTexture;
    std::shared_ptr<Texture> OpponentTexture;
    std::shared_ptr<Texture> FlagTexture;
    std::shared_ptr<Texture> OpponentFlagTexture;
    std::shared_ptr<Texture> DefaultFlagTexture;
    // Both players' equipped cues for the next match; created empty, filled before each match.
    std::shared_ptr<EquippedItemData> UserEquippedItemData = std::make_shared<EquippedItemData>();
    std::shared_ptr<EquippedItemData> OpponentEquippedItemData = std::make_shared<EquippedItemData>();
    QuendraService::PlayerState PlayerState = QuendraService::PlayerState::Loading;
    QuendraService::PlayerState SessionLastPlayerState = QuendraService::PlayerState::Loading;
    // Client clock minus server clock in ticks of 100 ns, taken when the game data arrives.
    std::int64_t TimeDif = 0;
    std::int32_t UserScore = 0;
    std::int32_t OpponentScore = 0;
    bool Rematch = false;
    bool LastGameBreak = false;
    std::optional<QuendraService::GameType> GameType;
    std::optional<QuendraService::Bet> Bet;
    std::vector<std::string> ChatList;
    std::shared_ptr<UI::ChallengeGameData> SoloChallenge;
    std::int32_t SessionMatchWonCount = 0;
    // The rookie pack was shown or granted to this login (the lobby's and the guided match's panels ask).
    bool RookiePackSeen = false;
    // 0 until the login success sets Available.
    QuendraService::PlayerOnlineState PlayerOnlineState{};

    // Season-pass rank: total stars / 10 + 1 (rank 1 without season progress).
    std::int32_t Rank() const;
    // Stars within the current rank: total stars mod 10.
    std::int32_t Star() const;

    // Replaces the profile (every "user/getuserdata/" reply). Once the game data has set TimeDif, the new owned
    // items' expiry times are moved into the client clock like the login profile's were.
    void SetUserData(QuendraService::UserData userData);
    // Replaces the profile by a new empty one.
    void ClearUserData();
    // Takes a game-data reply that has just arrived: sets GameData, TimeDif = clientUtcNow - BackEndTime, and moves
    // every owned item's expiry by TimeDif. (A stored copy read for offline play is assigned to GameData directly.)
    void SetGameData(QuendraService::GameData gameData, const DateTime& clientUtcNow);

    // Accepts a progress milestone only when it is greater than the stored one; true when it was accepted and is
    // to be posted, so each milestone reaches the server at most once per login.
    bool RaisePlayerState(QuendraService::PlayerState state);

    // The profile's tournament progress list, or none.
    std::vector<QuendraService::UserTournamentProgressData>* GetUserTournamentProgressList();
    // The first entry of that game type, or none.
    QuendraService::UserTournamentProgressData* GetUserTournamentProgress(QuendraService::GameType gameType);
    // Copies the progress into the entry of its game type, or appends it when there is none.
    void AddOrUpdateUserTournamentProgress(const QuendraService::UserTournamentProgressData& progress);
    // Clears the progress of the entry of that game type; the entry stays; nothing when there is none.
    void RemoveUserTournamentProgress(QuendraService::GameType gameType);
    // Whether a mission was already replaced today.
    bool IsMissionReplaced() const;

private:
    void ShiftItemExpiry(QuendraService::UserData& profile) const;
};

} // namespace Quendra
