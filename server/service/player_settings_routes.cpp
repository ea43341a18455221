/*
 * Keeps a player's language, shown flag and camera. Three routes check the posted body and write
 * one column of the caller's row; two hooks read the row back when profile and game data are built
 * and overwrite only the fields the player has set. The handlers share one store, which runs each
 * statement under the database's own mutex.
 */
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include "server/service/route_table.h"
#include "server/service/service_database.h"
#include "server/service/sqlite_statement.h"
#include "records/web/game_data.h"
#include "records/web/language_setting.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;

// The choices a player makes in the settings and the match (language, flag shown, camera), one row per
// account in the service's database; every statement binds its values.
class PlayerSettingsStore {
public:
    // An empty field means the player never made that choice: there is no row yet, or its column
    // is NULL.
    struct Row {
        std::optional<std::int64_t> Language, FlagShown, Camera;
    };

    explicit PlayerSettingsStore(ServiceDatabase& database) : mMutex(database.Mutex()), mDb(database.Handle()) {}
    PlayerSettingsStore(const PlayerSettingsStore&) = delete;
    PlayerSettingsStore& operator=(const PlayerSettingsStore&) = delete;

    // `column` is one of the three names above, never outside input.
    void Set(const std::string& userId, const char* column, std::int64_t value) {
        const std::lock_guard lock(mMutex);
        // A column name cannot be a bound parameter, so it is spliced into the text and only the
        // id and the value are bound. On conflict just the named column changes: setting
        // flag_shown to 0 on a row with language 3 keeps the 3.
        const std::string sql = std::string("INSERT INTO settings (user_id, ") + column + ") VALUES (?1, ?2) " +
                                "ON CONFLICT(user_id) DO UPDATE SET " + column + " = excluded." + column;
        Statement(mDb, sql.c_str()).Bind(1, userId).Bind(2, value).Step();
    }
    Row Get(const std::string& userId) {
        const std::lock_guard lock(mMutex);
        Statement s(mDb, "SELECT language, flag_shown, camera FROM settings WHERE user_id = ?1");
        s.Bind(1, userId);
        Row row;
        if (!s.Step()) return row;
        // NULL is tested before the value is read, because a stored 0 is a real choice (flag
        // hidden, first language).
        const auto column = [&s](int i) { return s.IsNull(i) ? std::nullopt : std::optional<std::int64_t>(s.Int(i)); };
        row.Language = column(0);
        row.FlagShown = column(1);
        row.Camera = column(2);
        return row;
    }

private:
    // The mutex and the handle belong to the database, so it must outlive the store and the
    // handlers that hold it.
    std::recursive_mutex& mMutex;
    sqlite3* mDb = nullptr;
};

// A bare whole number from `lowest` to `highest`, as the client posts an enum or an index.
std::optional<std::int64_t> NumberIn(const std::string& body, std::int64_t lowest, std::int64_t highest) {
    char* end = nullptr;
    const long long value = std::strtoll(body.c_str(), &end, 10);
    // No digits at all or anything left after them is refused: "7" passes, "" and "7x" do not. A
    // number too large for strtoll comes back as the largest long long and fails the range test.
    if (end == body.c_str() || *end != '\0' || value < lowest || value > highest) return std::nullopt;
    return value;
}

} // namespace

void AddPlayerSettingsRoutes(RouteTable& table, ServiceDatabase& database) {
    namespace Routes = QuendraService::WebRoutes;
    // Each handler copies this pointer, so the store lives on after this function returns.
    auto store = std::make_shared<PlayerSettingsStore>(database);
    constexpr std::int64_t kLastLanguage =
        static_cast<std::int64_t>(QuendraService::LanguageSetting::LanguageSettingMax) - 1;
    // The match has a handful of cameras; the index is kept only while it names one.
    constexpr std::int64_t kLastCamera = 15;
    table.Add(Routes::SetUserLanguageSetting, true, [store](RouteCall& call) {
        const auto language = NumberIn(call.Body, 0, kLastLanguage);
        if (!language) return RouteReply::Fail();
        store->Set(call.UserId, "language", *language);
        return RouteReply{ResponseCode::Success, "true"};
    });
    table.Add(Routes::UpdateFlagShown, true, [store](RouteCall& call) {
        if (call.Body != "true" && call.Body != "false") return RouteReply::Fail();
        store->Set(call.UserId, "flag_shown", call.Body == "true" ? 1 : 0);
        return RouteReply{ResponseCode::Success, "true"};
    });
    table.Add(Routes::SetCameraSetting, true, [store](RouteCall& call) {
        const auto camera = NumberIn(call.Body, 0, kLastCamera);
        if (!camera) return RouteReply::Fail();
        store->Set(call.UserId, "camera", *camera);
        return RouteReply{ResponseCode::Success, "true"};
    });
    table.Additions.Profile.push_back([store](RouteCall& call, QuendraService::UserData& user) {
        const PlayerSettingsStore::Row row = store->Get(call.UserId);
        if (row.Language) user.LanguageSetting = static_cast<QuendraService::LanguageSetting>(*row.Language);
        if (row.FlagShown) user.FlagShown = *row.FlagShown != 0;
    });
    table.Additions.GameData.push_back([store](RouteCall& call, QuendraService::GameData& data) {
        if (const auto camera = store->Get(call.UserId).Camera)
            data.LastCameraSetting = static_cast<std::int32_t>(*camera);
    });
}

} // namespace Quendra
