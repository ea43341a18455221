/*
 * Gives AppleLoginData its JSON form by pairing eight key strings with member pointers.
 */
#include "records/web/apple_login_data.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& AppleLoginData::JsonInfo() {
    using Quendra::JsonField;
    using R = AppleLoginData;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.AppleLoginData", JsonField("PlayerId", &R::PlayerId), JsonField("BundleId", &R::BundleId),
        JsonField("PublicKeyUrl", &R::PublicKeyUrl), JsonField("Signature", &R::Signature),
        JsonField("Timestamp", &R::Timestamp), JsonField("Salt", &R::Salt), JsonField("FullName", &R::FullName),
        JsonField("Locale", &R::Locale));
    return info;
}

} // namespace QuendraService
