#pragma once
#include <optional>
#include "platform/engine/routine.h"
#include "records/realtime/v2_game_over_data.h"
#include "records/web/bet.h"
#include "records/web/match_type.h"

namespace Quendra {

class IngameUIManager;

// How a match ends for the interface, owned by the interface hub: the result panel of game over, the
// opponent's quit and rematch request, the quit confirmation and the way back to the lobby. It keeps the
// game-over record, whether the opponent left and whether the lobby is already on its way. Main thread only.
class IngameMatchEnd {
public:
    explicit IngameMatchEnd(IngameUIManager& hub) : mHub(hub) {}
    IngameMatchEnd(const IngameMatchEnd&) = delete;
    IngameMatchEnd& operator=(const IngameMatchEnd&) = delete;

    // The record's scores, Elo, XP and chips go to the session and both players; the result panel opens
    // and any connection box or details popup closes.
    void OpenGameOverWindow(const QuendraNetwork::V2GameOverData& data);
    // The opponent left: a system line in the chat, no rematch, and the notice when no result shows.
    void NotifyOpponentQuit();
    void NotifyRematchRequest();

    // The quit confirmation: its text by match type, bet and game state.
    static const char* GetQuitConfirmationText(QuendraService::MatchType matchType, QuendraService::Bet bet,
                                               bool isGameOver);
    void ShowQuitMessageBox();
    // True in a tutorial match: the HUD's exit opens no quit box.
    bool IsExitMessageBoxDisabled() const;
    // Leaves the match for the lobby; a ranked match against the computer still running is reported as
    // quit first, and an interstitial advert is asked for when none was. A second call does nothing.
    void ReturnToLobby();

    const std::optional<QuendraNetwork::V2GameOverData>& GameOverWindow() const { return mGameOver; }
    // The opponent left the match (before or after its result).
    bool OpponentQuitted() const { return mOpponentQuitted; }

private:
    // Loads the lobby once the please-wait overlay stands on the screen.
    Routine LoadLobbyWhenCovered();

    IngameUIManager& mHub;
    std::optional<QuendraNetwork::V2GameOverData> mGameOver;
    bool mOpponentQuitted = false;
    bool mLobbyLoading = false;
};

} // namespace Quendra
