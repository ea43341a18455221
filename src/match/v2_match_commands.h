#pragma once
#include <functional>
#include <string>
#include "platform/core/vector3.h"
#include "records/web/player_state.h"

namespace QuendraNetwork {
struct HitBallData;
struct CueSyncData;
} // namespace QuendraNetwork

namespace Quendra {

class GraphicOptionManager;
class KorvelBehaviour;

// What the parts above the match (the interface, the modes, the computer opponent, the inventory) ask the
// match to do. The match is the one implementation; reached through V2MatchView::Commands(). Main thread.
class V2MatchCommands {
public:
    // To the opponent through the game server: a chat line (cut to 150 characters, nothing from a silenced
    // account), an end-score offer and its answer, a rematch request; and the way out of a match.
    virtual void SendChatMessage(const std::string& text, bool isQuickChat) = 0;
    virtual void SendMatchScoreOffer(int score) = 0;
    virtual void SendMatchScoreOfferResponse(bool accepted) = 0;
    virtual void SendRematchRequest() = 0;
    virtual void SendConcede() = 0;
    virtual void SendSkipTurn() = 0;
    virtual void SendTimeExpired() = 0;
    virtual void SendRankedVersusAIQuit() = 0;
    virtual void SendPlayerState(QuendraService::PlayerState state) = 0;

    // The players' results are set: the match reports them (to the service, the result panel).
    virtual void ReportGameResult() = 0;
    // Restarts from the result panel and the tutorial.
    virtual void RestartGameAsHotseat() = 0;
    virtual void RestartGameAsVersusAI(bool fromDatabase, bool botMatch) = 0;
    virtual void StartTutorialAiMatch() = 0;
    virtual void LoadInterstitialOnce() = 0;

    // The shots of a seat played by the computer or a developer harness.
    virtual void HitCueBall(const QuendraNetwork::HitBallData& shot) = 0;
    virtual void ApplyHitCueBall(const QuendraNetwork::HitBallData& shot) = 0;
    virtual void ApplyCueSync(const QuendraNetwork::CueSyncData& pose) = 0;
    // This client's cue pose, mirrored to the game server (not against the computer or in hot-seat).
    virtual void SendCueSync(const QuendraNetwork::CueSyncData& pose) = 0;
    virtual void ApplyEndReposition(Vector3 position, std::function<void()> callback = {}) = 0;
    virtual void EnableCue() = 0;
    virtual void DisableCue() = 0;

    // Interface switches the match reads back.
    virtual void SetPreciseAim(bool on) = 0;
    virtual void SetTurnTimerExpired(bool expired) = 0;
    // The turn record of a single-player mode needs no server: it counts as approved.
    virtual void ApproveLocalSync() = 0;
    // While the inventory swaps item textures itself, the match leaves them alone.
    virtual void SetIgnoreItemTextureUpdate(bool ignore) = 0;
    // The room's graphics switches, handed over with the room scene; the developer harness.
    virtual void SetGraphicOptions(GraphicOptionManager* options) = 0;
    virtual void SetDeveloperHarness(KorvelBehaviour* harness) = 0;

protected:
    ~V2MatchCommands() = default;
};

} // namespace Quendra
