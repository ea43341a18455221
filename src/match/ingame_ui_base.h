#pragma once
#include <memory>
#include <string>
#include <vector>
#include "frame/audio/sound_type.h"
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector2.h"
#include "records/realtime/eight_ball_type.h"
#include "records/realtime/v2_game_over_data.h"

namespace Quendra {

class ITutorialHints;
class Texture;

// What the match, its rules and states, the cue and the cameras ask of the in-match interface. The
// interface's manager implements it; the match knows only this side, so the interface can be built on
// the match without the match reaching back into the interface's panels. Main thread only.
class IngameUIBase : public KorvelBehaviour {
public:
    // Set by the start states once the match begins.
    bool OpponentArrived = false;
    // Whether the interface allows ball-in-hand placement now.
    bool RepositionActive = true;
    // The guided match's hint controller while one lives (it sets and clears this itself).
    ITutorialHints* TutorialHints = nullptr;

    virtual void Initialize() = 0;
    virtual void LateInitialize() = 0;
    // Single-player when any of the first three is set: no right panel timer, no chat.
    virtual void InitGui(bool tutorial, bool practice, bool challenge, bool versusAI, bool hotseat) = 0;
    virtual bool IsSinglePlayer() const = 0;

    // The centre message.
    virtual void SetInfoMessage(const std::string& header, const std::string& message, float duration) = 0;
    virtual void SetInfoMessageNoWait(const std::string& header, const std::string& message, float duration,
                                      bool background) = 0;
    virtual void HideInfoMessage() = 0;
    virtual std::string GetGoodLuckMessage() const = 0;
    virtual float TurnMessageDuration() const = 0;

    // Turns and timers.
    virtual void StopTimer() = 0;
    virtual void NotifyTurnStart() = 0;
    virtual void NotifyPracticeTurnStart() = 0;
    // The opponent's client finished loading the room.
    virtual void OpponentClientLoaded() = 0;
    virtual void SetMenuButtonInteraction(bool interactive) = 0;

    // The hit panel: power bar, spin selector and their stats.
    virtual void SetItemModifiers(bool isSinglePlayer) = 0;
    virtual void UpdateItemStats() = 0;
    virtual void ResetPowerBar(bool blockSync) = 0;
    virtual void SaveLastSpin() = 0;
    virtual void SetHitPanelInteraction(bool interaction, bool reposition) = 0;
    virtual void SetEnableMouseAim(bool enable) = 0;
    // The opponent's mirrored power as the bar shows it (0 without a bar).
    virtual float MirroredPower() const = 0;
    // The bar and the spin selector follow the opponent's mirrored fill (0..1) and spin point.
    virtual void ApplyCuePoweSync(float power) = 0;
    virtual void ApplySpinPosSync(Vector2 spinPosition) = 0;
    // The picture of the cue shown on the power bar.
    virtual void SetPowerBarCueTexture(const std::shared_ptr<Texture>& texture) = 0;
    // The camera button holds the quick top view.
    virtual bool QuickTopView() const = 0;
    // Whether the current press began on an interface control.
    virtual bool InterfaceHoldsPointer() = 0;

    // Scoreboards and ball trays.
    virtual void AddBallToBed(int ballNumber) = 0;
    virtual void UpdateBallbed(const std::vector<int>& pocketedBalls) = 0;
    virtual void InitEightBallBed(QuendraNetwork::EightBallType localGroup) = 0;
    virtual void InitEightballScoreboard() = 0;
    virtual void InitNineBallScoreboard() = 0;
    virtual void InitSnookerScoreboard(bool leftPlayerTurn) = 0;
    virtual void InitCaromScoreboard(bool leftPlayerTurn) = 0;
    virtual void AddBallToSnookerScoreboard(bool thisPlayer, int ball) = 0;
    virtual void EnableNineBallIndicator(int ballNumber) = 0;
    virtual void DisableNineBallIndicator() = 0;
    virtual void UpdateSnookerScore(int leftScore, int rightScore, int leftStreak, int rightStreak,
                                    bool leftPlayerTurn) = 0;
    virtual void UpdateCaromScore(int leftScore, int rightScore, int leftStreak, int rightStreak, bool leftPlayerTurn,
                                  int leftTurns, int rightTurns) = 0;

    // The opponent and the live link.
    virtual void PostOpponentChatMessage(const std::string& message, bool isQuickChat) = 0;
    virtual void NotifyOpponentQuit() = 0;
    virtual void NotifyRematchRequest() = 0;
    virtual void GetMatchScoreOffer(int score) = 0;
    virtual int GetMatchScoreOfferResponse(bool accepted) = 0;
    virtual void OpenConnectionProblemWindow(bool thisPlayer) = 0;
    virtual void CantReconnect() = 0;
    virtual void Reconnected(bool thisPlayer, int reconnectLeft) = 0;
    virtual void NotifySessionOver() = 0;
    virtual void NotifyReconnectionChancesLeft() = 0;
    virtual void NotifyCantConnect() = 0;
    // The opponent never showed: back to the lobby, or a new computer opponent when offered.
    virtual void ShowOpponentTimeout(bool offerNewOpponent) = 0;

    // Snooker's skip and the concede button.
    virtual void SetEnableSnookerSkip(bool enable) = 0;
    virtual void SendSkipTurn() = 0;
    virtual void EnableConcede() = 0;
    virtual void SendConcede(bool concedeActive) = 0;

    // Practice.
    virtual void SetPracticeRepositionInteraction(bool interaction) = 0;
    virtual void PracticeReplayShot() = 0;

    // The end of the match.
    virtual void OpenGameOverWindow(const QuendraNetwork::V2GameOverData& data) = 0;
    virtual void DirectReturnToLobby() = 0;

    // Fades of the top bar and the state canvas while the player drags the camera.
    virtual void StateTopBarAlphaAnimation(bool fadeOut) = 0;
    virtual void StateCanvasAlphaAnimation(bool fadeOut) = 0;
    virtual void PlaySound(SoundType sound, bool normalVolume) = 0;

protected:
    IngameUIBase() = default;
    IngameUIBase(const IngameUIBase&) = default;
};

} // namespace Quendra
