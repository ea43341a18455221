#include "records/web/user_data.h"

#include "platform/json/json.h"

#include <algorithm>

namespace QuendraService {

const Quendra::JsonRecordInfo& UserData::JsonInfo() {
    using Quendra::JsonField;
    using R = UserData;
    // One member a line, in declaration order.
    // clang-format off
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.UserData",
        JsonField("FacebookId", &R::FacebookId),
        JsonField("GoogleId", &R::GoogleId),
        JsonField("AppleId", &R::AppleId),
        JsonField("UserId", &R::UserId),
        JsonField("Name", &R::Name),
        JsonField("Surname", &R::Surname),
        JsonField("Locale", &R::Locale),
        JsonField("XP", &R::XP),
        JsonField("Chips", &R::Chips),
        JsonField("Gold", &R::Gold),
        JsonField("Elo", &R::Elo),
        JsonField("UserItems", &R::UserItems),
        JsonField("DivisionData", &R::DivisionData),
        JsonField("SignupRef", &R::SignupRef),
        JsonField("SignupDate", &R::SignupDate),
        JsonField("TimeZone", &R::TimeZone),
        JsonField("Currency", &R::Currency),
        JsonField("LastPlayerState", &R::LastPlayerState),
        JsonField("Silent", &R::Silent),
        JsonField("GameType", &R::GameType),
        JsonField("MapRegionData", &R::MapRegionData),
        JsonField("MapRegionType", &R::MapRegionType),
        JsonField("ImageUrl", &R::ImageUrl),
        JsonField("QuestProgress", &R::QuestProgress),
        JsonField("Location", &R::Location),
        JsonField("FlagShown", &R::FlagShown),
        JsonField("RoomId", &R::RoomId),
        JsonField("LanguageSetting", &R::LanguageSetting),
        JsonField("MatchesWon", &R::MatchesWon),
        JsonField("EarnedTrophies", &R::EarnedTrophies),
        JsonField("LastNewsSeenDate", &R::LastNewsSeenDate),
        JsonField("ChallengeProgress", &R::ChallengeProgress),
        JsonField("ShouldNewUserOfferAdded", &R::ShouldNewUserOfferAdded),
        JsonField("RankedPacketWinCount", &R::RankedPacketWinCount),
        JsonField("UserTournamentProgressList", &R::UserTournamentProgressList),
        JsonField("MatchMakingElo", &R::MatchMakingElo),
        JsonField("LastPlayedPlayer", &R::LastPlayedPlayer),
        JsonField("BotMatchForceChance", &R::BotMatchForceChance),
        JsonField("WaitingOpponent", &R::WaitingOpponent),
        JsonField("NewsData", &R::NewsData),
        JsonField("UnreadMailBoxItemCount", &R::UnreadMailBoxItemCount),
        JsonField("LobbyOffers", &R::LobbyOffers),
        JsonField("UserObjectiveList", &R::UserObjectiveList),
        JsonField("ScreenHasNewItemStatusDictionary", &R::ScreenHasNewItemStatusDictionary),
        JsonField("DisplayName", &R::DisplayName),
        JsonField("RewardItems", &R::RewardItems),
        JsonField("PaymentTestUser", &R::PaymentTestUser),
        JsonField("IsRateUsProposalActive", &R::IsRateUsProposalActive),
        JsonField("ExpiredItemList", &R::ExpiredItemList),
        JsonField("UserSeasonProgressData", &R::UserSeasonProgressData),
        JsonField("TutorialState", &R::TutorialState),
        JsonField("IsTutorialSkipped", &R::IsTutorialSkipped));
    // clang-format on
    return info;
}

namespace {

// The first owned item of class Ticket, in list order; the account is expected to hold at most one.
template <class Items>
auto* FirstTicket(Items& items) {
    using Item = std::remove_reference_t<decltype(items->front())>;
    if (items) {
        for (auto& item : *items) {
            if (item.ItemData && item.ItemData->ItemClass == ItemClassType::Ticket) return &item;
        }
    }
    return static_cast<Item*>(nullptr);
}

} // namespace

const std::array<std::int32_t, UserData::MaxLevel> UserData::LevelLimits = {
    0,        55,       110,      410,      910,      1710,     2710,     4010,     5810,     8210,     11110,
    14610,    18610,    23910,    30410,    38410,    47910,    58910,    70010,    81310,    92810,    104610,
    116610,   128810,   141310,   154010,   167010,   180210,   193710,   207510,   221510,   235810,   250410,
    265310,   280510,   296010,   311810,   327910,   344410,   361210,   378310,   395810,   413610,   431810,
    450310,   469210,   488510,   508210,   528310,   548810,   569710,   591010,   612710,   634910,   657510,
    680510,   704010,   728010,   752510,   777410,   802810,   828810,   855310,   882310,   909810,   937910,
    966610,   995810,   1025610,  1056010,  1087010,  1118610,  1150910,  1183810,  1217410,  1251610,  1286510,
    1322110,  1358410,  1395510,  1433310,  1471910,  1511210,  1551310,  1592210,  1633910,  1676510,  1719910,
    1764210,  1809410,  1855510,  1902510,  1950510,  1999410,  2049310,  2100210,  2152110,  2205010,  2259010,
    2314110,  2370310,  2427610,  2486110,  2545710,  2606510,  2668510,  2731810,  2796310,  2862110,  2929210,
    2997710,  3067610,  3138910,  3211610,  3285710,  3361310,  3438410,  3517110,  3597310,  3679110,  3762610,
    3847810,  3934710,  4023310,  4113710,  4205910,  4299910,  4395810,  4493610,  4593410,  4695210,  4799010,
    4904910,  5012910,  5123110,  5235510,  5350110,  5467010,  5586210,  5707810,  5831910,  5958410,  6087510,
    6219110,  6353410,  6490410,  6630110,  6772610,  6917910,  7066210,  7217410,  7371610,  7528910,  7689410,
    7853110,  8020110,  8190410,  8364110,  8541310,  8722010,  8906310,  9094310,  9286110,  9481710,  9681210,
    9884710,  10092310, 10304010, 10520010, 10740310, 10965010, 11194210, 11428010, 11666510, 11909710, 12157810,
    12410910, 12669010, 12932310, 13200810, 13474710, 13754110, 14039110, 14329810, 14626310, 14928710, 15237210,
    15551810, 15872710, 16200110, 16534010, 16874610, 17222010, 17576310, 17937710, 18306410, 18682410, 19065910,
    19457110, 19856110, 20263110, 20678310, 21101810, 21533710, 21974310, 22423710, 22882110, 23349610, 23826510,
    24312910, 24809110, 25315210, 25831410, 26357910, 26895010, 27442810, 28001610, 28571510, 29152810, 29745810,
    30350610, 30967510, 31596710, 32238510, 32893210, 33561010, 34242110, 34936810, 35645410, 36368210, 37105510,
    37857510, 38624510, 39406910, 40204910, 41018910, 41849210, 42696110, 43559910, 44441010, 45339710, 46256410,
    47191410, 48145110, 49117910,
};

UserData::UserData(std::string facebookId, std::string googleId, std::string appleId, std::string userId,
                   std::string name, std::string surname, std::string locale, std::int32_t xp, std::int64_t chips,
                   std::int64_t gold, double elo, std::optional<QuendraService::DivisionData> divisionData,
                   std::string signupRef, Quendra::DateTime signupDate, std::int32_t timeZone, std::string currency,
                   QuendraService::PlayerState lastPlayerState,
                   std::optional<std::vector<QuendraService::UserItemData>> userItems,
                   std::optional<QuendraService::GameType> gameType,
                   std::optional<QuendraService::MapRegionData> mapRegionData,
                   QuendraService::MapRegionType mapRegionType, std::string imageUrl,
                   std::optional<std::vector<float>> questProgress, QuendraService::LanguageSetting languageSetting,
                   std::int32_t matchesWon, std::string displayName)
    : FacebookId(std::move(facebookId)),
      GoogleId(std::move(googleId)),
      AppleId(std::move(appleId)),
      UserId(std::move(userId)),
      Name(std::move(name)),
      Surname(std::move(surname)),
      Locale(std::move(locale)),
      XP(xp),
      Chips(chips),
      Gold(gold),
      Elo(elo),
      UserItems(std::move(userItems)),
      DivisionData(std::move(divisionData)),
      SignupRef(std::move(signupRef)),
      SignupDate(signupDate),
      TimeZone(timeZone),
      Currency(std::move(currency)),
      LastPlayerState(lastPlayerState),
      GameType(gameType),
      MapRegionData(mapRegionData),
      MapRegionType(mapRegionType),
      ImageUrl(std::move(imageUrl)),
      QuestProgress(std::move(questProgress)),
      LanguageSetting(languageSetting),
      MatchesWon(matchesWon),
      LobbyOffers(std::vector<QuendraService::OfferData>{}),
      DisplayName(std::move(displayName)) {}

std::int32_t UserData::GetLevel() const { return GetLevel(XP); }

std::int32_t UserData::GetLevel(std::int32_t xp) {
    if (xp >= LevelLimits.back()) return MaxLevel;
    const auto above = std::upper_bound(LevelLimits.begin(), LevelLimits.end(), xp);
    return std::max<std::int32_t>(static_cast<std::int32_t>(above - LevelLimits.begin()), 1);
}

std::int32_t UserData::GetLevel(float& percentage, std::int32_t& nextLevelXP) const {
    return GetLevel(percentage, nextLevelXP, XP);
}

std::int32_t UserData::GetLevel(float& percentage, std::int32_t& nextLevelXP, std::int32_t xp) {
    const std::int32_t level = GetLevel(xp);
    if (level >= MaxLevel) {
        nextLevelXP = LevelLimits.back();
        percentage = 1.0f;
        return level;
    }
    const float low = static_cast<float>(LevelLimits[static_cast<std::size_t>(level - 1)]);
    nextLevelXP = LevelLimits[static_cast<std::size_t>(level)];
    percentage = (static_cast<float>(xp) - low) / (static_cast<float>(nextLevelXP) - low);
    return level;
}

std::int32_t UserData::GetUserTicketCount() const {
    const auto* ticket = FirstTicket(UserItems);
    return ticket != nullptr ? ticket->Amount : 0;
}

void UserData::SetUserTicketCount(std::int32_t amount) {
    if (auto* ticket = FirstTicket(UserItems)) ticket->Amount = amount;
}

void UserData::AddTickets(std::int32_t amount) {
    if (auto* ticket = FirstTicket(UserItems)) ticket->Amount += amount;
}

} // namespace QuendraService
