#include "records/web/custom_analytics_data_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& CustomAnalyticsDataRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = CustomAnalyticsDataRequest;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.CustomAnalyticsDataRequest", JsonField("DeviceId", &R::DeviceId),
        JsonField("Platform", &R::Platform), JsonField("Category", &R::Category), JsonField("Value", &R::Value));
    return info;
}

} // namespace QuendraService
