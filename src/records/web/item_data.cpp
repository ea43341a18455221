#include "records/web/item_data.h"

#include "platform/json/json.h"

#include <utility>

namespace QuendraService {

ItemData::ItemData(Quendra::Guid itemId, QuendraService::ItemClassType itemClass, std::string name,
                   std::string description, std::int32_t power, std::int32_t spin, std::int32_t helper,
                   std::int32_t time, std::int32_t xpBoost, std::string imageName,
                   std::optional<QuendraService::ItemTypeData> itemType, QuendraService::ItemRarityType itemRarity)
    : ItemId(itemId),
      ItemClass(itemClass),
      Name(std::move(name)),
      Description(std::move(description)),
      Power(power),
      Spin(spin),
      Helper(helper),
      Time(time),
      XPBoost(xpBoost),
      ImageName(std::move(imageName)),
      ItemType(itemType),
      ItemRarity(itemRarity) {}

const Quendra::JsonRecordInfo& ItemData::JsonInfo() {
    using Quendra::JsonField;
    static const auto info = Quendra::JsonRecord<ItemData>(
        "QuendraService.ItemData", JsonField("ItemId", &ItemData::ItemId), JsonField("ItemClass", &ItemData::ItemClass),
        JsonField("Name", &ItemData::Name), JsonField("Description", &ItemData::Description),
        JsonField("Power", &ItemData::Power), JsonField("Spin", &ItemData::Spin),
        JsonField("Helper", &ItemData::Helper), JsonField("Time", &ItemData::Time),
        JsonField("XPBoost", &ItemData::XPBoost), JsonField("ImageName", &ItemData::ImageName),
        JsonField("ItemType", &ItemData::ItemType), JsonField("ItemRarity", &ItemData::ItemRarity));
    return info;
}

} // namespace QuendraService
