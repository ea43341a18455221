/*
 * Runs the season with its pass, the tournament ladders, the lucky spin, the high-low game and the
 * missions. The content is read once at start, its item prizes are completed from the shop
 * catalogue, and the handlers then share it with the store through one Progression. Handlers that
 * charge do so after their checks and before they store new state, so a refused payment changes
 * nothing. Hooks on the route table bring login, profile, match results, level-ups and pass
 * purchases into the same functions. Prizes meet in Grant, and stars in RaiseStars.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include "platform/json/json.h"
#include "server/service/account_store.h"
#include "server/service/game_content.h"
#include "server/service/progression_store.h"
#include "server/service/push_hub.h"
#include "server/service/route_table.h"
#include "server/service/service_database.h"
#include "server/service/shop_catalogue.h"
#include "server/service/video_ad_rules.h"
#include "platform/json/date_time.h"
#include "platform/json/guid.h"
#include "records/realtime/level_up_data.h"
#include "records/web/buy_rank_request.h"
#include "records/web/claim_objective_reward_request.h"
#include "records/web/claim_objective_reward_response.h"
#include "records/web/get_player_objectives_response.h"
#include "records/web/game_data.h"
#include "records/web/high_low_game_response.h"
#include "records/web/login_data.h"
#include "records/web/lucky_spin_request.h"
#include "records/web/lucky_spin_response.h"
#include "records/web/match_result_request.h"
#include "records/web/begin_high_low_game_request.h"
#include "records/web/play_high_low_game_request.h"
#include "records/web/progress_in_game_objective_request.h"
#include "records/web/purchase_rank_response.h"
#include "records/web/rank_up_data.h"
#include "records/web/quit_tier_request.h"
#include "records/web/quit_tier_response.h"
#include "records/web/renew_high_low_game_request.h"
#include "records/web/skip_round_request.h"
#include "records/web/skip_round_response.h"
#include "records/web/tournament_entry_request.h"
#include "records/web/tournament_entry_response.h"
#include "records/web/buy_offer_response.h"
#include "records/web/offer_data.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using Model::TournamentRoundData;
using TierData = Model::TournamentTierData;
using QuendraService::HighLowGameState;
using QuendraService::PriceType;
using QuendraService::ResponseCode;
using QuendraService::UserTournamentProgressData;
namespace Routes = QuendraService::WebRoutes;

// A season rank is ten stars; the pass bundle brings 25 ranks.
constexpr int kStarsPerRank = 10;
// The bundle is credited as stars: 25 ranks times 10 stars is 250, added to whatever the player
// already has.
constexpr int kBundleRanks = 25;

// The season, the ladders and the mini games as the service's content file states them.
struct ProgressionRules {
    QuendraService::SeasonData SeasonData{};
    QuendraService::SeasonRewards SeasonRewards;
    std::vector<Model::TournamentTierData> TournamentTierData;
    QuendraService::MiniGamesData MiniGamesData{std::nullopt, std::nullopt};
    // The lucky spin's draw weight of each cell, by SpinIndex; a missing weight counts as 1.
    std::vector<std::int32_t> LuckySpinWeights;
    // Season stars for a won ranked match, and for each level reached.
    std::int32_t RankedWinStars = 0;
    // At 0 a level-up pays no stars, and the level-up hook only reports the current total.
    std::int32_t LevelUpStars = 0;
    // The missions handed out, as templates: their Id names the template.
    std::vector<QuendraService::PlayerObjectiveData> Objectives;
    // How long a mission runs, and how long a claimed one stays listed before the next arrives.
    std::int32_t ObjectiveHours = 24;
    std::int32_t ClaimedObjectiveMinutes = 60;

    // The names here are the keys of the content file. A new member is read only once it has a
    // line in this list. The description is built on the first call and reused.
    static const JsonRecordInfo& JsonInfo() {
        static const auto info = JsonRecord<ProgressionRules>(
            "Quendra.ProgressionRules", JsonField("SeasonData", &ProgressionRules::SeasonData),
            JsonField("SeasonRewards", &ProgressionRules::SeasonRewards),
            JsonField("TournamentTierData", &ProgressionRules::TournamentTierData),
            JsonField("MiniGamesData", &ProgressionRules::MiniGamesData),
            JsonField("LuckySpinWeights", &ProgressionRules::LuckySpinWeights),
            JsonField("RankedWinStars", &ProgressionRules::RankedWinStars),
            JsonField("LevelUpStars", &ProgressionRules::LevelUpStars),
            JsonField("Objectives", &ProgressionRules::Objectives),
            JsonField("ObjectiveHours", &ProgressionRules::ObjectiveHours),
            JsonField("ClaimedObjectiveMinutes", &ProgressionRules::ClaimedObjectiveMinutes));
        return info;
    }
};

// One instance serves all requests. Rules and PrizeValues are filled while the routes are being
// added and only read afterwards, which is why they have no lock; a change at run time would need
// one. Videos is a reference, so the ad rules must outlive the handlers.
struct Progression {
    ProgressionRules Rules;
    ProgressionStore Store;
    // The judge of the videos that pay for a spin or a free high-low game.
    VideoAdRules& Videos;
    // The shop prices of the item prizes (chips, gold): what a prize the player cannot be given again is worth.
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> PrizeValues;
    std::mutex RandomMutex;
    std::mt19937 Random{std::random_device{}()};

    Progression(ProgressionRules rules, ServiceDatabase& database, VideoAdRules& videos)
        : Rules(std::move(rules)), Store(database), Videos(videos) {}

    // Returns an index from 0 to count - 1 with a chance in proportion to its weight. For count 3
    // and weights {2, 0} the working weights are 2, 0 and 1, so index 0 comes up two times in
    // three and index 1 never. Negative weights count as 0, surplus ones are ignored, and an empty
    // list makes all indexes equally likely.
    int Draw(int count, const std::vector<std::int32_t>& weights) {
        std::vector<double> w(static_cast<std::size_t>(count), 1.0);
        for (std::size_t i = 0; i < w.size() && i < weights.size(); ++i) w[i] = std::max(0, weights[i]);
        // Each draw changes the generator's state, so draws from concurrent requests have to take
        // turns.
        const std::lock_guard lock(RandomMutex);
        std::discrete_distribution<int> pick(w.begin(), w.end());
        return pick(Random);
    }
    // Draws a ball from 1 to 15 and repeats until it differs from `exclude`. Passing 0 excludes
    // nothing, because no ball has that number.
    int Ball(int exclude) {
        const std::lock_guard lock(RandomMutex);
        std::uniform_int_distribution<int> pick(1, 15);
        for (;;)
            if (const int ball = pick(Random); ball != exclude) return ball;
    }
};

// An item prize of the content names a catalogue item by its id alone; it is shown with the catalogue's
// whole record. A prize naming an item the catalogue does not know is logged and left out.
void CompletePrizeItems(Progression& p, const ShopCatalogue& catalogue) {
    ProgressionRules& rules = p.Rules;
    const auto complete = [&catalogue, &p](std::optional<QuendraService::ItemDetailData>& prize) {
        // A prize of chips, gold, stars or a trophy names no item and stays as the content states
        // it.
        if (!prize || !prize->ItemData) return;
        const std::string id = prize->ItemData->ItemId.ToString();
        if (const auto* entry = catalogue.Find(id); entry && entry->ItemData) {
            prize->ItemData = entry->ItemData;
            // The prices are remembered under the item's id for Grant, which pays them when the
            // item itself cannot be given.
            p.PrizeValues[id] = {entry->ChipPrice, entry->GoldPrice};
            return;
        }
        std::fprintf(stderr, "quendra_server: prize item %s is not in the catalogue; left out\n", id.c_str());
        // Only the prize is emptied here. A wheel cell or a high-low step stays in its list
        // without a prize, because positions matter there: cells are matched to draw weights by
        // order, and the number of steps decides where the jackpot lies.
        prize.reset();
    };
    auto& season = rules.SeasonRewards;
    for (auto* track : {&season.FreePassRewards, &season.KorvelPassRewards}) {
        if (!*track) continue;
        for (auto& reward : **track) complete(reward.RewardedItem);
        // Season rewards are found by their RequiredRank and not by position, so entries left
        // without a prize can be removed from the track.
        std::erase_if(**track, [](const QuendraService::SeasonRewardData& r) { return !r.RewardedItem; });
    }
    complete(season.PlusFreePassReward);
    complete(season.PlusKorvelPassReward);
    if (auto& spin = rules.MiniGamesData.LuckySpinData)
        for (auto& pack : spin->LuckySpinPacks)
            for (auto& cell : pack.Items) complete(cell.ItemDetailData);
    if (auto& highLow = rules.MiniGamesData.HighLowData)
        for (auto& packet : highLow->HighLowPackets)
            if (packet.HighLowPacketSteps)
                for (auto& step : *packet.HighLowPacketSteps) complete(step.ItemDetailData);
}

// A missing or unreadable file is logged and gives default rules, so the service still starts,
// only without this content. The file counts as a whole: one that fails to parse contributes
// nothing.
ProgressionRules ReadRules(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Copying through rdbuf leaves the state of `in` alone, so this test still tells whether the
    // file could be opened. An empty file passes here and is left to the JSON reader.
    if (!in) {
        std::fprintf(stderr, "quendra_server: no progression content at %s; no season, tiers or mini games\n",
                     file.string().c_str());
        return {};
    }
    auto read = Json::Read<ProgressionRules>(text.str());
    if (!read.Ok()) {
        std::fprintf(stderr, "quendra_server: %s unreadable: %s\n", file.string().c_str(), read.Error().c_str());
        return {};
    }
    return read.Value();
}

RouteReply Reply(ResponseCode status) { return {status, "null"}; }

template <class T>
RouteReply Ok(const T& record) {
    return {ResponseCode::Success, Json::Write(record)};
}

// Charges (negative amounts) or pays out in the price's currency; stars are not a wallet currency here.
std::optional<Account> Pay(RouteCall& call, PriceType type, std::int64_t amount) {
    // Gold goes to the second amount, and every other price type is taken as chips: Pay(call,
    // PriceType::Gold, -50) changes the wallet by 0 chips and -50 gold. The callers that charge
    // read an empty result as too little money.
    return call.Store.ChangeWallet(call.UserId, type == PriceType::Gold ? 0 : amount,
                                   type == PriceType::Gold ? amount : 0);
}

// A disabled tier is treated like an unknown one, also for a run already open in it. The pointer
// leads into the shared rules and stays valid because the tier list does not change after start.
const TierData* TierOf(const Progression& p, QuendraService::GameType gameType, int tierIndex) {
    for (const TierData& tier : p.Rules.TournamentTierData)
        if (tier.IsEnabled && tier.GameType == gameType && tier.TierIndex == tierIndex) return &tier;
    return nullptr;
}

// Gives a copy in playing order. A player's CurrentRoundIndex is a position in this sorted list,
// not a RoundIndex value: with rounds indexed 10, 20 and 30, a current round of 1 means the one
// indexed 20. A tier without a round list gives an empty one.
std::vector<TournamentRoundData> RoundsOf(const TierData& tier) {
    auto rounds = tier.Rounds.value_or(std::vector<TournamentRoundData>{});
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const auto& a, const auto& b) { return a.RoundIndex < b.RoundIndex; });
    return rounds;
}

// A player without stored progress gets a fresh record for the game type. It is not saved here;
// that happens when a handler calls SetTournament.
UserTournamentProgressData ProgressOf(Progression& p, const std::string& userId, QuendraService::GameType gameType) {
    if (auto progress = p.Store.Tournament(userId, gameType)) return *progress;
    UserTournamentProgressData fresh;
    fresh.GameType = gameType;
    return fresh;
}

// Declared ahead because the calls run in a circle: Grant can raise stars, stars can reach a rank,
// and a rank's reward is paid through Grant again. Progress is needed by the match and mini game
// code above its definition.
void Progress(Progression& p, const std::string& userId, QuendraService::ObjectiveType type);
void Grant(Progression& p, RouteCall& call, const QuendraService::ItemDetailData& prize);

// Ranks start at 1: 0 to 9 stars are rank 1, 10 stars rank 2, and 25 stars rank 3.
int RankOf(int stars) { return stars / kStarsPerRank + 1; }

void Achieve(RouteCall& call, Achievement::Kind kind, std::int32_t value) {
    // Without additions nobody is there to be told, and the payment that reported the achievement
    // goes on.
    if (!call.Additions) return;
    const Achievement achievement{kind, value};
    RouteAdditions::Apply(call.Additions->Achieved, call, achievement);
}

// Pays the season rewards of ranks fromRank+1..toRank: the free track, the paid track for a pass owner and,
// above the table's last rank, the repeating rewards. With `paidFromStart` the paid rewards of every rank
// up to toRank are paid (a pass just bought pays what the player had already reached).
void PayRankRewards(Progression& p, RouteCall& call, int fromRank, int toRank, bool paidFromStart) {
    const auto& rewards = p.Rules.SeasonRewards;
    // Ownership is read from the store, so a pass just bought must be saved before this function
    // is called.
    const bool owner = p.Store.Season(call.UserId).IsKorvelPassPlayer;
    const auto pay = [&](const std::optional<std::vector<QuendraService::SeasonRewardData>>& track, int from) {
        if (!track) return;
        for (const auto& reward : *track)
            if (from < reward.RequiredRank && reward.RequiredRank <= toRank && reward.RewardedItem)
                Grant(p, call, *reward.RewardedItem);
    };
    pay(rewards.FreePassRewards, fromRank);
    // Starting from -1 puts every RequiredRank from 0 up to toRank inside the window.
    if (owner) pay(rewards.KorvelPassRewards, paidFromStart ? -1 : fromRank);
    const int maxLevel = p.Rules.SeasonData.MaxSeasonLevel;
    // The repeating rewards begin above both the old rank and the last rank of the table. With
    // MaxSeasonLevel 50, an interval of 5 and a move from 49 to 56, the loop covers 51 to 56 and
    // pays once, at 55. Each interval is tested for being above 0 first, as a remainder by 0 is
    // undefined.
    for (int r = std::max(fromRank + 1, maxLevel + 1); r <= toRank; ++r) {
        if (owner && rewards.PlusKorvelPassReward && rewards.PlusKorvelPassInterval > 0 &&
            r % rewards.PlusKorvelPassInterval == 0)
            Grant(p, call, *rewards.PlusKorvelPassReward);
        if (rewards.PlusFreePassReward && rewards.PlusFreePassInterval > 0 && r % rewards.PlusFreePassInterval == 0)
            Grant(p, call, *rewards.PlusFreePassReward);
        if (rewards.PlusTrophyReward && rewards.PlusTrophyInterval > 0 && r % rewards.PlusTrophyInterval == 0)
            Achieve(call, Achievement::Kind::Trophy, static_cast<std::int32_t>(rewards.PlusTrophyReward->TrophyType));
    }
}

// How ranks reached by stars reach the player: as the rank-up notice, or in the reply of a purchase whose
// panel shows them itself.
enum class RankNotice { Push, InReply };

// Season stars gained: the new total, with the rewards of every rank they reach paid.
std::int16_t RaiseStars(Progression& p, RouteCall& call, int stars, RankNotice notice) {
    const int before = p.Store.Season(call.UserId).TotalStarsGained;
    // The new total is stored before any reward is paid. A reward may itself contain stars and
    // come back into this function, and that inner call must start from the raised total;
    // otherwise it would pay the same ranks a second time.
    const std::int16_t after = p.Store.AddStars(call.UserId, stars);
    // Example: 18 stars plus 15 make 33, which moves the player from rank 2 to rank 4, so ranks 3
    // and 4 are announced and paid. From 11 to 19 stars the rank stays 2 and only the total
    // changes.
    if (RankOf(after) <= RankOf(before)) return after;
    for (int rank = RankOf(before) + 1; rank <= RankOf(after); ++rank)
        Achieve(call, Achievement::Kind::SeasonRank, rank);
    PayRankRewards(p, call, RankOf(before), RankOf(after), false);
    if (notice == RankNotice::Push)
        call.Hub.Push(call.UserId, "WebConnection", "OnPlayerRankUp",
                      Json::Write(QuendraService::RankUpData(RankOf(before), RankOf(after))));
    return after;
}

RouteReply TournamentEntry(Progression& p, RouteCall& call) {
    const auto read = Json::Read<QuendraService::TournamentEntryRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto& request = read.Value();
    const TierData* tier = TierOf(p, request.GameType, request.TierIndex);
    const auto account = call.Store.Get(call.UserId);
    if (!tier || !account) return Reply(ResponseCode::RecordNotFound);
    UserTournamentProgressData progress = ProgressOf(p, call.UserId, request.GameType);
    // A run whose match was left without a result is still open when the player is shown the tiers again.
    // Its own tier takes it up where it stands, free; another tier ends it as leaving would, unless it has
    // won rounds: those are kept until the player leaves the tier.
    if (progress.CurrentTierIndex && progress.CurrentRoundIndex) {
        if (*progress.CurrentTierIndex == static_cast<std::uint8_t>(tier->TierIndex)) {
            // The reply carries the stored progress and leaves both spent amounts unset, since
            // taking up a run again charges nothing.
            QuendraService::TournamentEntryResponse response;
            response.UserProgress = progress;
            return Ok(response);
        }
        // A run still in its first round gets past this test. It is overwritten below once the new
        // tier's fee is paid, and the fee of the old one is not returned.
        if (*progress.CurrentRoundIndex > 0) return Reply(ResponseCode::NotAllowed);
    }
    // Despite its name, MaxAchievedTierIndex is compared with ViewIndex and holds the highest
    // position open to the player. Winning the tier at ViewIndex 0 sets it to 1 and so opens the
    // tier at ViewIndex 1. A tier without rounds is refused before any fee is taken, because a run
    // in it could neither advance nor end.
    if (tier->ViewIndex > progress.MaxAchievedTierIndex ||
        QuendraService::UserData::GetLevel(account->XP) < tier->LevelRequirement || RoundsOf(*tier).empty())
        return Reply(ResponseCode::NotAllowed);
    const bool gold = tier->EntryPriceType == PriceType::Gold;
    const std::int32_t fee = gold ? tier->EntryGoldFee : tier->EntryChipFee;
    // The fee is widened before it is negated. The same response code reports too little gold as
    // well as too few chips.
    if (!Pay(call, gold ? PriceType::Gold : PriceType::Chip, -std::int64_t{fee}))
        return Reply(ResponseCode::InsufficientChips);
    progress.CurrentTierIndex = static_cast<std::uint8_t>(tier->TierIndex);
    progress.CurrentRoundIndex = 0;
    p.Store.SetTournament(call.UserId, progress);
    QuendraService::TournamentEntryResponse response;
    // Only the amount of the currency actually charged is set in the reply.
    if (gold) response.SpentGolds = fee;
    else response.SpentChips = fee;
    response.UserProgress = progress;
    return Ok(response);
}

RouteReply SkipRound(Progression& p, RouteCall& call) {
    const auto read = Json::Read<QuendraService::SkipRoundRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    UserTournamentProgressData progress = ProgressOf(p, call.UserId, read.Value().GameType);
    const TierData* tier =
        progress.CurrentTierIndex ? TierOf(p, progress.GameType, *progress.CurrentTierIndex) : nullptr;
    if (!tier) return Reply(ResponseCode::RecordNotFound);
    const auto rounds = RoundsOf(*tier);
    // Skipping moves to the next round at that round's own price and pays no prize for the round
    // left behind. In a tier of three rounds, a player at position 0 pays the skip price of
    // position 1; at position 2 the next would be 3, which is refused. Without a current round the
    // first one is taken.
    const std::size_t next = progress.CurrentRoundIndex ? *progress.CurrentRoundIndex + 1u : 0u;
    // The last round cannot be skipped past: it is the one that wins the tier.
    if (next >= rounds.size()) return Reply(ResponseCode::NotAllowed);
    const auto account = Pay(call, rounds[next].SkipPriceType, -std::int64_t{rounds[next].SkipAmount});
    if (!account) return Reply(ResponseCode::InsufficientChips);
    progress.CurrentRoundIndex = static_cast<std::uint8_t>(next);
    p.Store.SetTournament(call.UserId, progress);
    QuendraService::SkipRoundResponse response;
    // These are the balances returned by the payment itself, so no second look at the account is
    // needed.
    response.FinalChips = account->Chips;
    response.FinalGolds = account->Gold;
    response.UserProgress = progress;
    return Ok(response);
}

RouteReply QuitTier(Progression& p, RouteCall& call) {
    const auto read = Json::Read<QuendraService::QuitTierRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    UserTournamentProgressData progress = ProgressOf(p, call.UserId, read.Value().GameType);
    // Leaving needs no open run: the call succeeds either way and answers with the cleared
    // progress. No entry fee goes back to the wallet.
    progress.RemoveProgress();
    p.Store.SetTournament(call.UserId, progress);
    QuendraService::QuitTierResponse response;
    response.UserProgress = progress;
    return Ok(response);
}

// A recorded ranked result moves the player's round: a win pays the round's prize and opens the next round,
// or wins the tier and unlocks the one after it; a loss ends the run in the tier.
void RankedResult(Progression& p, RouteCall& call, const QuendraService::MatchResultRequest& request, bool won) {
    // Counted ahead of the bet test below, because that test ends the function for every match
    // that is not ranked.
    if (request.MatchType == QuendraService::MatchType::Friendly)
        Progress(p, call.UserId, QuendraService::ObjectiveType::PlayFriendlyMatch);
    if (request.Bet != QuendraService::Bet::Ranked) return;
    if (request.GameType == QuendraService::GameType::EightBall) {
        Progress(p, call.UserId, QuendraService::ObjectiveType::PlayEightBallTournament);
        if (won) Progress(p, call.UserId, QuendraService::ObjectiveType::WinEightBallTournament);
    }
    UserTournamentProgressData progress = ProgressOf(p, call.UserId, request.GameType);
    const TierData* tier =
        progress.CurrentTierIndex ? TierOf(p, progress.GameType, *progress.CurrentTierIndex) : nullptr;
    // A ranked result without an open run has already counted for the missions, but moves no round
    // and pays neither prize nor stars.
    if (!tier || !progress.CurrentRoundIndex) return;
    const auto rounds = RoundsOf(*tier);
    const std::size_t round = *progress.CurrentRoundIndex;
    // Stored progress may point past a round list that has become shorter in the content. The
    // result is then ignored, since the position is used as an index below.
    if (round >= rounds.size()) return;
    if (!won) {
        progress.RemoveProgress();
    } else {
        Pay(call, rounds[round].RoundRewardPriceType, rounds[round].RoundReward);
        RaiseStars(p, call, p.Rules.RankedWinStars, RankNotice::Push);
        // In a tier of three rounds, wins at positions 0 and 1 move the run to 1 and 2, and a win
        // at position 2 takes the other branch and wins the tier.
        if (round + 1 < rounds.size()) {
            progress.CurrentRoundIndex = static_cast<std::uint8_t>(round + 1);
        } else {
            Achieve(call, Achievement::Kind::TierChampion, tier->TierIndex);
            progress.RemoveProgress();
            // The maximum keeps what was unlocked earlier: winning the tier at ViewIndex 1 again
            // while position 4 is open gives max(4, 2) = 4.
            progress.MaxAchievedTierIndex =
                std::max<std::uint8_t>(progress.MaxAchievedTierIndex, static_cast<std::uint8_t>(tier->ViewIndex + 1));
        }
    }
    // Win and loss meet here, so the changed progress is written once, after the prize and the
    // stars have been paid.
    p.Store.SetTournament(call.UserId, progress);
}

RouteReply BuyRanks(Progression& p, RouteCall& call) {
    const auto read = Json::Read<QuendraService::BuyRankRequest>(call.Body);
    // The upper limit keeps one purchase at 1000 times 10, or 10000 stars, which fits the 16-bit
    // star total by itself.
    if (!read.Ok() || read.Value().Amount < 1 || read.Value().Amount > 1000) return RouteReply::Fail();
    if (!p.Store.Season(call.UserId).IsKorvelPassPlayer) return Reply(ResponseCode::NotAllowed);
    // Ranks are sold for gold and only to pass owners. At a RankPrice of 20, three ranks cost 60
    // gold and bring 30 stars. The product is formed in 64 bits so that a high price times 1000
    // cannot overflow.
    const std::int64_t price = std::int64_t{call.Content.GameData().RankPrice} * read.Value().Amount;
    if (!call.Store.ChangeWallet(call.UserId, 0, -price)) return Reply(ResponseCode::InsufficientChips);
    QuendraService::PurchaseRankResponse response;
    response.FinalStars = RaiseStars(p, call, kStarsPerRank * read.Value().Amount, RankNotice::InReply);
    // The balances after the ranks' rewards were paid.
    const auto account = call.Store.Get(call.UserId);
    if (!account) return RouteReply::Fail();
    response.FinalChips = static_cast<std::int32_t>(account->Chips);
    response.FinalGolds = static_cast<std::int32_t>(account->Gold);
    return Ok(response);
}

// Pays a prize line: chips, gold and stars here, a trophy through the trophy store, an item through the
// inventory that keeps it. An item the player owns for good is paid as its shop price instead (in chips,
// or in gold when it is sold for gold only), so the prize is never lost.
void Grant(Progression& p, RouteCall& call, const QuendraService::ItemDetailData& prize) {
    // One prize line can carry several parts at once; each part that is set is paid, in this
    // order.
    if (prize.ChipAmount != 0 || prize.GoldAmount != 0)
        call.Store.ChangeWallet(call.UserId, prize.ChipAmount, prize.GoldAmount);
    // Stars in a prize can reach further ranks, whose rewards are then paid inside this call,
    // before the rest of the line.
    if (prize.StarAmount != 0) RaiseStars(p, call, prize.StarAmount, RankNotice::Push);
    if (prize.TrophyItemData)
        Achieve(call, Achievement::Kind::Trophy, static_cast<std::int32_t>(prize.TrophyItemData->TrophyType));
    if (!prize.ItemData) return;
    const std::string id = prize.ItemData->ItemId.ToString();
    bool given = false;
    // The call stands left of the `||` so that every receiver is asked, even after one has taken
    // the item; the other way round, the first success would skip the rest.
    if (call.Additions)
        for (const auto& give : call.Additions->ItemPrize) given = give(call, id) || given;
    if (given) return;
    const auto value = p.PrizeValues.find(id);
    if (value == p.PrizeValues.end()) {
        std::fprintf(stderr, "quendra_server: prize item %s is unknown; not given to %s\n", id.c_str(),
                     call.UserId.c_str());
        return;
    }
    const auto [chips, gold] = value->second;
    // Prices of 500 chips and 20 gold pay 500 chips, 0 chips and 20 gold pay 20 gold, and an item
    // with neither price pays nothing. Only one currency is ever credited.
    call.Store.ChangeWallet(call.UserId, chips > 0 ? chips : 0, chips > 0 ? 0 : std::max(0, gold));
    std::fprintf(stderr, "quendra_server: %s owns prize item %s for good; paid %d %s instead\n", call.UserId.c_str(),
                 id.c_str(), chips > 0 ? chips : std::max(0, gold), chips > 0 ? "chips" : "gold");
}

RouteReply LuckySpin(Progression& p, RouteCall& call) {
    const auto read = Json::Read<QuendraService::LuckySpinRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto& spin = p.Rules.MiniGamesData.LuckySpinData;
    const QuendraService::LuckySpinPackData* pack = nullptr;
    if (spin)
        for (const auto& candidate : spin->LuckySpinPacks)
            if (candidate.LuckySpinPackId == read.Value().LuckySpinPackId) pack = &candidate;
    if (!pack || pack->Items.empty()) return Reply(ResponseCode::PacksNotFound);
    // A spin is paid by the pack's price or by one watched video of the placement.
    const bool byVideo = read.Value().isAdsRequest;
    Guid wonId;
    // The spin is a function of its own so that both ways of paying share it: a priced spin runs
    // it directly, a video spin hands it to the ad rules together with the player and the
    // placement.
    const auto play = [&] {
        // A refused payment returns before the draw, so no prize is given and no mission advances.
        if (!byVideo && !Pay(call, pack->PriceType, -std::int64_t{pack->PriceAmount}))
            return ResponseCode::InsufficientChips;
        auto items = pack->Items;
        // The draw returns a position, and the weights are listed by SpinIndex, so the cells must
        // be in that order for weight i to belong to cell i. The sort works on a copy because the
        // pack belongs to the shared rules.
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a.SpinIndex < b.SpinIndex; });
        const auto& won =
            items[static_cast<std::size_t>(p.Draw(static_cast<int>(items.size()), p.Rules.LuckySpinWeights))];
        // A cell whose prize was left out at start can still be drawn: the spin counts and the
        // cell is reported, but nothing is paid.
        if (won.ItemDetailData) Grant(p, call, *won.ItemDetailData);
        Progress(p, call.UserId, QuendraService::ObjectiveType::PlayLuckySpinMiniGame);
        // `won` refers into the local copy of the cells, which ends with this function, so the id
        // is copied out for the reply.
        wonId = won.LuckSpinItemId;
        return ResponseCode::Success;
    };
    const ResponseCode status =
        byVideo ? p.Videos.Watch(call.UserId, QuendraService::VideoAdType::LuckySpin, play) : play();
    if (status != ResponseCode::Success) return Reply(status);
    // Read after the spin, so the balances include both the price and the prize.
    const auto account = call.Store.Get(call.UserId);
    QuendraService::LuckySpinResponse response;
    response.FinalChips = static_cast<std::int32_t>(account ? account->Chips : 0);
    response.FinalGold = static_cast<std::int32_t>(account ? account->Gold : 0);
    response.SpinItemId = wonId;
    return Ok(response);
}

// Looks for the packet's own Index and not its place in the list. A packet found also proves that
// HighLowData is set, and the play and cash-out handlers rely on that when they dereference it.
const QuendraService::HighLowPacketData* PacketOf(const Progression& p, int index) {
    const auto& data = p.Rules.MiniGamesData.HighLowData;
    if (!data) return nullptr;
    for (const auto& packet : data->HighLowPackets)
        if (packet.Index == index) return &packet;
    return nullptr;
}

RouteReply HighLowReply(RouteCall& call, const HighLowGame& game, HighLowGameState state) {
    // The account is read afresh, so prices and prizes have to be settled before this function is
    // called for the balances to include them.
    const auto account = call.Store.Get(call.UserId);
    QuendraService::HighLowGameResponse response;
    response.BallId = game.BallId;
    response.LastCompletedStepIndex = game.LastCompletedStepIndex;
    response.FinalChips = static_cast<std::int32_t>(account ? account->Chips : 0);
    response.FinalGold = static_cast<std::int32_t>(account ? account->Gold : 0);
    response.GameState = state;
    return Ok(response);
}

RouteReply BeginHighLow(Progression& p, RouteCall& call) {
    const auto read = Json::Read<QuendraService::BeginHighLowGameRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto* packet = PacketOf(p, read.Value().PacketIndex);
    if (!packet || !packet->HighLowPacketSteps || packet->HighLowPacketSteps->empty())
        return Reply(ResponseCode::PacksNotFound);
    // The free packet is played after a watched video, every other one for its entry price.
    const bool free = packet->EntryPrice <= 0;
    // The request must name the matching way to pay: a video for a priced packet is refused, and
    // so is a free packet asked for without one.
    if (read.Value().IsAdsRequest != free) return Reply(ResponseCode::NotAllowed);
    // The first ball may be any of the fifteen, and the completed step is empty, which is
    // different from 0: step 0 means one correct guess.
    const HighLowGame game{packet->Index, p.Ball(0), std::nullopt};
    const auto begin = [&] {
        // Payment comes first, so a game is stored only once it has been paid for.
        if (!free && !Pay(call, packet->EntryPriceType, -std::int64_t{packet->EntryPrice}))
            return ResponseCode::InsufficientChips;
        Progress(p, call.UserId, QuendraService::ObjectiveType::PlayHighLowMiniGame);
        p.Store.SetHighLow(call.UserId, game);
        return ResponseCode::Success;
    };
    const ResponseCode status =
        free ? p.Videos.Watch(call.UserId, QuendraService::VideoAdType::HighLowGame, begin) : begin();
    if (status != ResponseCode::Success) return Reply(status);
    return HighLowReply(call, game, HighLowGameState::Start);
}

RouteReply PlayHighLow(Progression& p, RouteCall& call) {
    const auto read = Json::Read<QuendraService::PlayHighLowGameRequest>(call.Body);
    auto game = p.Store.HighLow(call.UserId);
    if (!read.Ok() || !game) return RouteReply::Fail();
    const auto* packet = PacketOf(p, game->PacketIndex);
    if (!packet) return Reply(ResponseCode::PacksNotFound);
    // The ball on the table is excluded, so a guess can never tie. With ball 8 on the table and 11
    // drawn, High is correct and Low is not.
    const int next = p.Ball(game->BallId);
    const bool high = read.Value().Guess == QuendraService::HighLowGuessType::High;
    const bool correct = high ? next > game->BallId : next < game->BallId;
    game->BallId = next;
    if (!correct) {
        // A wrong guess ends the game without a prize, whatever steps were completed. The reply
        // still shows the ball that decided it, because BallId was replaced just before.
        p.Store.SetHighLow(call.UserId, std::nullopt);
        return HighLowReply(call, *game, HighLowGameState::Defeat);
    }
    // Steps count from 0: the first correct guess sets 0, the second 1.
    game->LastCompletedStepIndex = game->LastCompletedStepIndex ? *game->LastCompletedStepIndex + 1 : 0;
    const auto& data = *p.Rules.MiniGamesData.HighLowData;
    // The jackpot lies where the last packet step is reached: an interval of 3 and 5 steps need 15
    // correct guesses, so it falls at completed index 14. The lower limit of 1 keeps an interval
    // of 0 from putting the jackpot at 0 guesses. Reading the size relies on BeginHighLow, which
    // refuses packets without steps.
    const std::int64_t jackpotAt =
        std::int64_t{std::max(1, data.CashOutInterval)} * static_cast<std::int64_t>(packet->HighLowPacketSteps->size());
    if (*game->LastCompletedStepIndex + 1 >= jackpotAt) {
        if (const auto* step = data.GetReachedRewardStep(*packet, game->LastCompletedStepIndex);
            step && step->ItemDetailData)
            Grant(p, call, *step->ItemDetailData);
        // At the jackpot the prize is paid and the game closed at once, so the player has nothing
        // left to cash out.
        p.Store.SetHighLow(call.UserId, std::nullopt);
        return HighLowReply(call, *game, HighLowGameState::Jackpot);
    }
    p.Store.SetHighLow(call.UserId, game);
    return HighLowReply(call, *game, HighLowGameState::Victory);
}

RouteReply CashOutHighLow(Progression& p, RouteCall& call) {
    const auto game = p.Store.HighLow(call.UserId);
    const auto* packet = game ? PacketOf(p, game->PacketIndex) : nullptr;
    if (!game || !packet) return RouteReply::Fail();
    const auto& data = *p.Rules.MiniGamesData.HighLowData;
    // Cashing out needs at least one full interval of correct guesses. With an interval of 3,
    // completed index 2 means three guesses and is allowed; index 1 means two and is refused, and
    // the game stays open.
    if (!game->LastCompletedStepIndex || *game->LastCompletedStepIndex + 1 < data.CashOutInterval)
        return Reply(ResponseCode::NotAllowed);
    if (const auto* step = data.GetReachedRewardStep(*packet, game->LastCompletedStepIndex);
        step && step->ItemDetailData)
        Grant(p, call, *step->ItemDetailData);
    // Removing the game is what makes the prize payable once: a later cash-out finds no game and
    // fails.
    p.Store.SetHighLow(call.UserId, std::nullopt);
    Progress(p, call.UserId, QuendraService::ObjectiveType::CashoutHighLowMiniGame);
    return HighLowReply(call, *game, HighLowGameState::CashedOut);
}

RouteReply RenewHighLow(Progression& p, RouteCall& call) {
    const auto read = Json::Read<QuendraService::RenewHighLowGameRequest>(call.Body);
    auto game = p.Store.HighLow(call.UserId);
    // Only a game still open can be renewed, and only under its own packet index. A wrong guess
    // has already removed the game, so it cannot be renewed afterwards.
    if (!read.Ok() || !game || read.Value().PacketIndex != game->PacketIndex) return RouteReply::Fail();
    const auto* packet = PacketOf(p, game->PacketIndex);
    if (!packet) return Reply(ResponseCode::PacksNotFound);
    if (!Pay(call, packet->RenewPriceType, -std::int64_t{packet->RenewPrice}))
        return Reply(ResponseCode::InsufficientChips);
    // Renewing buys a different ball and nothing else: the completed steps stay, and the old ball
    // is excluded so the paid change is always visible.
    game->BallId = p.Ball(game->BallId);
    p.Store.SetHighLow(call.UserId, game);
    return HighLowReply(call, *game, HighLowGameState::StartAgain);
}

using QuendraService::KorvelPassType;
using QuendraService::ObjectiveState;
using Mission = ProgressionStore::Mission;

// UTC ticks are the unit of the stored expiry times; divided by the ticks of a day they give the
// day number used for the daily replacement.
std::int64_t Now() { return DateTime::UtcNow().Ticks(); }

// Drops expired and replaced missions and hands out new ones up to the season's count of each pass kind.
std::vector<Mission> CurrentMissions(Progression& p, const std::string& userId) {
    const auto& templates = p.Rules.Objectives;
    std::vector<Mission> kept;
    for (const Mission& mission : p.Store.Missions(userId)) {
        // Template is an index into the content's list, which may have become shorter since the
        // mission was handed out. Such missions are dropped here, and the functions that use the
        // returned missions index the list without a check of their own.
        const bool known = mission.Template >= 0 && static_cast<std::size_t>(mission.Template) < templates.size();
        if (!known || mission.State == ObjectiveState::Replaced || mission.ExpireTicks <= Now())
            p.Store.DeleteMission(userId, mission.Id);
        else kept.push_back(mission);
    }
    for (KorvelPassType kind : {KorvelPassType::FreePass, KorvelPassType::KorvelPass}) {
        const int wanted = kind == KorvelPassType::FreePass ? p.Rules.SeasonData.FreePassObjectiveCount
                                                            : p.Rules.SeasonData.KorvelPassObjectiveCount;
        std::vector<int> candidates;
        for (std::size_t t = 0; t < templates.size(); ++t) {
            // A template already held, in whatever state, is no candidate, so a player never has
            // the same mission twice at one time.
            const bool held = std::any_of(kept.begin(), kept.end(),
                                          [&](const Mission& m) { return m.Template == static_cast<int>(t); });
            if (templates[t].KorvelPassObjectiveType == kind && !held) candidates.push_back(static_cast<int>(t));
        }
        // Completed and claimed missions count as held too. A claimed one therefore fills its
        // place until it expires, and only then does a new one arrive.
        int have = static_cast<int>(std::count_if(kept.begin(), kept.end(), [&](const Mission& m) {
            return templates[static_cast<std::size_t>(m.Template)].KorvelPassObjectiveType == kind;
        }));
        // With 3 wanted and 2 held, one is drawn. When the templates of this kind run out, the
        // player simply gets fewer.
        for (; have < wanted && !candidates.empty(); ++have) {
            const std::size_t pick = static_cast<std::size_t>(p.Draw(static_cast<int>(candidates.size()), {}));
            const Mission made{Guid::NewGuid().ToString(), candidates[pick], 0, ObjectiveState::InProgress,
                               Now() + std::int64_t{p.Rules.ObjectiveHours} * 3600 * TimeSpan::TicksPerSecond};
            // Removed so that the next turn of this loop cannot draw the same template again.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
            p.Store.PutMission(userId, made);
            kept.push_back(made);
        }
    }
    return kept;
}

QuendraService::PlayerObjectiveData RecordOf(const Progression& p, const Mission& mission) {
    // Starts from a copy of the template, so type, goal and reward come from the content. The
    // player's own id, progress, state and expiry are then laid over it.
    QuendraService::PlayerObjectiveData data = p.Rules.Objectives[static_cast<std::size_t>(mission.Template)];
    data.Id = mission.Id;
    data.Progress = mission.Progress;
    data.State = mission.State;
    data.ExpireDate = DateTime(mission.ExpireTicks, DateTimeKind::Utc);
    return data;
}

QuendraService::GetPlayerObjectivesResponse MissionList(Progression& p, const std::string& userId) {
    QuendraService::GetPlayerObjectivesResponse response;
    response.Objectives = std::vector<QuendraService::PlayerObjectiveData>{};
    // Reading the list also keeps it up: expired missions are dropped and new ones are handed out
    // and stored on the way.
    for (const Mission& mission : CurrentMissions(p, userId)) response.Objectives->push_back(RecordOf(p, mission));
    return response;
}

// Counts one event of a kind toward the player's missions of that kind.
void Progress(Progression& p, const std::string& userId, QuendraService::ObjectiveType type) {
    for (Mission mission : CurrentMissions(p, userId)) {
        const auto& data = p.Rules.Objectives[static_cast<std::size_t>(mission.Template)];
        // Pass missions advance for every player, with or without the pass; ownership is checked
        // when the reward is claimed. Completed and claimed missions no longer count.
        if (data.Type != type || mission.State != ObjectiveState::InProgress) continue;
        // Progress stops at the goal: with a goal of 5, the step from 4 to 5 also completes the
        // mission. Several missions of one kind each gain a step from the same event.
        mission.Progress = std::min(data.ProgressGoal, mission.Progress + 1);
        if (mission.Progress >= data.ProgressGoal) mission.State = ObjectiveState::Completed;
        p.Store.PutMission(userId, mission);
    }
}

RouteReply GetObjectives(Progression& p, RouteCall& call) { return Ok(MissionList(p, call.UserId)); }

// A step of a mission reported by the client (pockets, practice, chat, visits).
RouteReply ProgressObjective(Progression& p, RouteCall& call) {
    const auto read = Json::Read<QuendraService::ProgressInGameObjectiveRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    Progress(p, call.UserId, read.Value().ObjectiveType);
    return {ResponseCode::Success, "true"};
}

RouteReply ClaimObjective(Progression& p, RouteCall& call) {
    const auto read = Json::Read<QuendraService::ClaimObjectiveRewardRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    for (Mission mission : CurrentMissions(p, call.UserId)) {
        if (mission.Id != read.Value().UserObjectiveId) continue;
        if (mission.State == ObjectiveState::Claimed) return Reply(ResponseCode::RewardAlreadyClaimed);
        if (mission.State != ObjectiveState::Completed) return Reply(ResponseCode::NotAllowed);
        const auto& data = p.Rules.Objectives[static_cast<std::size_t>(mission.Template)];
        // Missions progress without the pass, so this is where a completed pass mission is held
        // back. It stays completed and can be claimed if the pass is bought before it expires.
        if (data.KorvelPassObjectiveType == KorvelPassType::KorvelPass &&
            !p.Store.Season(call.UserId).IsKorvelPassPlayer)
            return Reply(ResponseCode::NotAllowed);
        // The claimed state is stored before the stars are paid, so a repeated claim is answered
        // as already claimed and pays nothing.
        mission.State = ObjectiveState::Claimed;
        // The expiry is reset from the moment of the claim: with 60 minutes, the mission is listed
        // for one more hour, even if its original time would have ended sooner or later.
        mission.ExpireTicks = Now() + std::int64_t{p.Rules.ClaimedObjectiveMinutes} * 60 * TimeSpan::TicksPerSecond;
        p.Store.PutMission(call.UserId, mission);
        QuendraService::ClaimObjectiveRewardResponse response;
        response.FinalStars = RaiseStars(p, call, data.RewardValue, RankNotice::Push);
        // Read after the stars, because a rank reached by them may have paid chips or gold.
        if (const auto account = call.Store.Get(call.UserId)) {
            response.FinalChips = static_cast<std::int32_t>(account->Chips);
            response.FinalGolds = static_cast<std::int32_t>(account->Gold);
        }
        return Ok(response);
    }
    return Reply(ResponseCode::RecordNotFound);
}

// One replacement a day, of a mission still in progress; pass missions only for pass owners.
RouteReply ReplaceObjective(Progression& p, RouteCall& call) {
    // The body is a bare JSON string, the id of the mission to replace.
    const auto read = Json::Read<std::string>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    // The day changes at midnight UTC for every player, whatever the local time. Comparing day
    // numbers means a replacement late in the evening and another just after midnight are both
    // allowed.
    const std::int64_t today = Now() / TimeSpan::TicksPerDay;
    if (p.Store.ReplacedDay(call.UserId) == today) return Reply(ResponseCode::DailyLimitExceeded);
    for (Mission mission : CurrentMissions(p, call.UserId)) {
        if (mission.Id != read.Value()) continue;
        const auto& data = p.Rules.Objectives[static_cast<std::size_t>(mission.Template)];
        if (mission.State != ObjectiveState::InProgress ||
            (data.KorvelPassObjectiveType == KorvelPassType::KorvelPass &&
             !p.Store.Season(call.UserId).IsKorvelPassPlayer))
            return Reply(ResponseCode::NotAllowed);
        mission.State = ObjectiveState::Replaced;
        // Marking is enough here: the list built for the reply drops replaced missions and fills
        // the empty place with a new one.
        p.Store.PutMission(call.UserId, mission);
        // The day is recorded only after a mission was really replaced, so a refused or unknown
        // one does not use up the daily chance.
        p.Store.SetReplacedDay(call.UserId, today);
        return Ok(MissionList(p, call.UserId));
    }
    return Reply(ResponseCode::RecordNotFound);
}

} // namespace

// The rules must be read and their prizes completed before the first handler can use them. The
// catalogue is needed only during this call, while the database and the ad rules are used by the
// handlers later.
void AddProgressionRoutes(RouteTable& table, ServiceDatabase& database, const std::filesystem::path& contentFolder,
                          const ShopCatalogue& shop, VideoAdRules& videos) {
    auto p = std::make_shared<Progression>(ReadRules(contentFolder / "progression.json"), database, videos);
    CompletePrizeItems(*p, shop);
    // This helper refers to the table only while the routes are being added. The function it
    // registers holds its own copy of the shared pointer and the handler.
    auto route = [&table, p](std::string_view name, RouteReply (*handler)(Progression&, RouteCall&)) {
        table.Add(name, true, [p, handler](RouteCall& call) { return handler(*p, call); });
    };
    route(Routes::TournamentEntry, TournamentEntry);
    route(Routes::TournamentSkipRound, SkipRound);
    route(Routes::TournamentQuitTier, QuitTier);
    route(Routes::BuyRanks, BuyRanks);
    route(Routes::LuckySpin, LuckySpin);
    route(Routes::BeginHighLowGame, BeginHighLow);
    route(Routes::PlayHighLowGame, PlayHighLow);
    route(Routes::CashOutHighLowGame, CashOutHighLow);
    route(Routes::RenewHighLowGame, RenewHighLow);
    route(Routes::GetPlayerObjectives, GetObjectives);
    route(Routes::ClaimObjectiveReward, ClaimObjective);
    route(Routes::ReplaceUserObjective, ReplaceObjective);
    route(Routes::ProgressPlayerObjective, ProgressObjective);
    table.Add(Routes::GetSeasonData, true, [p](RouteCall&) { return Ok(p->Rules.SeasonData); });
    table.Additions.Login.push_back([p](RouteCall&, QuendraService::LoginData& login) {
        login.SeasonData = p->Rules.SeasonData;
        login.TournamentTierData = p->Rules.TournamentTierData;
        login.MiniGamesData = p->Rules.MiniGamesData;
    });
    table.Additions.GameData.push_back(
        [p](RouteCall&, QuendraService::GameData& data) { data.SeasonRewards = p->Rules.SeasonRewards; });
    table.Additions.Profile.push_back([p](RouteCall& call, QuendraService::UserData& user) {
        user.UserSeasonProgressData = p->Store.Season(call.UserId);
        user.UserTournamentProgressList = p->Store.Tournaments(call.UserId);
        // Must follow the assignment of the season progress above, which would otherwise overwrite
        // the flag.
        user.UserSeasonProgressData->IsObjectiveReplacedThisDay =
            p->Store.ReplacedDay(call.UserId) == Now() / TimeSpan::TicksPerDay;
    });
    // The season pass offers: one pass per season, and the bundle's ranks as their stars.
    table.Additions.OfferCheck.push_back(
        [p](RouteCall& call, const QuendraService::OfferData& offer) -> std::optional<ResponseCode> {
            const bool pass = offer.OfferType == QuendraService::ItemOfferType::KorvelPassOffer ||
                              offer.OfferType == QuendraService::ItemOfferType::KorvelPassWith25Ranks;
            // A returned code refuses the offer, an empty result raises no objection. Offers that
            // are not for the pass go through without a look at the season.
            if (pass && p->Store.Season(call.UserId).IsKorvelPassPlayer) return ResponseCode::NotAllowed;
            return std::nullopt;
        });
    table.Additions.OfferBought.push_back(
        [p](RouteCall& call, const QuendraService::OfferData& offer, QuendraService::BuyOfferResponse& response) {
            using QuendraService::ItemOfferType;
            if (offer.OfferType != ItemOfferType::KorvelPassOffer &&
                offer.OfferType != ItemOfferType::KorvelPassWith25Ranks) {
                // Other offers leave the season alone, and the reply just repeats the current star
                // total.
                response.FinalStars = p->Store.Season(call.UserId).TotalStarsGained;
                return;
            }
            // The paid track of the ranks already reached, then the bundle's ranks with all their rewards.
            p->Store.SetKorvelPassPlayer(call.UserId, true);
            Achieve(call, Achievement::Kind::KorvelPass, 0);
            const int rank = RankOf(p->Store.Season(call.UserId).TotalStarsGained);
            // Equal ranks keep the free track from being paid again, while the paid track is paid
            // from its start. A buyer with 34 stars is at rank 4 and gets the paid rewards up to
            // rank 4. The bundle then raises the total to 284, rank 29, and pays both tracks for
            // ranks 5 to 29.
            PayRankRewards(*p, call, rank, rank, true);
            response.FinalStars = offer.OfferType == ItemOfferType::KorvelPassWith25Ranks
                                      ? RaiseStars(*p, call, kStarsPerRank * kBundleRanks, RankNotice::InReply)
                                      : p->Store.Season(call.UserId).TotalStarsGained;
            if (const auto account = call.Store.Get(call.UserId)) {
                // Balances are kept in 64 bits but the reply holds 32, so a larger one is shown as
                // the 32-bit maximum.
                response.FinalChips = static_cast<std::int32_t>(std::min<std::int64_t>(account->Chips, INT32_MAX));
                response.FinalGolds = static_cast<std::int32_t>(std::min<std::int64_t>(account->Gold, INT32_MAX));
            }
        });
    table.Additions.Result.push_back([p](RouteCall& call, const QuendraService::MatchResultRequest& request, bool won) {
        RankedResult(*p, call, request, won);
    });
    table.Additions.LevelUp.push_back([p](RouteCall& call, QuendraNetwork::LevelUpData& level) {
        // Several levels gained at once are paid together: at 5 stars a level, going from level 3
        // to 5 brings 10.
        const int stars = p->Rules.LevelUpStars * (level.NewLevel() - level.OldLevel());
        level.SetStarsGained(stars);
        level.SetFinalStarAmount(stars > 0 ? RaiseStars(*p, call, stars, RankNotice::Push)
                                           : p->Store.Season(call.UserId).TotalStarsGained);
    });
}

} // namespace Quendra
