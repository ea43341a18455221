/*
 * Tracks a match's two seats through two indexes, the seat at the table and the seat of this
 * device, from which the current, opposing and local players are derived. PassTurn flips the first
 * index and notifies listeners, while SetTurn sets it silently. The methods read both seats
 * unchecked, relying on the constructor to fill them.
 */
#include "match/v2_player_manager.h"

#include "frame/log/logger.h"
#include "match/v2_korvel_player.h"
#include "records/realtime/session_item_data.h"

namespace Quendra {

using QuendraNetwork::ClientType;
using QuendraNetwork::PlayerGameResultType;

// The turn index picks a seat in a two-element array, so a start index other than 1 becomes 0, and
// one out of range is also logged. A client type other than Player1 takes seat 1.
V2PlayerManager::V2PlayerManager(std::shared_ptr<V2KorvelPlayer> player1, std::shared_ptr<V2KorvelPlayer> player2,
                                 ClientType thisClientType, int startTurnIndex, bool multiPlayer, bool hotseat)
    : mPlayers{std::move(player1), std::move(player2)},
      mTurn(startTurnIndex == 1 ? 1 : 0),
      mThisPlayerIndex(thisClientType == ClientType::Player1 ? 0 : 1),
      mMultiPlayer(multiPlayer),
      mHotseat(hotseat) {
    if (startTurnIndex != 0 && startTurnIndex != 1)
        Logger::LogError("Start turn index out of range: " + std::to_string(startTurnIndex));
    // A seat without a participant (single-player) gets an empty one, so the accessors never hand out none.
    for (auto& p : mPlayers)
        if (!p) p = std::make_shared<V2KorvelPlayer>();
}

bool V2PlayerManager::IsItMyTurn() const {
    if (!mMultiPlayer) return true;
    // Compares the client types of the seats, not their indexes.
    return CurrentPlayer()->PlayerType == ThisPlayer()->PlayerType;
}

bool V2PlayerManager::IsItHotseatsTurn() const {
    if (!mHotseat) return false;
    return CurrentPlayer()->PlayerType == OtherPlayer()->PlayerType;
}

void V2PlayerManager::PassTurn() {
    mTurn = (mTurn + 1) % 2;
    // Evaluated after the switch, so listeners hear about the player now at the table.
    OnTurnChanged.Invoke(IsItMyTurn(), mHotseat);
}

void V2PlayerManager::SetTurn(const std::string& userId) { mTurn = mPlayers[0]->PlayerId() == userId ? 0 : 1; }

std::shared_ptr<V2KorvelPlayer> V2PlayerManager::GetPlayerWithType(ClientType type) const {
    // Seat 0 wins if both have the type; null means neither does.
    if (mPlayers[0]->PlayerType == type) return mPlayers[0];
    if (mPlayers[1]->PlayerType == type) return mPlayers[1];
    return nullptr;
}

QuendraService::GameResultType V2PlayerManager::GameResult() const {
    // Meaningful once the results are set: with no Win in either seat it logs an error and gives
    // Undefined.
    if (mPlayers[0]->PlayerGameResult == PlayerGameResultType::Win) return QuendraService::GameResultType::Player1Win;
    if (mPlayers[1]->PlayerGameResult == PlayerGameResultType::Win) return QuendraService::GameResultType::Player2Win;
    Logger::LogError("Game Result Error!", Logger::LogLevel::Debug_5);
    return QuendraService::GameResultType::Undefined;
}

void V2PlayerManager::UpdateUserItems(const QuendraNetwork::SessionItemData& player1Items,
                                      const QuendraNetwork::SessionItemData& player2Items) {
    mPlayers[0]->UpdateUserItem(player1Items);
    mPlayers[1]->UpdateUserItem(player2Items);
}

} // namespace Quendra
