#pragma once
#include <memory>
#include <string>
#include <vector>
#include "frame/audio/sound_type.h"
#include "platform/core/vector2.h"
#include "records/realtime/eight_ball_type.h"
#include "records/realtime/v2_game_over_data.h"

namespace Quendra {

class Texture;

// The roles the match asks of its interface, one interface each, so that a part of the match that needs
// one role takes just that. The interface's aggregate (IngameUIBase) inherits them all. None of them owns
// the interface: a pointer to a role is borrowed for the call. Main thread only.

// The centre message and the interface's sounds.
class IMatchMessages {
public:
    virtual void SetInfoMessage(const std::string& header, const std::string& message, float duration) = 0;
    virtual void SetInfoMessageNoWait(const std::string& header, const std::string& message, float duration,
                                      bool background) = 0;
    virtual void HideInfoMessage() = 0;
    virtual std::string GetGoodLuckMessage() const = 0;
    virtual float TurnMessageDuration() const = 0;
    virtual void PlaySound(SoundType sound, bool normalVolume) = 0;

protected:
    ~IMatchMessages() = default;
};

// Turns and the players' timers.
class IMatchTurnTimers {
public:
    virtual void StopTimer() = 0;
    virtual void NotifyTurnStart() = 0;
    // The opponent's client finished loading the room.
    virtual void OpponentClientLoaded() = 0;
    virtual void SetMenuButtonInteraction(bool interactive) = 0;

protected:
    ~IMatchTurnTimers() = default;
};

// The hit panel: power bar, spin selector and their stats, the aiming gate and the camera-drag fades.
class IMatchHitPanel {
public:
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
    // Fades of the top bar and the state canvas while the player drags the camera.
    virtual void StateTopBarAlphaAnimation(bool fadeOut) = 0;
    virtual void StateCanvasAlphaAnimation(bool fadeOut) = 0;

protected:
    ~IMatchHitPanel() = default;
};

// Scoreboards and ball trays.
class IMatchBallTray {
public:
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

protected:
    ~IMatchBallTray() = default;
};

// Practice's controls.
class IMatchPractice {
public:
    virtual void NotifyPracticeTurnStart() = 0;
    virtual void SetPracticeRepositionInteraction(bool interaction) = 0;
    virtual void PracticeReplayShot() = 0;

protected:
    ~IMatchPractice() = default;
};

// The opponent and the live link.
class IMatchLinkNotices {
public:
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

protected:
    ~IMatchLinkNotices() = default;
};

// Snooker's skip and the concede button, and the end of the match.
class IMatchEndControls {
public:
    virtual void SetEnableSnookerSkip(bool enable) = 0;
    virtual void SendSkipTurn() = 0;
    virtual void EnableConcede() = 0;
    virtual void SendConcede(bool concedeActive) = 0;
    virtual void OpenGameOverWindow(const QuendraNetwork::V2GameOverData& data) = 0;
    virtual void DirectReturnToLobby() = 0;

protected:
    ~IMatchEndControls() = default;
};

} // namespace Quendra
