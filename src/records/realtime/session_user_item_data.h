#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/json/guid.h"
#include "records/realtime/wire_record.h"
#include "records/web/item_class_type.h"
#include "records/web/shop_item_type.h"

namespace QuendraService {
struct UserItemData;
}

namespace QuendraNetwork {

// One item of a player's session item list.
struct SessionUserItemData : WireRecord<SessionUserItemData> {
    // Text that is not a GUID reads as the empty GUID; the rest of the record still decodes.
    Quendra::Guid ItemId;
    QuendraService::ItemClassType ItemClass{};
    std::string Name;
    std::string Description;
    std::int32_t Power = 0;
    std::int32_t Spin = 0;
    std::int32_t Helper = 0;
    std::int32_t Time = 0;
    std::int32_t XPBoost = 0;
    QuendraService::ShopItemType ShopItemType = QuendraService::ShopItemType::Numerable;
    // Owned amount: charges left for a charged item.
    std::int32_t Amount = 0;
    bool Equipped = false;
    // The full amount (the item type's value); -1 when not given.
    std::int32_t MaxAmount = -1;
    std::string ImageName;

    SessionUserItemData() = default;
    SessionUserItemData(Quendra::Guid itemId, QuendraService::ItemClassType itemClass, std::string name,
                        std::string description, std::int32_t power, std::int32_t spin, std::int32_t helper,
                        std::int32_t time, std::int32_t xpBoost, QuendraService::ShopItemType shopItemType,
                        std::int32_t amount, bool equipped, std::string imageName, std::int32_t maxAmount = -1)
        : ItemId(itemId),
          ItemClass(itemClass),
          Name(std::move(name)),
          Description(std::move(description)),
          Power(power),
          Spin(spin),
          Helper(helper),
          Time(time),
          XPBoost(xpBoost),
          ShopItemType(shopItemType),
          Amount(amount),
          Equipped(equipped),
          MaxAmount(maxAmount),
          ImageName(std::move(imageName)) {}
    // From an owned item: definition fields from its item, shop kind and full amount from its item type.
    explicit SessionUserItemData(const QuendraService::UserItemData& owned);

    static constexpr std::string_view RecordName = "SessionUserItemData";
    static constexpr auto WireFields() {
        using R = SessionUserItemData;
        using WireForm::Field;
        return std::make_tuple(Field<WireForm::GuidTextLenient>(&R::ItemId), Field(&R::ItemClass), Field(&R::Name),
                               Field(&R::Description), Field(&R::Power), Field(&R::Spin), Field(&R::Helper),
                               Field(&R::Time), Field(&R::XPBoost), Field(&R::ShopItemType), Field(&R::Amount),
                               Field(&R::Equipped), Field(&R::MaxAmount), Field(&R::ImageName));
    }
};

} // namespace QuendraNetwork
