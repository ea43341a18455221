/*
 * Handles three things a client does about notices: claiming a gift from a push notification,
 * asking what a rewarded video would recharge, and reporting how far an offer was seen. The rules
 * are read from notices.json when the routes are added, while the per-account state lives in the
 * NoticeStore. A profile hook reads the offer states back, so what one request reports shows up in
 * later profiles.
 */
#include <memory>
#include "platform/json/date_time.h"
#include "platform/json/guid.h"
#include "platform/json/json.h"
#include "server/service/account_store.h"
#include "server/service/content_record.h"
#include "server/service/notice_store.h"
#include "server/service/push_hub.h"
#include "server/service/route_table.h"
#include "server/service/service_database.h"
#include "records/web/reward_response.h"
#include "records/web/offer_data.h"
#include "records/web/update_offer_seen_data_request.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"
#include "records/web/video_ad_recharge_info_request.h"
#include "records/web/video_ad_recharge_info_response.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

// A gift that a push notification carries by its id.
struct PushReward {
    std::string RewardId;
    std::int32_t ChipAmount = 0;
    std::int32_t GoldAmount = 0;
    // The first moment at which the gift can no longer be claimed.
    DateTime ExpiresAt;

    static const JsonRecordInfo& JsonInfo() {
        static const auto info = JsonRecord<PushReward>(
            "Quendra.PushReward", JsonField("RewardId", &PushReward::RewardId),
            JsonField("ChipAmount", &PushReward::ChipAmount), JsonField("GoldAmount", &PushReward::GoldAmount),
            JsonField("ExpiresAt", &PushReward::ExpiresAt));
        return info;
    }
};

// The content of notices.json. It is only read once the routes are running, so handlers can use it
// without a lock.
struct NoticeRules {
    std::vector<PushReward> PushRewards;
    // Charges one rewarded video gives an item that ran out.
    std::int32_t RechargeChargesPerVideo = 1;

    static const JsonRecordInfo& JsonInfo() {
        static const auto info =
            JsonRecord<NoticeRules>("Quendra.NoticeRules", JsonField("PushRewards", &NoticeRules::PushRewards),
                                    JsonField("RechargeChargesPerVideo", &NoticeRules::RechargeChargesPerVideo));
        return info;
    }
};

// The rules and the store that the handlers and the profile hook share. It is held by shared
// pointer, since the store cannot be copied.
struct Notices {
    Notices(NoticeRules rules, ServiceDatabase& database) : Rules(std::move(rules)), Store(database) {}
    NoticeRules Rules;
    NoticeStore Store;
};

// An answer whose meaning is all in the status; the body is JSON null.
RouteReply Status(ResponseCode status) { return {status, "null"}; }

// The reward of a push notification, once per account and only before it expires.
RouteReply PushNotifReward(Notices& n, RouteCall& call) {
    const auto id = Json::Read<std::string>(call.Body);
    if (!id.Ok()) return RouteReply::Fail();
    // Points into the loaded rules, which do not change afterwards, so it stays valid for the
    // whole call. The loop does not stop at a match, so if an id is listed twice the later entry
    // counts.
    const PushReward* reward = nullptr;
    for (const PushReward& r : n.Rules.PushRewards)
        if (r.RewardId == id.Value()) reward = &r;
    if (!reward) return Status(ResponseCode::RecordNotFound);
    // Tested before the claim, so a late request does not use up the account's one claim. An
    // account that claimed in time and asks again after the expiry is told the gift is expired,
    // not already claimed.
    if (DateTime::UtcNow() >= reward->ExpiresAt) return Status(ResponseCode::RewardIsExpired);
    // The insert itself decides who is first: of two simultaneous requests from one account, only
    // one gets true and goes on to the wallet.
    if (!n.Store.ClaimPushReward(call.UserId, reward->RewardId)) return Status(ResponseCode::RewardAlreadyClaimed);
    const auto account = call.Store.ChangeWallet(call.UserId, reward->ChipAmount, reward->GoldAmount);
    if (!account) return RouteReply::Fail();
    QuendraService::RewardResponse reply;
    QuendraService::ItemDetailData detail;
    detail.ChipAmount = reward->ChipAmount;
    detail.GoldAmount = reward->GoldAmount;
    reply.RewardDetailData = detail;
    // The totals come from the account returned by the wallet change, so they include the gift,
    // while the detail above holds the gift alone.
    reply.FinalChips = static_cast<std::int32_t>(account->Chips);
    reply.FinalGolds = static_cast<std::int32_t>(account->Gold);
    // Carries no amounts; it tells the account's connections that the currency changed.
    call.Hub.Push(call.UserId, "WebConnection", "OnUserCurrencyUpdated", "");
    return {ResponseCode::Success, Json::Write(reply)};
}

// What one video would recharge of each listed item the caller owns; other ids are left out.
RouteReply RechargeInfo(Notices& n, RouteCall& call) {
    const auto read = Json::Read<QuendraService::VideoAdRechargeInfoRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto account = call.Store.Get(call.UserId);
    if (!account) return Status(ResponseCode::RecordNotFound);
    // The items the caller owns (the profile alone carries none).
    std::vector<QuendraService::UserItemData> items;
    // Without additions the list stays empty, and the reply then names no items.
    if (call.Additions) RouteAdditions::Apply(call.Additions->OwnedItems, call, items);
    QuendraService::VideoAdRechargeInfoResponse reply;
    // A missing id list counts as an empty one. The reply is keyed by id, so an id sent twice, or
    // an item owned twice, still gives one entry with the per-video figure, not a sum.
    for (const Guid& id : read.Value().ItemIds.value_or(std::vector<Guid>{}))
        for (const auto& owned : items)
            if (owned.ItemData && owned.ItemData->ItemId == id)
                reply.RechargeAmounts[id] = n.Rules.RechargeChargesPerVideo;
    // Nothing is recharged here; the call only reports amounts.
    return {ResponseCode::Success, Json::Write(reply)};
}

RouteReply OfferSeen(Notices& n, RouteCall& call) {
    const auto read = Json::Read<QuendraService::UpdateOfferSeenDataRequest>(call.Body);
    if (!read.Ok() || read.Value().OfferId.empty()) return RouteReply::Fail();
    // Reports may arrive late or out of order, because the store never lets the state go back.
    n.Store.SetOfferState(call.UserId, read.Value().OfferId, static_cast<std::int32_t>(read.Value().LastOfferState));
    return {ResponseCode::Success, "true"};
}

} // namespace

void AddNoticeRoutes(RouteTable& table, ServiceDatabase& database, const std::filesystem::path& contentFolder) {
    // Each handler and the hook hold a share of this, so it lives as long as the table keeps them.
    // The database is only borrowed and must outlive them.
    auto n = std::make_shared<Notices>(ReadContentRecord<NoticeRules>(contentFolder / "notices.json", "no push gifts"),
                                       database);
    // The table is captured by reference because this helper runs only within this function; the
    // inner closure outlives it and therefore takes copies of the pointer and the handler.
    const auto route = [&table, n](std::string_view name, RouteReply (*handler)(Notices&, RouteCall&)) {
        table.Add(name, true, [n, handler](RouteCall& call) { return handler(*n, call); });
    };
    route(Routes::GetPushNotifReward, PushNotifReward);
    route(Routes::GetVideoAdRechargeInfo, RechargeInfo);
    route(Routes::UpdateOfferSeenData, OfferSeen);
    // The lobby offers come with how far this player got with each, so one seen is not new again.
    table.Additions.Profile.push_back([n](RouteCall& call, QuendraService::UserData& user) {
        // Works on the offers already in the profile, so whatever fills them has to run before
        // this hook.
        if (!user.LobbyOffers) return;
        for (QuendraService::OfferData& offer : *user.LobbyOffers) {
            const std::int32_t state = n->Store.OfferState(call.UserId, offer.OfferId);
            // The store gives -1 for an offer never reported. That, or a number the enum does not
            // define, leaves the offer's own state as it was.
            if (state >= 0 && EnumIsDefined(static_cast<QuendraService::LastOfferState>(state)))
                offer.LastOfferState = static_cast<QuendraService::LastOfferState>(state);
        }
    });
}

} // namespace Quendra
