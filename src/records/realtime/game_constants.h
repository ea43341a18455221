#pragma once
#include <cstdint>

#include "records/web/bet.h"
#include "records/web/game_type.h"

namespace QuendraNetwork {

// Fixed match timings and limits; the class has no state.
class GameConstants {
public:
    GameConstants() = delete;

    // Turn times in seconds per game type.
    static constexpr std::int32_t EightBallTime = 23;
    static constexpr std::int32_t SnookerTime = 25;
    static constexpr std::int32_t CaromTime = 25;
    static constexpr std::int32_t NineBallTime = 25;
    static constexpr std::int32_t ThreeCushionTime = 25;
    static constexpr std::int32_t ServerExtraTime = 5;
    // Extra seconds of the first turn.
    static constexpr std::int32_t FirstBreakBonus = 10;
    // Turn time of a rookie player, whatever the game type.
    static constexpr std::int32_t RookieTime = 45;
    static constexpr std::int32_t FreePracticePowerups = 10;
    static constexpr std::int32_t CaromCasualScoreLimit = 10;
    static constexpr std::int32_t CaromRankedScoreLimit = 10;
    static constexpr std::int32_t ThreeCushionCasualScoreLimit = 10;
    static constexpr std::int32_t ThreeCushionRankedScoreLimit = 10;
    // Expired own turns that lose the game.
    static constexpr std::int32_t MaxTimeExpiredCount = 3;
    // The highest level that counts as a rookie.
    static constexpr std::int32_t RookieLevel = 3;
    static constexpr std::int32_t MenuButtonPopTime = 30;

    // The turn time of the game type; 0 for any other value (PowerSnooker included).
    static constexpr std::int32_t GetGameTime(QuendraService::GameType gameType) {
        switch (gameType) {
        case QuendraService::GameType::EightBall: return EightBallTime;
        case QuendraService::GameType::Snooker: return SnookerTime;
        case QuendraService::GameType::Carom: return CaromTime;
        case QuendraService::GameType::NineBall: return NineBallTime;
        case QuendraService::GameType::ThreeCushion: return ThreeCushionTime;
        default: return 0;
        }
    }
    // Target scores; the same for every bet.
    static constexpr std::int32_t GetCaromScoreLimit(QuendraService::Bet bet) {
        return bet == QuendraService::Bet::Ranked ? CaromRankedScoreLimit : CaromCasualScoreLimit;
    }
    static constexpr std::int32_t GetThreeCushionScoreLimit(QuendraService::Bet bet) {
        return bet == QuendraService::Bet::Ranked ? ThreeCushionRankedScoreLimit : ThreeCushionCasualScoreLimit;
    }
};

} // namespace QuendraNetwork
