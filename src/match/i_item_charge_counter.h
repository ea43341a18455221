#pragma once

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
};

} // namespace Quendra
