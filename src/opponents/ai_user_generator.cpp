/*
 * Builds the profile of a computer opponent from the active player's name and Elo. GenerateAIUser
 * draws the name and rating first, looks the division up from that rating and then adds the items.
 * The draws are static functions over a given generator, wrapped by members that take one from the
 * clock. Register hands the whole to the web connection as a callback.
 */
#include "opponents/ai_user_generator.h"
#include "platform/core/service_locator.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include "frame/log/logger.h"
#include "platform/core/random.h"
#include "progression/v2_division_manager.h"
#include "records/web/item_data.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using namespace QuendraService;

namespace {

// The library's double to 32-bit conversion: nearest, halves to even; none when it does not fit.
std::optional<int> ToInt(double value) {
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, which fails both comparisons, also gives no
    // value.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<int>(rounded);
}

constexpr double kDefaultElo = 1000.0;

} // namespace

AIUserGenerator& AIUserGenerator::Instance() { return ServiceLocator::Get<AIUserGenerator>("AIUserGenerator"); }

std::shared_ptr<UserData> AIUserGenerator::GenerateAIUser(const std::optional<std::vector<DivisionData>>& divisions,
                                                          const std::string& activeUserName, double activeUserElo) {
    auto user = std::make_shared<UserData>();
    user->Name = GenerateAIUserName(activeUserName);
    user->FlagShown = false;
    user->FacebookId = "";
    user->ImageUrl = "";
    user->XP = 1000;
    user->Elo = CalculateAIUserElo(activeUserElo);
    // Set before GenerateAIUserItems, which fills the profile held in AIUser and returns at once
    // when there is none.
    AIUser = user;
    user->DisplayName = user->Name;
    // Without a matching division the profile keeps its default DivisionData.
    if (const DivisionData* division = V2DivisionManager::GetDivisionDataFromElo(divisions, user->Elo))
        user->DivisionData = *division;
    GenerateAIUserItems();
    return AIUser;
}

std::string AIUserGenerator::GenerateAIUserName(const std::string& activeUserName) const {
    Random random = Random::FromClock();
    return GenerateAIUserName(activeUserName, random);
}

std::string AIUserGenerator::GenerateAIUserName(const std::string& activeUserName, Random& random) {
    std::string name;
    // Draws again on a match with the active player's name, so the two names differ.
    do {
        name = "Guest" + std::to_string(random.Range(10000, 100000));
    } while (name == activeUserName);
    return name;
}

double AIUserGenerator::CalculateAIUserElo(double activeUserElo) const {
    Random random = Random::FromClock();
    return CalculateAIUserElo(activeUserElo, random);
}

double AIUserGenerator::CalculateAIUserElo(double e, Random& random) {
    // The rating's place in a repeating 2000-point cycle picks the range: the first 750 points
    // give a weaker opponent, the rest a close one. 2100 gives 8.4, wrapped to 0.4, so the draw
    // runs from 1000 to 1990; 1200 gives 4.8, so it runs from 1020 to 1230.
    const double band = std::fmod(e / 250.0, 8.0);
    const bool weaker = band < 3.0;
    // fmod keeps the result below 8, so only NaN gets here, from a rating that is NaN or infinite.
    if (!(band < 8.0)) {
        Logger::LogWarning("AIUserGenerator: the player's Elo is not a number, using " + std::to_string(kDefaultElo));
        return kDefaultElo;
    }
    const auto lo = ToInt(weaker ? e - 1100.0 : e - 180.0), hi = ToInt(weaker ? e - 110.0 : e + 30.0);
    if (!lo || !hi) {
        // Far outside any account's range: the plain rating rather than an overflow.
        Logger::LogWarning("AIUserGenerator: Elo " + std::to_string(e) + " out of range, using " +
                           std::to_string(kDefaultElo));
        return kDefaultElo;
    }
    return static_cast<double>(random.Range(*lo, *hi));
}

void AIUserGenerator::GenerateAIUserItems() {
    if (!AIUser) return;
    if (!AIUser->UserItems) AIUser->UserItems.emplace();
    ItemTypeData type;
    type.ShopItemType = ShopItemType::Periodic;
    const ItemData cue(Guid::Empty(), ItemClassType::CueStick, "Dastrow", "ID_Dastrow", 40, 60, 40, 0, 0, "Dastrow",
                       type, ItemRarityType::Undefined);
    const ItemData chalk(Guid::Empty(), ItemClassType::Chalk, "Aragonite", "ID_Aragonite", 20, 0, 0, 0, 0, "Aragonite",
                         type, ItemRarityType::Undefined);
    AIUser->UserItems->push_back(UserItemData(cue, std::nullopt, 1, true, std::nullopt));
    AIUser->UserItems->push_back(UserItemData(chalk, std::nullopt, 1, true, std::nullopt));
}

void AIUserGenerator::Register() {
    // The callback captures nothing and looks the instance up at each call, so registering does
    // not need the generator to exist yet.
    WebApiConnection::GenerateAIOpponent = [](const std::optional<std::vector<DivisionData>>& divisions,
                                              const std::string& name,
                                              double elo) { return Instance().GenerateAIUser(divisions, name, elo); };
}

} // namespace Quendra
