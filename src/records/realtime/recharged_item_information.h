#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/json/guid.h"
#include "platform/json/json.h"
#include "records/realtime/wire_record.h"
#include "records/web/price_type.h"

namespace QuendraService {

// An item the server recharged by itself: in the realtime auto-recharge response (an array of these)
// and in the web reply of the charge update (JSON). Header-only, so web records can hold it and read
// it from JSON without linking the realtime library.
class RechargedItemInformation : public QuendraNetwork::WireRecord<RechargedItemInformation> {
public:
    RechargedItemInformation() = default;
    RechargedItemInformation(Quendra::Guid id, std::string description, PriceType rechargeType,
                             std::int32_t rechargeAmount)
        : mId(id), mDescription(std::move(description)), mRechargeType(rechargeType), mRechargeAmount(rechargeAmount) {}

    const Quendra::Guid& Id() const { return mId; }
    void SetId(Quendra::Guid value) { mId = value; }
    // A localization key.
    const std::string& Description() const { return mDescription; }
    void SetDescription(std::string value) { mDescription = std::move(value); }
    // The currency of the recharge.
    PriceType RechargeType() const { return mRechargeType; }
    void SetRechargeType(PriceType value) { mRechargeType = value; }
    std::int32_t RechargeAmount() const { return mRechargeAmount; }
    void SetRechargeAmount(std::int32_t value) { mRechargeAmount = value; }

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    static constexpr std::string_view RecordName = "RechargedItemInformation";
    static constexpr auto WireFields() {
        using R = RechargedItemInformation;
        using QuendraNetwork::WireForm::Field;
        return std::make_tuple(Field(&R::mId), Field(&R::mDescription), Field(&R::mRechargeType),
                               Field(&R::mRechargeAmount));
    }
    // Keys "Id", "Description", "RechargeType" (a number), "RechargeAmount".
    static const Quendra::JsonRecordInfo& JsonInfo() {
        using R = RechargedItemInformation;
        using Quendra::JsonField;
        static const auto info = Quendra::JsonRecord<R>(
            "QuendraService.RechargedItemInformation", JsonField("Id", &R::mId),
            JsonField("Description", &R::mDescription), JsonField("RechargeType", &R::mRechargeType),
            JsonField("RechargeAmount", &R::mRechargeAmount));
        return info;
    }

private:
    Quendra::Guid mId;
    std::string mDescription;
    PriceType mRechargeType = PriceType::Chip;
    std::int32_t mRechargeAmount = 0;
};

} // namespace QuendraService
