/*
 * Serves a player's mailbox: listing its items, collecting a reward into the wallet and deleting
 * items. Each handler reads its JSON body if it needs one, lets the MailStore decide what the
 * calling account may touch, and turns stored items into web records through one shared
 * conversion. The first listing also puts the welcome gift in the box. Server code that sends mail
 * goes through the delivery function, which stores the item before pushing it to the player.
 */
#include <chrono>
#include <string>
#include "platform/json/date_time.h"
#include "platform/json/json.h"
#include "server/service/account_store.h"
#include "server/service/mailbox.h"
#include "server/service/push_hub.h"
#include "server/service/route_table.h"
#include "records/web/collect_mail_box_reward_request.h"
#include "records/web/collect_mail_box_reward_response.h"
#include "records/web/delete_mail_box_item_request.h"
#include "records/web/get_user_mail_box_items_response.h"
#include "records/web/user_mail_box_item_data.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

// The gift in every new mailbox, and how long it waits to be claimed.
constexpr std::int64_t kWelcomeChips = 500;
constexpr double kWelcomeDays = 45;

double Now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

// Ticks are ten millionths of a second, so 1.5 seconds after the epoch becomes 15,000,000 ticks
// added to the epoch's own count.
DateTime DateOf(double seconds) {
    return DateTime(DateTime::UnixEpochTicks + static_cast<std::int64_t>(seconds * 1e7), DateTimeKind::Utc);
}

// Both the listing and the live push use this, so an item looks the same to the client either way.
// Optional fields are set only when the stored item has them.
QuendraService::UserMailBoxItemData Record(const MailStore::Item& item) {
    QuendraService::UserMailBoxItemData data;
    data.Id = item.Id;
    data.DescriptionParameter = item.Parameter;
    data.ItemType = static_cast<QuendraService::MailBoxItemType>(item.Kind);
    // Only a reward carries amounts; for other kinds RewardData stays unset, whatever the row
    // holds.
    if (item.Kind == static_cast<std::int32_t>(QuendraService::MailBoxItemType::Reward)) {
        QuendraService::ItemDetailData reward;
        reward.ChipAmount = static_cast<std::int32_t>(item.Chips);
        reward.GoldAmount = static_cast<std::int32_t>(item.Gold);
        data.RewardData = reward;
    }
    data.CreatedDate = DateOf(item.Created);
    if (item.Expires) data.ExpireDate = DateOf(*item.Expires);
    data.RequesterUserId = item.RequesterId;
    if (item.NotificationKind)
        data.NotificationMailBoxItemType =
            static_cast<QuendraService::NotificationMailBoxItemType>(*item.NotificationKind);
    return data;
}

RouteReply Items(RouteCall& call, MailStore& mail) {
    const double now = Now();
    // FirstGrant records the grant as it tests it, so later listings skip this block even after
    // the gift is claimed or deleted. It runs before ItemsOf so that the first listing already
    // shows the gift.
    if (mail.FirstGrant(call.UserId, "welcome")) {
        MailStore::Item gift;
        gift.UserId = call.UserId;
        gift.Kind = static_cast<std::int32_t>(QuendraService::MailBoxItemType::Reward);
        gift.Parameter = "ID_WelcomeGift";
        gift.Chips = kWelcomeChips;
        gift.Created = now;
        // 45 days of 86,400 seconds put the expiry 3,888,000 seconds after creation.
        gift.Expires = now + kWelcomeDays * 86400.0;
        mail.Add(gift);
    }
    QuendraService::GetUserMailBoxItemsResponse response;
    // Creates the list up front, so an empty mailbox is answered with an empty list and not an
    // unset one.
    response.MailBoxItemDataList.emplace();
    for (const auto& item : mail.ItemsOf(call.UserId, now)) response.MailBoxItemDataList->push_back(Record(item));
    return {ResponseCode::Success, Json::Write(response)};
}

RouteReply Collect(RouteCall& call, MailStore& mail) {
    const auto read = Json::Read<QuendraService::CollectMailBoxRewardRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    // Only the account's own reward, once.
    const auto item = mail.Claim(call.UserId, read.Value().MailBoxItemId, Now());
    if (!item) return RouteReply::Fail();
    // The amounts come from the stored item, never from the request, and are credited only after
    // the claim has succeeded.
    const auto account = call.Store.ChangeWallet(call.UserId, item->Chips, item->Gold);
    if (!account) return RouteReply::Fail();
    QuendraService::CollectMailBoxRewardResponse response;
    response.FinalChips = static_cast<std::int32_t>(account->Chips);
    response.FinalGolds = static_cast<std::int32_t>(account->Gold);
    return {ResponseCode::Success, Json::Write(response)};
}

RouteReply Delete(RouteCall& call, MailStore& mail) {
    const auto read = Json::Read<QuendraService::DeleteMailBoxItemRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    mail.Delete(call.UserId, read.Value().MailBoxItemIdList);
    return {ResponseCode::Success, "true"};
}

} // namespace

// Takes the item by value because Add writes the new id into it. Add must come before the push,
// which sends that id for the client to collect or delete by.
void DeliverMail(PushHub& hub, MailStore& mail, MailStore::Item item) {
    item.Created = Now();
    mail.Add(item);
    hub.Push(item.UserId, "WebConnection", "OnMailItemReceived", Json::Write(Record(item)));
}

void AddMailRoutes(RouteTable& table, MailStore& mail) {
    // Binds the store to a plain handler function. The routes keep a reference to it, so the store
    // must outlive the table.
    const auto with = [&mail](RouteReply (*handler)(RouteCall&, MailStore&)) {
        return [&mail, handler](RouteCall& call) { return handler(call, mail); };
    };
    table.Add(Routes::GetUserMailBoxItems, true, with(Items));
    table.Add(Routes::CollectMailBoxReward, true, with(Collect));
    table.Add(Routes::DeleteMailBoxItem, true, with(Delete));
}

} // namespace Quendra
