/*
 * Records what clients report about their matches: a disconnect with its match and kind, or a bare
 * timeout. The handlers check the body, then write one row through a small store that both routes
 * share. Rows are filed under the calling account's id, not under an id from the body.
 */
#include <memory>
#include <mutex>
#include <string>
#include "platform/json/json.h"
#include "server/service/route_table.h"
#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"
#include "records/web/disconnect_request.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

// The match reports, kept for their player in the service's database; every statement binds its values.
class MatchReports {
public:
    // Borrows the database's mutex and handle, so the database must outlive every route that holds
    // the reports.
    explicit MatchReports(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}
    MatchReports(const MatchReports&) = delete;
    MatchReports& operator=(const MatchReports&) = delete;

    void AddDisconnect(const std::string& userId, const QuendraService::DisconnectRequest& report) {
        const std::lock_guard lock(mMutex);
        Statement s(mDb, "INSERT INTO match_disconnects (user_id, match_id, kind) VALUES (?1, ?2, ?3)");
        // The disconnect kind is stored as its number, which ties existing rows to the enum's
        // present values.
        s.Bind(1, userId).Bind(2, report.MatchId.ToString()).Bind(3, static_cast<std::int64_t>(report.Disconnect));
        s.Step();
    }
    void AddTimeout(const std::string& userId) {
        const std::lock_guard lock(mMutex);
        Statement s(mDb, "INSERT INTO match_timeouts (user_id) VALUES (?1)");
        s.Bind(1, userId).Step();
    }

private:
    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

RouteReply Disconnect(MatchReports& reports, RouteCall& call) {
    const auto read = Json::Read<QuendraService::DisconnectRequest>(call.Body);
    // A body can parse and still carry a number the enum does not define; such a report is refused
    // before it reaches the table.
    if (!read.Ok() || !EnumIsDefined(read.Value().Disconnect)) return RouteReply::Fail();
    reports.AddDisconnect(call.UserId, read.Value());
    return {ResponseCode::Success, "true"};
}

// The body is an empty text: the report is its arrival.
RouteReply Timeout(MatchReports& reports, RouteCall& call) {
    // The text's content is not looked at, but a body that is not a JSON string is refused.
    if (!Json::Read<std::string>(call.Body).Ok()) return RouteReply::Fail();
    reports.AddTimeout(call.UserId);
    return {ResponseCode::Success, "true"};
}

} // namespace

void AddMatchReportRoutes(RouteTable& table, ServiceDatabase& database) {
    // Each route's closure holds a share, so the store lives on after this function returns, for
    // as long as either route does.
    auto reports = std::make_shared<MatchReports>(database);
    table.Add(Routes::ReportDisconnect, true, [reports](RouteCall& call) { return Disconnect(*reports, call); });
    table.Add(Routes::Timeout, true, [reports](RouteCall& call) { return Timeout(*reports, call); });
}

} // namespace Quendra
