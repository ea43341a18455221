#pragma once
#include <cstdint>
#include <vector>

#include "records/realtime/client_type.h"
#include "records/realtime/transform_data.h"

namespace QuendraNetwork {

// A turn number, the side to play and the balls; local only, it has no wire form.
struct GameStateData {
    std::int32_t TurnNumber = 0;
    ClientType CurrentPlayer = ClientType::Undefined;
    std::vector<TransformData> BallArray;

    GameStateData() = default;
    GameStateData(std::int32_t turnNumber, ClientType currentPlayer)
        : TurnNumber(turnNumber), CurrentPlayer(currentPlayer) {}
};

} // namespace QuendraNetwork
