/*
 * Gives the record its text form and describes its three fields to the JSON code. The description
 * is built on the first call and the same object is returned from then on.
 */
#include "frame/core/custom_vector3.h"

#include "platform/core/number_format.h"
#include "platform/json/json.h"

namespace Quendra {

std::string CustomVector3::ToString() const {
    return "(" + NumberFormat::Shortest(X) + ", " + NumberFormat::Shortest(Y) + ", " + NumberFormat::Shortest(Z) + ")";
}

const JsonRecordInfo& CustomVector3::JsonInfo() {
    static const auto info =
        JsonRecord<CustomVector3>("Quendra.CustomVector3", JsonField("X", &CustomVector3::X),
                                  JsonField("Y", &CustomVector3::Y), JsonField("Z", &CustomVector3::Z));
    return info;
}

} // namespace Quendra
