#pragma once
#include "platform/json/date_time.h"
#include "platform/json/guid.h"
#include "records/web/challenge_progress.h"
#include "records/web/division_data.h"
#include "records/web/game_type.h"
#include "records/web/item_detail_data.h"
#include "records/web/language_setting.h"
#include "records/web/map_region_data.h"
#include "records/web/map_region_type.h"
#include "records/web/news_item_data.h"
#include "records/web/offer_data.h"
#include "records/web/player_objective_data.h"
#include "records/web/player_state.h"
#include "records/web/screen_has_new_item_status.h"
#include "records/web/trophy_item_data.h"
#include "records/web/tutorial_state.h"
#include "records/web/user_item_data.h"
#include "records/web/user_season_progress_data.h"
#include "records/web/user_tournament_progress_data.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The player profile the game server sends; it also describes opponents and computer players, and owns the level table.
struct UserData {
    std::string FacebookId;
    std::string GoogleId;
    std::string AppleId;
    std::string UserId;
    std::string Name;
    std::string Surname;
    std::string Locale;
    std::int32_t XP = 0;
    std::int64_t Chips = 0;
    std::int64_t Gold = 0;
    double Elo = 0.0;
    std::optional<std::vector<QuendraService::UserItemData>> UserItems{std::vector<QuendraService::UserItemData>{}};
    std::optional<QuendraService::DivisionData> DivisionData;
    std::string SignupRef;
    Quendra::DateTime SignupDate;
    std::int32_t TimeZone = 0;
    std::string Currency;
    QuendraService::PlayerState LastPlayerState{};
    bool Silent = false;
    std::optional<QuendraService::GameType> GameType;
    std::optional<QuendraService::MapRegionData> MapRegionData;
    QuendraService::MapRegionType MapRegionType{};
    std::string ImageUrl;
    std::optional<std::vector<float>> QuestProgress;
    std::string Location;
    bool FlagShown = false;
    std::int32_t RoomId = 0;
    QuendraService::LanguageSetting LanguageSetting{};
    std::int32_t MatchesWon = 0;
    std::optional<std::vector<QuendraService::TrophyItemData>> EarnedTrophies{
        std::vector<QuendraService::TrophyItemData>{}};
    std::optional<Quendra::DateTime> LastNewsSeenDate;
    std::optional<std::vector<QuendraService::ChallengeProgress>> ChallengeProgress;
    std::optional<bool> ShouldNewUserOfferAdded;
    std::optional<std::int16_t> RankedPacketWinCount;
    std::optional<std::vector<QuendraService::UserTournamentProgressData>> UserTournamentProgressList;
    double MatchMakingElo = 0.0;
    std::optional<Quendra::Guid> LastPlayedPlayer;
    std::optional<std::uint8_t> BotMatchForceChance;
    bool WaitingOpponent = false;
    std::optional<std::vector<QuendraService::NewsItemData>> NewsData;
    std::int32_t UnreadMailBoxItemCount = 0;
    std::optional<std::vector<QuendraService::OfferData>> LobbyOffers;
    std::optional<std::vector<QuendraService::PlayerObjectiveData>> UserObjectiveList;
    std::optional<std::map<QuendraService::ScreenHasNewItemStatus, bool>> ScreenHasNewItemStatusDictionary;
    std::string DisplayName;
    std::optional<std::vector<QuendraService::ItemDetailData>> RewardItems;
    // A test account: its purchases send no analytics.
    bool PaymentTestUser = false;
    bool IsRateUsProposalActive = false;
    std::optional<std::vector<QuendraService::ItemDetailData>> ExpiredItemList;
    std::optional<QuendraService::UserSeasonProgressData> UserSeasonProgressData;
    QuendraService::TutorialState TutorialState{};
    bool IsTutorialSkipped = false;

    UserData() = default;
    // A stand-alone player for a match scene started without a session; also sets empty EarnedTrophies and LobbyOffers.
    UserData(std::string facebookId, std::string googleId, std::string appleId, std::string userId, std::string name,
             std::string surname, std::string locale, std::int32_t xp, std::int64_t chips, std::int64_t gold,
             double elo, std::optional<QuendraService::DivisionData> divisionData, std::string signupRef,
             Quendra::DateTime signupDate, std::int32_t timeZone, std::string currency,
             QuendraService::PlayerState lastPlayerState,
             std::optional<std::vector<QuendraService::UserItemData>> userItems,
             std::optional<QuendraService::GameType> gameType,
             std::optional<QuendraService::MapRegionData> mapRegionData, QuendraService::MapRegionType mapRegionType,
             std::string imageUrl, std::optional<std::vector<float>> questProgress,
             QuendraService::LanguageSetting languageSetting, std::int32_t matchesWon, std::string displayName);

    static constexpr std::int32_t MaxLevel = 245;
    // The lowest XP of each level: entry n - 1 starts level n.
    static const std::array<std::int32_t, MaxLevel> LevelLimits;

    // The level of this profile's XP.
    std::int32_t GetLevel() const;
    // The level of an XP value: 1 up to MaxLevel (negative XP is level 1).
    static std::int32_t GetLevel(std::int32_t xp);
    // The level of this profile's XP, with the progress within it (0..1) and the XP where the next level starts.
    std::int32_t GetLevel(float& percentage, std::int32_t& nextLevelXP) const;
    // The same for an XP value; at the top level the progress is 1 and the next level XP the last entry.
    static std::int32_t GetLevel(float& percentage, std::int32_t& nextLevelXP, std::int32_t xp);

    // Amount of the first owned ticket item; 0 without items or ticket.
    std::int32_t GetUserTicketCount() const;
    // Sets the first ticket item's amount; nothing without one.
    void SetUserTicketCount(std::int32_t amount);
    // Adds to the first ticket item's amount (negative removes); nothing without one.
    void AddTickets(std::int32_t amount);

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
