#pragma once
#include <cstdint>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraNetwork {

// The level-up notice of a server push, waiting in the popup queue; travels only as JSON.
class LevelUpData {
public:
    LevelUpData() = default;
    LevelUpData(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t starsGained, std::int32_t finalStarAmount)
        : mOldLevel(oldLevel), mNewLevel(newLevel), mStarsGained(starsGained), mFinalStarAmount(finalStarAmount) {}

    std::int32_t OldLevel() const { return mOldLevel; }
    void SetOldLevel(std::int32_t value) { mOldLevel = value; }
    std::int32_t NewLevel() const { return mNewLevel; }
    void SetNewLevel(std::int32_t value) { mNewLevel = value; }
    std::int32_t StarsGained() const { return mStarsGained; }
    void SetStarsGained(std::int32_t value) { mStarsGained = value; }
    std::int32_t FinalStarAmount() const { return mFinalStarAmount; }
    void SetFinalStarAmount(std::int32_t value) { mFinalStarAmount = value; }

    // Keys "OldLevel", "NewLevel", "StarsGained", "FinalStarAmount"; a missing key reads as 0.
    static const Quendra::JsonRecordInfo& JsonInfo();

private:
    std::int32_t mOldLevel = 0;
    std::int32_t mNewLevel = 0;
    std::int32_t mStarsGained = 0;
    std::int32_t mFinalStarAmount = 0;
};

} // namespace QuendraNetwork
