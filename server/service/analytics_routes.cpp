#include <memory>
#include <mutex>
#include <string>
#include "platform/json/json.h"
#include "server/service/route_table.h"
#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"
#include "records/web/custom_analytics_data_request.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;

// The game's own analytics records, kept as they arrive in the service's database; every statement
// binds its values.
class AnalyticsRecorder {
public:
    explicit AnalyticsRecorder(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    void Add(const QuendraService::CustomAnalyticsDataRequest& record) {
        const std::lock_guard lock(mMutex);
        Statement s(mDb,
                    "INSERT INTO analytics_records (device_id, platform, category, value) VALUES (?1, ?2, ?3, ?4)");
        s.Bind(1, record.DeviceId).Bind(2, record.Platform).Bind(3, record.Category).Bind(4, record.Value).Step();
    }

private:
    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

// Posted before a login too (the login buttons), so no bearer is asked for; a record of overlong texts is
// refused rather than stored.
RouteReply Record(AnalyticsRecorder& recorder, RouteCall& call) {
    const auto read = Json::Read<QuendraService::CustomAnalyticsDataRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto& record = read.Value();
    constexpr std::size_t kLongest = 256;
    for (const std::string* text : {&record.DeviceId, &record.Platform, &record.Category, &record.Value})
        if (text->size() > kLongest) return RouteReply::Fail();
    recorder.Add(record);
    return {ResponseCode::Success, "true"};
}

} // namespace

void AddAnalyticsRoutes(RouteTable& table, ServiceDatabase& database) {
    auto recorder = std::make_shared<AnalyticsRecorder>(database);
    table.Add(QuendraService::WebRoutes::LogCustomAnalyticsData, false,
              [recorder](RouteCall& call) { return Record(*recorder, call); });
}

} // namespace Quendra
