#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "match/v2_item_stat_data.h"
#include "platform/engine/ref.h"
#include "records/realtime/carom_ball_type.h"
#include "records/realtime/client_type.h"
#include "records/realtime/eight_ball_type.h"
#include "records/realtime/player_game_result_type.h"

namespace QuendraService {
struct UserData;
struct UserItemData;
} // namespace QuendraService

namespace QuendraNetwork {
struct SessionItemData;
struct ItemIdData;
} // namespace QuendraNetwork

namespace Quendra {

class Texture;
class V2CueBall;

// One participant of a match: a view over the participant's profile plus the values the rules write
// and the item stats of the equipped items. Made by the orchestrator at match start; lives with the
// match. Main thread only.
class V2KorvelPlayer {
public:
    // Who moves this participant.
    enum class PlayerControllerType { Player = 0, AIFromDatabase = 1, AI = 2 };

    V2KorvelPlayer();
    V2KorvelPlayer(std::shared_ptr<QuendraService::UserData> userData, QuendraNetwork::ClientType playerType,
                   bool isPractice, PlayerControllerType controllerType);

    std::shared_ptr<Texture> UserTexture;
    std::shared_ptr<Texture> FlagTexture;
    QuendraNetwork::EightBallType PocketedBallType = QuendraNetwork::EightBallType::None;
    QuendraNetwork::CaromBallType CaromBall = QuendraNetwork::CaromBallType::None;
    QuendraNetwork::PlayerGameResultType PlayerGameResult = QuendraNetwork::PlayerGameResultType::NoResult;
    // The cue ball this participant shoots (carom); a handle, since the ball lives in the scene.
    Ref<V2CueBall> PlayerCueBall;
    QuendraNetwork::ClientType PlayerType = QuendraNetwork::ClientType::Player1;
    int ExtendTimeCount = 0;
    int ForceCount = 0;
    int SpinCount = 0;
    int HelperCount = 0;
    int Points = 0;
    int Level = 1;
    V2ItemStatData PlayerItemStatData;
    bool IsRookie = false;
    PlayerControllerType Type = PlayerControllerType::Player;
    std::shared_ptr<QuendraService::UserData> KorvelUserData;
    int StreakPoints = 0;
    int CueTurnCount = 0;

    std::string PlayerId() const;
    // The display name when it is not empty, else the name.
    std::string Name() const;
    std::string Surname() const;
    std::string Locale() const;
    std::int64_t Gold() const;
    std::int64_t Chips() const;
    void SetChips(std::int64_t chips);
    int XP() const;
    void SetXP(int xp);
    double Elo() const;
    void SetElo(double elo);
    std::string DivisionName() const;
    float LevelPercentage() const;
    std::string ToString() const;

    // Recomputes the item stats from the equipped items and the controller type.
    void UpdatePlayerStatData();
    // Takes the session's item list, chips and gold, then recomputes the stats.
    void UpdateUserItem(const QuendraNetwork::SessionItemData& items);
    // Takes the amounts of the listed items from the given list, then recomputes the stats.
    void UpdateUserItem(const std::vector<QuendraService::UserItemData>& items, const QuendraNetwork::ItemIdData& ids);
    // The first equipped cue stick, or none.
    const QuendraService::UserItemData* GetEquippedCueItem() const;
    std::string GetBallTypePlural(bool upperCase) const;
    std::string GetBallTypeSingularString(bool upperCase) const;
    int GetLevelFromXp() const;
    static void SetDefaultCueStickValues(int& power, int& spin, int& helper);
};

} // namespace Quendra
