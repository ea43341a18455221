#include "records/web/item_buy_data.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

ItemBuyData::ItemBuyData(Quendra::Guid itemId, std::string name, std::string description,
                         std::optional<Quendra::DateTime> expireTime, bool extended, bool equipped,
                         std::optional<std::int32_t> amount, std::optional<std::int32_t> maxAmount,
                         std::optional<QuendraService::PriceType> autoCharge)
    : ItemId(itemId),
      Name(std::move(name)),
      Description(std::move(description)),
      ExpireTime(expireTime),
      Equipped(equipped),
      Extended(extended),
      Amount(amount),
      MaxAmount(maxAmount),
      AutoCharge(autoCharge) {}

const Quendra::JsonRecordInfo& ItemBuyData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ItemBuyData>(
        "QuendraService.ItemBuyData", JsonField("ItemId", &ItemBuyData::ItemId), JsonField("Name", &ItemBuyData::Name),
        JsonField("Description", &ItemBuyData::Description), JsonField("ExpireTime", &ItemBuyData::ExpireTime),
        JsonField("Equipped", &ItemBuyData::Equipped), JsonField("Extended", &ItemBuyData::Extended),
        JsonField("Amount", &ItemBuyData::Amount), JsonField("ItemClassType", &ItemBuyData::ItemClassType),
        JsonField("MaxAmount", &ItemBuyData::MaxAmount), JsonField("AutoCharge", &ItemBuyData::AutoCharge));
    return info;
}

} // namespace QuendraService
