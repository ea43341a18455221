/*
 * Builds one record from the device id and the caller's three texts, writes it as JSON and posts
 * it to the log route over the given connection.
 */
#include "services/quendra_custom_analytics.h"

#include "frame/log/logger.h"
#include "platform/json/json.h"
#include "records/web/custom_analytics_data_request.h"
#include "platform/services/device_identity.h"
#include "web/web_api_connection.h"
#include "frame/tools/helper_manager.h"

namespace Quendra {

void QuendraCustomAnalytics::SendCustomAnalyticsEvent(WebApiConnection* webConnection, const std::string& platform,
                                                      const std::string& category, const std::string& value) {
    // Tested before the connection, so offline play returns quietly even with a null connection,
    // while online a null one is logged as an error.
    if (WebApiConnection::IsOfflineModeEnabled) return;
    if (!webConnection) {
        Logger::LogError("QuendraGoogleAnalytics.SendEvent to Backend error: no web connection");
        return;
    }
    const QuendraService::CustomAnalyticsDataRequest record(Tools::HelperManager::GetDeviceId(), platform, category,
                                                            value);
    webConnection->PostData(Route, Json::Write(record));
}

} // namespace Quendra
