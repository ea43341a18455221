/*
 * Takes three kinds of client report (push registration, room load time, lobby entry) and writes
 * each as a row in the service's SQLite database. A handler parses the JSON body, checks its
 * limits and then calls one store method; the store checks nothing itself, so a new route has to
 * bring its own limits. All handlers share one store, which works on the database's single
 * connection under the database's mutex. The stored push id also flows back out, through a login
 * addition that reads it for the account logging in.
 */
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include "platform/json/json.h"
#include "server/service/route_table.h"
#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"
#include "records/web/lobby_session_data_request.h"
#include "records/web/login_data.h"
#include "records/web/push_notif_request.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;

// What a client reports of its device and sessions: the push registration (one row per account, the
// latest), each room's load time and each lobby entry. Every statement binds its values.
class SessionLogStore {
public:
    // Borrows the database's mutex and connection, so the database must outlive the store. The
    // mutex is recursive, which lets a request that already holds it for its transaction enter
    // these methods without deadlock.
    explicit SessionLogStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}
    SessionLogStore(const SessionLogStore&) = delete;
    SessionLogStore& operator=(const SessionLogStore&) = delete;

    // A single upsert: a first registration inserts, a later one overwrites id, token and time in
    // place. Registering "a" and then "b" leaves one row with "b". SQLite accepts this conflict
    // clause only while user_id is the primary key or has a unique index.
    void SetPush(const std::string& userId, const QuendraService::PushNotifRequest& push) {
        const std::lock_guard lock(mMutex);
        Statement(mDb,
                  "INSERT INTO push_registrations (user_id, push_id, push_token, at) VALUES (?1, ?2, ?3, ?4) "
                  "ON CONFLICT(user_id) DO UPDATE SET push_id = excluded.push_id, "
                  "push_token = excluded.push_token, at = excluded.at")
            .Bind(1, userId)
            .Bind(2, push.PushNotifId)
            .Bind(3, push.PushNotifToken)
            .Bind(4, Now())
            .Step();
    }
    // Empty when the account has no registration.
    std::optional<std::string> PushId(const std::string& userId) {
        const std::lock_guard lock(mMutex);
        Statement s(mDb, "SELECT push_id FROM push_registrations WHERE user_id = ?1");
        s.Bind(1, userId);
        if (!s.Step()) return std::nullopt;
        // The result is built while the statement still exists, before it and the lock are
        // released.
        return s.Text(0);
    }
    void AddRoomLoad(const std::string& userId, double seconds) {
        const std::lock_guard lock(mMutex);
        Statement(mDb, "INSERT INTO room_load_times (user_id, seconds, at) VALUES (?1, ?2, ?3)")
            .Bind(1, userId)
            .Bind(2, seconds)
            .Bind(3, Now())
            .Step();
    }
    // A few settings get columns of their own, while the whole parsed record is also kept as JSON,
    // so fields without a column are not lost. The flag is bound as the integer 1 or 0.
    void AddLobbySession(const std::string& userId, const QuendraService::LobbySessionDataRequest& session) {
        const std::lock_guard lock(mMutex);
        Statement(mDb,
                  "INSERT INTO lobby_sessions (user_id, load_time, video_setting, music_setting, sfx_setting, "
                  "record, at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, userId)
            .Bind(2, static_cast<double>(session.LoadTime))
            .Bind(3, session.VideoSetting)
            .Bind(4, static_cast<double>(session.MusicSetting))
            .Bind(5, std::int64_t{session.SfxSetting ? 1 : 0})
            .Bind(6, Json::Write(session))
            .Bind(7, Now())
            .Step();
    }

private:
    // Wall-clock seconds since the epoch with the fraction kept, so times compare across restarts.
    static double Now() {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

// Device texts longer than this are refused rather than stored.
constexpr std::size_t kLongestText = 512;

RouteReply UpdatePush(SessionLogStore& store, RouteCall& call) {
    const auto read = Json::Read<QuendraService::PushNotifRequest>(call.Body);
    // Ok() is tested first because the later tests read the value. The push id is required, the
    // token may be empty; 512 bytes pass, 513 are refused.
    if (!read.Ok() || read.Value().PushNotifId.empty() || read.Value().PushNotifId.size() > kLongestText ||
        read.Value().PushNotifToken.size() > kLongestText)
        return RouteReply::Fail();
    store.SetPush(call.UserId, read.Value());
    return {ResponseCode::Success, "true"};
}

// The body is the load time in seconds as a bare number; a day or more is no load time.
RouteReply RoomLoadTime(SessionLogStore& store, RouteCall& call) {
    const auto read = Json::Read<double>(call.Body);
    // The finite test is needed for NaN, which would slip through both range comparisons. 0 and
    // 86399.9 are accepted, 86400 is not.
    if (!read.Ok() || !std::isfinite(read.Value()) || read.Value() < 0.0 || read.Value() >= 86400.0)
        return RouteReply::Fail();
    store.AddRoomLoad(call.UserId, read.Value());
    return {ResponseCode::Success, "true"};
}

RouteReply LobbySession(SessionLogStore& store, RouteCall& call) {
    const auto read = Json::Read<QuendraService::LobbySessionDataRequest>(call.Body);
    // The limit covers the whole body, as the texts inside are not measured one by one: 16 * 512 =
    // 8192 bytes pass, 8193 fail.
    if (!read.Ok() || call.Body.size() > 16 * kLongestText) return RouteReply::Fail();
    store.AddLobbySession(call.UserId, read.Value());
    return {ResponseCode::Success, "true"};
}

} // namespace

void AddSessionLogRoutes(RouteTable& table, ServiceDatabase& database) {
    namespace Routes = QuendraService::WebRoutes;
    // Each callback holds a share of the store, so it lives as long as the route table keeps one
    // of them.
    auto store = std::make_shared<SessionLogStore>(database);
    table.Add(Routes::UpdatePushNotifId, true, [store](RouteCall& call) { return UpdatePush(*store, call); });
    table.Add(Routes::LogRoomLoadTime, true, [store](RouteCall& call) { return RoomLoadTime(*store, call); });
    table.Add(Routes::SetLobbySessionData, true, [store](RouteCall& call) { return LobbySession(*store, call); });
    // The next login hands the device's registered push id back.
    table.Additions.Login.push_back([store](RouteCall& call, QuendraService::LoginData& login) {
        // Without a registration the login's field is left as it was.
        if (auto push = store->PushId(call.UserId)) login.PushNotifId = std::move(*push);
    });
}

} // namespace Quendra
