#include <algorithm>

#include "server/service/game_content.h"
#include "server/service/route_table.h"
#include "records/web/user_data.h"

namespace Quendra {

void AddPaymentTestRoutes(RouteTable& table) {
    // The client leaves a test account's purchases out of the analytics.
    table.Additions.Profile.push_back([](RouteCall& call, QuendraService::UserData& user) {
        const auto& testUsers = call.Content.Settings().PaymentTestUsers;
        user.PaymentTestUser =
            !user.UserId.empty() && std::find(testUsers.begin(), testUsers.end(), user.UserId) != testUsers.end();
    });
}

} // namespace Quendra
