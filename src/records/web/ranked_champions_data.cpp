/*
 * Fills a champion record from separate values and describes its seven JSON keys.
 */
#include "records/web/ranked_champions_data.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

// The first three parameters are all strings, so a swapped name and surname still compile. Strings
// are taken by value and moved into place, which spares a copy when the caller passes temporaries.
RankedChampionsData::RankedChampionsData(std::string imageUrl, std::string name, std::string surname, bool flagShown,
                                         std::string location, Quendra::DateTime lastChampionTime, std::string fbId)
    : ImageUrl(std::move(imageUrl)),
      Name(std::move(name)),
      Surname(std::move(surname)),
      FlagShown(flagShown),
      Location(std::move(location)),
      LastChampionTime(lastChampionTime),
      FBId(std::move(fbId)) {}

const Quendra::JsonRecordInfo& RankedChampionsData::JsonInfo() {
    using Quendra::JsonField;
    // JsonNullMembers gets no entry because it is bookkeeping about the other members, not a key
    // of its own.
    static const auto info = Quendra::JsonRecord<RankedChampionsData>(
        "QuendraService.RankedChampionsData", JsonField("ImageUrl", &RankedChampionsData::ImageUrl),
        JsonField("Name", &RankedChampionsData::Name), JsonField("Surname", &RankedChampionsData::Surname),
        JsonField("FlagShown", &RankedChampionsData::FlagShown), JsonField("Location", &RankedChampionsData::Location),
        JsonField("LastChampionTime", &RankedChampionsData::LastChampionTime),
        JsonField("FBId", &RankedChampionsData::FBId));
    return info;
}

} // namespace QuendraService
