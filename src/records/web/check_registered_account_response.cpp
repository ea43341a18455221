#include "records/web/check_registered_account_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& CheckRegisteredAccountResponse::JsonInfo() {
    using Quendra::JsonField;
    using R = CheckRegisteredAccountResponse;
    static const auto info = Quendra::JsonRecord<R>("QuendraService.CheckRegisteredAccountResponse",
                                                    JsonField("IsAccountRegistered", &R::IsAccountRegistered));
    return info;
}

} // namespace QuendraService
