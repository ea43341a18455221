#include <memory>
#include "platform/json/json.h"
#include "server/service/account_link_store.h"
#include "server/service/account_store.h"
#include "server/service/content_record.h"
#include "server/service/push_hub.h"
#include "server/service/route_table.h"
#include "server/service/service_database.h"
#include "records/web/check_registered_account_request.h"
#include "records/web/check_registered_account_response.h"
#include "records/web/login_data.h"
#include "records/web/login_request.h"
#include "records/web/login_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::LoginProvider;
using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

// The reward a guest gets for linking a provider account.
struct LinkRules {
    std::int32_t LinkRewardGold = 0;
    std::int32_t LinkRewardChips = 0;

    static const JsonRecordInfo& JsonInfo() {
        static const auto info =
            JsonRecord<LinkRules>("Quendra.LinkRules", JsonField("LinkRewardGold", &LinkRules::LinkRewardGold),
                                  JsonField("LinkRewardChips", &LinkRules::LinkRewardChips));
        return info;
    }
};

struct Links {
    Links(LinkRules rules, ServiceDatabase& database) : Rules(rules), Store(database) {}
    LinkRules Rules;
    AccountLinkStore Store;

    QuendraService::ItemDetailData Reward() const {
        QuendraService::ItemDetailData reward;
        reward.GoldAmount = Rules.LinkRewardGold;
        reward.ChipAmount = Rules.LinkRewardChips;
        return reward;
    }
};

// The providers a guest may link from the lobby; the simulated login counts as the games service.
bool Linkable(LoginProvider provider) {
    return provider == LoginProvider::Facebook || provider == LoginProvider::Google || provider == LoginProvider::Apple;
}

// Whether the provider account already has a game account of its own or through a link.
RouteReply IsAccountRegistered(Links& links, RouteCall& call) {
    const auto read = Json::Read<QuendraService::CheckRegisteredAccountRequest>(call.Body);
    if (!read.Ok() || read.Value().SocialNetworkAccountID.empty() || !Linkable(read.Value().Provider))
        return RouteReply::Fail();
    const auto provider = static_cast<std::int32_t>(read.Value().Provider);
    const std::string& identity = read.Value().SocialNetworkAccountID;
    QuendraService::CheckRegisteredAccountResponse reply;
    reply.IsAccountRegistered = call.Store.Find(provider, identity) || links.Store.LinkedAccount(provider, identity);
    return {ResponseCode::Success, Json::Write(reply)};
}

// A provider login lands on the guest account it was linked to. A login that asks to link, from a device
// whose guest account has no link yet, links a provider identity that has no account of its own and pays
// the reward once.
std::optional<std::string> LinkedLogin(Links& links, RouteCall& call, const QuendraService::LoginRequest& request,
                                       std::int32_t provider, const std::string& identity) {
    if (auto linked = links.Store.LinkedAccount(provider, identity)) return linked;
    if (!request.LinkAccount || request.DeviceId.empty() || call.Store.Find(provider, identity)) return std::nullopt;
    const auto guest = call.Store.Find(static_cast<std::int32_t>(LoginProvider::Guest), request.DeviceId);
    if (!guest || links.Store.HasLink(guest->UserId)) return std::nullopt;
    if (!links.Store.Link(provider, identity, guest->UserId)) return links.Store.LinkedAccount(provider, identity);
    call.Store.ChangeWallet(guest->UserId, links.Rules.LinkRewardChips, links.Rules.LinkRewardGold);
    return guest->UserId;
}

} // namespace

void AddAccountLinkRoutes(RouteTable& table, ServiceDatabase& database, const std::filesystem::path& contentFolder) {
    auto links = std::make_shared<Links>(
        ReadContentRecord<LinkRules>(contentFolder / "account_links.json", "no reward for linking"), database);
    table.Add(Routes::IsAccountRegistered, true,
              [links](RouteCall& call) { return IsAccountRegistered(*links, call); });
    table.Additions.LoginAccount.push_back(
        [links](RouteCall& call, const QuendraService::LoginRequest& request, std::int32_t provider,
                const std::string& identity) { return LinkedLogin(*links, call, request, provider, identity); });
    // A guest's login announces the reward for linking; the first login after a link carries the notice.
    table.Additions.LoginReply.push_back([links](RouteCall&, QuendraService::LoginResponse& response) {
        if (!response.LoginData || !response.UserData) return;
        if (response.LoginData->IsGuest) response.MergeRewardData = links->Reward();
        if (links->Store.TakeMergeNotice(response.UserData->UserId)) {
            response.LoginData->IsFirstLoginAfterMerge = true;
            response.MergeRewardData = links->Reward();
        }
    });
}

} // namespace Quendra
