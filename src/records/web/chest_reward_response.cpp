#include "records/web/chest_reward_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& ChestRewardResponse::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ChestRewardResponse>(
        "QuendraService.ChestRewardResponse", Quendra::JsonBase<BaseTransactionResponse>{},
        JsonField("ItemDetailData", &ChestRewardResponse::ItemDetailData),
        JsonField("RemainderItem", &ChestRewardResponse::RemainderItem));
    return info;
}

} // namespace QuendraService
