// The web client meets a refused token against the local service: a lapsed one is renewed by logging in
// again and the request goes through; one retired by a login elsewhere is the lobby's "logged in on another
// device" notice, and the client does not take the session back.
#include "web_client_fixture.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <nlohmann/json.hpp>
#include "platform/json/json.h"
#include "web/guest_connection.h"
#include "records/web/login_data.h"
#include "records/web/login_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"

namespace Quendra {
namespace {

using QuendraService::LoginProvider;
using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

struct SessionRenewalTest : WebClientFixture {
    void LogIn() {
        web->InitLoginProvider(LoginProvider::Guest);
        ASSERT_TRUE(StepUntil([&] { return LoggedIn(*web); }));
    }
    std::string Token() const { return web->PlayerData->LoginData->Token; }
    // Posts the profile request and steps until its reply arrives.
    ResponseResult ProfileRequest() {
        std::optional<ResponseResult> reply;
        web->PostData(std::string(Routes::GetUserData), "\"getuserdata\"", [&](const ResponseResult& r) { reply = r; });
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
        return reply.value_or(ResponseResult{ResponseCode::Fail, {}});
    }
    // The user id of a profile reply, empty when it has none.
    static std::string UserIdOf(const ResponseResult& reply) {
        const auto user = Json::Read<QuendraService::UserData>(reply.Data);
        return user.Ok() ? user.Value().UserId : std::string();
    }
};

// The service with a half-second idle time for its tokens.
struct LapsedSessionTest : SessionRenewalTest {
    void SetUp() override {
        SessionRenewalTest::SetUp();
        if (HasFatalFailure()) return;
        const auto content = folder / "content";
        std::filesystem::create_directories(content);
        std::filesystem::copy(std::string(QUENDRA_SOURCE_DIR) + "/server/content", content,
                              std::filesystem::copy_options::recursive);
        std::ifstream in(content / "service.txt");
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        std::string settings = text.str();
        const std::string day = "SessionIdleSeconds = 86400";
        ASSERT_NE(settings.find(day), std::string::npos);
        settings.replace(settings.find(day), day.size(), "SessionIdleSeconds = 0.5");
        std::ofstream(content / "service.txt") << settings;
        service.reset();
        auto started = ServiceProcess::Start(folder / "lapsing-service", 0, content);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        PointAt(*web, service->Host(), service->ContentHost());
    }
};

TEST_F(LapsedSessionTest, ALapsedTokenIsRenewedByALoginAndTheRequestsGoThrough) {
    LogIn();
    const std::string userId = web->PlayerData->UserData->UserId;
    const std::string lapsing = Token();
    // Longer than the idle time without a request (nothing steps the client meanwhile).
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_EQ(service->Post(std::string(Routes::GetUserData), "\"getuserdata\"", lapsing).Status, 401);

    // Two requests meet the lapsed token together: one login renews the session for both.
    std::optional<ResponseResult> first, second;
    web->PostData(std::string(Routes::GetUserData), "\"getuserdata\"", [&](const ResponseResult& r) { first = r; });
    web->PostData(std::string(Routes::GetUserData), "\"getuserdata\"", [&](const ResponseResult& r) { second = r; });
    ASSERT_TRUE(StepUntil([&] { return first && second; }));
    EXPECT_EQ(first->Status, ResponseCode::Success);
    EXPECT_EQ(second->Status, ResponseCode::Success);
    EXPECT_EQ(UserIdOf(*first), userId);
    EXPECT_EQ(UserIdOf(*second), userId);
    EXPECT_NE(Token(), lapsing);
    EXPECT_FALSE(web->AnotherLoginControl);
    // The player's session goes on: same account, same profile in memory, and the new token is the live one.
    EXPECT_EQ(web->PlayerData->UserData->UserId, userId);
    EXPECT_EQ(service->Post(std::string(Routes::GetUserData), "\"getuserdata\"", Token()).Status, 200);
}

TEST_F(SessionRenewalTest, ATokenRetiredByALoginElsewhereShowsTheNoticeAndIsNotTakenBack) {
    LogIn();
    const std::string mine = Token();
    ASSERT_EQ(UserIdOf(ProfileRequest()), web->PlayerData->UserData->UserId);
    web->SetAlive();
    ASSERT_TRUE(web->IsInvoking("PingServer"));
    // The same account logs in on another device.
    QuendraService::LoginRequest elsewhere = web->GuestConnection->GetLoginRequest();
    const auto login = nlohmann::json::parse(service->Post(std::string(Routes::Login), Json::Write(elsewhere)).Body);
    const std::string theirs = login["Data"]["LoginData"]["Token"];

    EXPECT_EQ(ProfileRequest().Status, ResponseCode::Fail);
    EXPECT_TRUE(web->AnotherLoginControl);
    EXPECT_FALSE(web->IsInvoking("PingServer")) << "the retired session posts no more keep-alives";
    EXPECT_EQ(Token(), mine) << "no silent login took the session back";
    EXPECT_EQ(service->Post(std::string(Routes::GetUserData), "\"getuserdata\"", theirs).Status, 200);
}

} // namespace
} // namespace Quendra
