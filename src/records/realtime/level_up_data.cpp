/*
 * Describes the level-up notice for JSON: four keys tied to the private members, built once on the
 * first call and shared by reference afterwards.
 */
#include "records/realtime/level_up_data.h"

#include "platform/json/json.h"

namespace QuendraNetwork {

const Quendra::JsonRecordInfo& LevelUpData::JsonInfo() {
    using R = LevelUpData;
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraNetwork.LevelUpData", JsonField("OldLevel", &R::mOldLevel), JsonField("NewLevel", &R::mNewLevel),
        JsonField("StarsGained", &R::mStarsGained), JsonField("FinalStarAmount", &R::mFinalStarAmount));
    return info;
}

} // namespace QuendraNetwork
