#pragma once
#include <vector>

namespace QuendraNetwork {
struct ItemIdData;
}
namespace QuendraService {
class RechargedItemInformation;
}

namespace Quendra {

// The counting of this client's item charges in one match, as the match drives it. The inventory side
// implements it and the scene builder hands the match a maker for it.
class IItemChargeCounter {
public:
    virtual ~IItemChargeCounter() = default;
    // After every shot of this client.
    virtual void SpendItemCharges() = 0;
    // After the match result was posted.
    virtual void CheckSpentItemCharges() = 0;
    // The game server spent the charges of a live match: these items ran out (the player is offered their
    // recharge, and this player's items are fetched again) ...
    virtual void OutOfChargeItems(const QuendraNetwork::ItemIdData& items) = 0;
    // ... and these recharged themselves from the wallet: one notification each, in order.
    virtual void AutoRechargedItems(const std::vector<QuendraService::RechargedItemInformation>& items) = 0;
};

} // namespace Quendra
