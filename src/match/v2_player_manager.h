#pragma once
#include <array>
#include <memory>
#include <string>
#include "platform/core/event.h"
#include "records/realtime/client_type.h"
#include "records/web/game_result_type.h"

namespace QuendraNetwork {
struct SessionItemData;
}

namespace Quendra {

class V2KorvelPlayer;

// The participants of a match, whose turn it is and which of them plays on this device. Made by the
// orchestrator at match start; lives with the match. Main thread only.
class V2PlayerManager {
public:
    V2PlayerManager(std::shared_ptr<V2KorvelPlayer> player1, std::shared_ptr<V2KorvelPlayer> player2,
                    QuendraNetwork::ClientType thisClientType, int startTurnIndex, bool multiPlayer, bool hotseat);

    std::shared_ptr<V2KorvelPlayer> CurrentPlayer() const { return mPlayers[mTurn]; }
    std::shared_ptr<V2KorvelPlayer> OpponentPlayer() const { return mPlayers[1 - mTurn]; }
    std::shared_ptr<V2KorvelPlayer> ThisPlayer() const { return mPlayers[mThisPlayerIndex]; }
    std::shared_ptr<V2KorvelPlayer> OtherPlayer() const { return mPlayers[1 - mThisPlayerIndex]; }
    bool IsItMyTurn() const;
    bool IsItHotseatsTurn() const;
    // Passes the turn, then raises OnTurnChanged.
    void PassTurn();
    // Gives the turn to participant 0 when its user id matches, else to participant 1; no event.
    void SetTurn(const std::string& userId);
    std::shared_ptr<V2KorvelPlayer> GetPlayerWithType(QuendraNetwork::ClientType type) const;
    QuendraService::GameResultType GameResult() const;
    void SetMatchScore(int score) { SetScore = score; }
    void UpdateUserItems(const QuendraNetwork::SessionItemData& player1Items,
                         const QuendraNetwork::SessionItemData& player2Items);
    int Turn() const { return mTurn; }
    bool IsMultiPlayer() const { return mMultiPlayer; }
    bool IsHotseat() const { return mHotseat; }

    // The score that wins a carom or three-cushion match; 0 until set.
    int SetScore = 0;
    // Raised after each pass of the turn with (is my turn, is hot seat).
    Event<bool, bool> OnTurnChanged;

private:
    std::array<std::shared_ptr<V2KorvelPlayer>, 2> mPlayers;
    int mTurn = 0;
    int mThisPlayerIndex = 0;
    bool mMultiPlayer = false;
    bool mHotseat = false;
};

} // namespace Quendra
