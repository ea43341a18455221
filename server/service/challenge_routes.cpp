#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <nlohmann/json.hpp>
#include "platform/json/guid.h"
#include "platform/json/json.h"
#include "server/service/challenge_store.h"
#include "server/service/game_content.h"
#include "server/service/route_table.h"
#include "server/service/service_database.h"
#include "records/web/buy_offer_response.h"
#include "records/web/challenge_complete_response.h"
#include "records/web/offer_data.h"
#include "records/web/challenge_reward_response.h"
#include "records/web/tutorial_module_request.h"
#include "records/web/tutorial_module_response.h"
#include "records/web/challenge_step_result_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "records/web/token_generator.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

// Every tenth of a set's stars earns a reward: the chips of the milestone.
constexpr int kMilestones = 3;
// What one ticket offer gives.
constexpr std::int32_t kTicketOfferTickets = 15;

// How many steps each set of the challenge document the content host serves has, by set, read once. Only the
// count matters here; a document the service cannot read offers no set (its steps are refused, its rewards none).
const std::map<int, int>& StepCounts(const GameContent& content) {
    static std::once_flag once;
    static std::map<int, int> counts;
    std::call_once(once, [&] {
        const auto served = content.HostFile("challengedata/Android/challengedata");
        if (!served) return;
        const auto bundle = nlohmann::json::parse(served->Bytes, nullptr, false);
        if (!bundle.is_object() || !bundle.contains("Assets") || !bundle["Assets"].is_object() ||
            bundle["Assets"].empty() || !bundle["Assets"].begin().value().is_string())
            return;
        const auto document =
            nlohmann::json::parse(bundle["Assets"].begin().value().get<std::string>(), nullptr, false);
        if (!document.is_object() || !document.contains("ChallengeItems") || !document["ChallengeItems"].is_array()) {
            std::fprintf(stderr, "quendra_server: the challenge document has no \"ChallengeItems\" list\n");
            return;
        }
        for (const auto& set : document["ChallengeItems"]) {
            if (!set.is_object() || !set.contains("ChallengeIndex") || !set["ChallengeIndex"].is_number_integer())
                continue;
            const auto steps = set.find("Steps");
            counts[set["ChallengeIndex"].get<int>()] =
                steps != set.end() && steps->is_array() ? static_cast<int>(steps->size()) : 0;
        }
    });
    return counts;
}

// The steps of a set, 0 for a set the document lacks.
int StepsOf(const GameContent& content, int set) {
    const auto& counts = StepCounts(content);
    const auto found = counts.find(set);
    return found == counts.end() ? 0 : found->second;
}

// The most stars a set gives.
int MaxStars(const GameContent& content, int set) { return 3 * StepsOf(content, set); }

std::vector<QuendraService::ChallengeRewardData> Milestones(int maxStars) {
    std::vector<QuendraService::ChallengeRewardData> out;
    for (int m = 1; m <= kMilestones && maxStars > 0; ++m) {
        QuendraService::ChallengeRewardData reward;
        reward.RequiredStarCount = maxStars * m / kMilestones;
        QuendraService::ItemDetailData chips;
        chips.ChipAmount = 250 * m;
        reward.ItemDetailData = chips;
        out.push_back(reward);
    }
    return out;
}

struct ChallengeRoutes {
    explicit ChallengeRoutes(ServiceDatabase& database) : Store(database) {}

    // One finished step: refused unless the step exists, the stars are 1 to 3 and the digest is the
    // client's over set, step, stars and the caller; the better result is kept.
    RouteReply StepResult(RouteCall& call) {
        const auto read = Json::Read<QuendraService::ChallengeStepResultRequest>(call.Body);
        if (!read.Ok()) return RouteReply::Fail();
        const auto& request = read.Value();
        const int set = static_cast<int>(request.ChallengeSet);
        if (request.StepNumber < 0 || request.StepNumber >= StepsOf(call.Content, set) || request.StepStars < 1 ||
            request.StepStars > 3)
            return RouteReply::Fail();
        const std::string expected = std::string(EnumName(request.ChallengeSet)) + std::to_string(request.StepNumber) +
                                     std::to_string(request.StepStars) + call.UserId + HashString;
        {
            std::lock_guard lock(HasherMutex);
            if (Hasher.GenerateSha1(expected) != request.ResultDigest) return {ResponseCode::NotAllowed, "null"};
        }
        const int maxStars = MaxStars(call.Content, set);
        const int before = Store.StarsInSet(call.UserId, set);
        Store.RecordStep(call.UserId, set, request.StepNumber, request.StepStars);
        const int after = Store.StarsInSet(call.UserId, set);
        QuendraService::ChallengeCompleteResponse reply;
        reply.ItemDetailData.emplace();
        for (const auto& milestone : Milestones(maxStars))
            if (before < milestone.RequiredStarCount && after >= milestone.RequiredStarCount)
                reply.ItemDetailData->push_back(*milestone.ItemDetailData);
        return {ResponseCode::Success, Json::Write(reply)};
    }

    RouteReply RewardData(RouteCall& call) {
        const auto set = Json::Read<std::int32_t>(call.Body);
        if (!set.Ok()) return RouteReply::Fail();
        QuendraService::ChallengeRewardResponse reply;
        reply.UserStarCount = Store.StarsInSet(call.UserId, set.Value());
        reply.ChallengeRewardData = Milestones(MaxStars(call.Content, set.Value()));
        return {ResponseCode::Success, Json::Write(reply)};
    }

    RouteReply ConsumeTicket(RouteCall& call) {
        const std::int32_t left = Store.ConsumeTicket(call.UserId);
        if (left < 0) return {ResponseCode::ItemNotFound, "0"};
        return {ResponseCode::Success, std::to_string(left)};
    }

    // A completed or skipped module is no longer due; skipping everything leaves only that mark, and the
    // account is done once no module is due.
    RouteReply UpdateTutorialState(RouteCall& call) {
        const auto request = Json::Read<QuendraService::TutorialModuleRequest>(call.Body);
        if (!request.Ok()) return RouteReply::Fail();
        const auto flag = static_cast<std::int32_t>(request.Value().TutorialState);
        if (flag <= 0 || flag > 255) return RouteReply::Fail();
        constexpr std::int32_t skippedAll = static_cast<std::int32_t>(QuendraService::TutorialState::SkippedAll);
        constexpr std::int32_t modules = 4 | 8 | 16 | 32 | 64 | 128;
        std::int32_t state = flag == skippedAll ? skippedAll : Store.TutorialState(call.UserId) & ~flag;
        if ((state & modules) == 0) state |= static_cast<std::int32_t>(QuendraService::TutorialState::Completed);
        Store.SetTutorialState(call.UserId, state);
        QuendraService::TutorialModuleResponse reply;
        reply.TutorialState = static_cast<QuendraService::TutorialState>(state);
        return {ResponseCode::Success, Json::Write(reply)};
    }

    // The player's stars and tutorial flags in every profile the service sends.
    void FillProfile(const std::string& userId, QuendraService::UserData& user) {
        user.ChallengeProgress = Store.Progress(userId);
        user.TutorialState = static_cast<QuendraService::TutorialState>(Store.TutorialState(userId));
    }

    // The tickets, as one counted item, in every list of the player's items.
    void FillItems(const std::string& userId, std::vector<QuendraService::UserItemData>& items) {
        QuendraService::ItemTypeData counted;
        counted.ShopItemType = QuendraService::ShopItemType::Numerable;
        counted.ItemValue = 1;
        QuendraService::ItemData ticket(Guid(), QuendraService::ItemClassType::Ticket, "Ticket", "Ticket", 0, 0, 0, 0,
                                        0, "Ticket", counted, QuendraService::ItemRarityType::Undefined);
        items.push_back(QuendraService::UserItemData(ticket, std::nullopt, Store.Tickets(userId), false, std::nullopt));
    }

    ChallengeStore Store;
    // The text the client salts its step digests with (the match's shared secret); empty as the client's default.
    std::string HashString;
    std::mutex HasherMutex;
    QuendraService::TokenGenerator Hasher;
};

} // namespace

void AddChallengeRoutes(RouteTable& table, ServiceDatabase& database) {
    auto routes = std::make_shared<ChallengeRoutes>(database);
    auto bind = [routes](RouteReply (ChallengeRoutes::*handler)(RouteCall&)) {
        return [routes, handler](RouteCall& call) { return (*routes.*handler)(call); };
    };
    table.Add(Routes::ChallengeProgress, true, bind(&ChallengeRoutes::StepResult));
    table.Add(Routes::GetChallengeRewardData, true, bind(&ChallengeRoutes::RewardData));
    table.Add(Routes::ConsumeTicket, true, bind(&ChallengeRoutes::ConsumeTicket));
    table.Add(Routes::UpdateTutorialState, true, bind(&ChallengeRoutes::UpdateTutorialState));
    AddProfileFiller(
        [routes](const std::string& userId, QuendraService::UserData& user) { routes->FillProfile(userId, user); });
    AddUserItemFiller([routes](const std::string& userId, std::vector<QuendraService::UserItemData>& items) {
        routes->FillItems(userId, items);
    });
    // A ticket offer adds its tickets to the ones the challenges spend.
    table.Additions.OfferBought.push_back(
        [routes](RouteCall& call, const QuendraService::OfferData& offer, QuendraService::BuyOfferResponse&) {
            if (offer.OfferType == QuendraService::ItemOfferType::TicketOffer)
                routes->Store.AddTickets(call.UserId, kTicketOfferTickets);
        });
}

} // namespace Quendra
