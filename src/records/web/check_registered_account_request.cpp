#include "records/web/check_registered_account_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& CheckRegisteredAccountRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = CheckRegisteredAccountRequest;
    static const auto info = Quendra::JsonRecord<R>("QuendraService.CheckRegisteredAccountRequest",
                                                    JsonField("SocialNetworkAccountID", &R::SocialNetworkAccountID),
                                                    JsonField("Provider", &R::Provider));
    return info;
}

} // namespace QuendraService
