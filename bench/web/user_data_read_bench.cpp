// Reading the largest profile record from JSON, at the size of a well-stocked account.
#include "platform/json/json.h"
#include "records/web/user_data.h"

#include <benchmark/benchmark.h>

namespace {

using namespace QuendraService;

// Builds the profile in memory and serialises it, so the text has the form that the reader
// expects. Item ids and times are taken afresh on each call, so two calls give different text.
std::string LargeProfileJson(int items) {
    UserData profile;
    profile.UserId = "5f0c6a1e-0000-4000-8000-000000000001";
    profile.Name = "Benchmark";
    profile.Chips = 12345678901;
    profile.Elo = 1543.25;
    for (int i = 0; i < items; ++i) {
        ItemData data;
        data.ItemId = Quendra::Guid::NewGuid();
        // Cycles through the class values 1 to 5, never 0.
        data.ItemClass = static_cast<ItemClassType>(1 + i % 5);
        data.Name = "Item " + std::to_string(i);
        data.Description = "ID_Item" + std::to_string(i);
        data.Power = i % 100;
        data.ImageName = "item_" + std::to_string(i);
        // The item type has to be given a value before its fields are set through the arrow.
        data.ItemType = ItemTypeData{};
        data.ItemType->ShopItemType = ShopItemType::Periodic;
        data.ItemType->ItemDuration = 86400 * 7;
        profile.UserItems->push_back(UserItemData(data, Quendra::DateTime::UtcNow(), i, i % 7 == 0, PriceType::Gold));
    }
    // Both lists are created before anything is pushed. With fewer than 4 items the loop below
    // adds nothing and they remain present but empty; 200 items give 50 offers and 50 rewards.
    profile.LobbyOffers.emplace();
    profile.RewardItems.emplace();
    for (int i = 0; i < items / 4; ++i) {
        OfferData offer;
        offer.OfferId = "offer-" + std::to_string(i);
        offer.Description = "ID_Offer";
        offer.OfferRewards = std::vector<ItemDetailData>(3);
        profile.LobbyOffers->push_back(offer);
        ItemDetailData reward;
        reward.ChipAmount = 100 * i;
        profile.RewardItems->push_back(reward);
    }
    // These two lists keep their size whatever the item count, so the JSON does not shrink in
    // proportion for small profiles.
    profile.ChallengeProgress = std::vector<ChallengeProgress>(40);
    profile.UserTournamentProgressList = std::vector<UserTournamentProgressData>(6);
    profile.ScreenHasNewItemStatusDictionary =
        std::map<ScreenHasNewItemStatus, bool>{{ScreenHasNewItemStatus::Shop, true}};
    return Quendra::Json::Write(profile);
}

void ReadUserData(benchmark::State& state) {
    // The text is made once, outside the timing, and each pass parses the same string.
    const std::string json = LargeProfileJson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto read = Quendra::Json::Read<UserData>(json);
        if (!read.Ok()) state.SkipWithError(read.Error().c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(json.size()));
    state.counters["json_bytes"] = static_cast<double>(json.size());
}

void WriteUserData(benchmark::State& state) {
    // The profile comes from a round trip through JSON, so the writer is timed on a record as the
    // reader fills it.
    const auto profile = Quendra::Json::Read<UserData>(LargeProfileJson(static_cast<int>(state.range(0)))).Value();
    for (auto _ : state) benchmark::DoNotOptimize(Quendra::Json::Write(profile));
}

} // namespace

BENCHMARK(ReadUserData)->Arg(20)->Arg(200);
BENCHMARK(WriteUserData)->Arg(200);
