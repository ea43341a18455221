#pragma once
#include <string>
#include <vector>
#include "platform/core/vector3.h"

namespace QuendraNetwork {
struct CueSyncData;
struct EightBallRuleData;
struct EightBallSyncData;
struct NineBallSyncData;
struct CaromSyncData;
struct SnookerSyncData;
struct HitBallData;
struct ItemIdData;
struct SessionItemData;
struct StartSettingsData;
struct SyncTurnData;
struct V2GameOverData;
} // namespace QuendraNetwork

namespace QuendraService {
class RechargedItemInformation;
}

namespace Quendra {

// What the realtime session tells the match it serves. The match implements it (the session lives
// below the match); every call comes on the main thread from inside the session's per-frame update.
class V2SessionEvents {
public:
    virtual ~V2SessionEvents() = default;

    virtual bool IsGameStarted() const = 0;
    virtual bool IsTurnTimerExpired() const = 0;
    // The turn snapshot is out and not yet approved (a rejoin sends it again).
    virtual bool IsSyncPending() const = 0;
    virtual int TurnNumber() const = 0;
    virtual bool IsTurnSkipped() const = 0;

    virtual void StartGame(const QuendraNetwork::StartSettingsData& settings) = 0;
    virtual void ApplyHitCueBall(const QuendraNetwork::HitBallData& shot) = 0;
    virtual void ApplyRepositionHitBall(Vector3 position, const QuendraNetwork::HitBallData& shot) = 0;
    virtual void ApplyCueSync(const QuendraNetwork::CueSyncData& pose) = 0;
    virtual void ApplyStartReposition() = 0;
    virtual void ApplyRepositionSync(Vector3 position) = 0;
    virtual void ApplyEndReposition(Vector3 position) = 0;
    virtual void ClientSendSyncTurn() = 0;
    virtual void ApproveSync() = 0;
    virtual void ApplySyncTurn(const QuendraNetwork::SyncTurnData& data, bool setApproved) = 0;
    // The server's realignment from the other side's turn record, one per game.
    virtual void ResetEightBallSyncData(const QuendraNetwork::EightBallSyncData& record, bool fullSync) = 0;
    virtual void ResetNineBallSyncData(const QuendraNetwork::NineBallSyncData& record, bool fullSync) = 0;
    virtual void ResetCaromSyncData(const QuendraNetwork::CaromSyncData& record, bool fullSync) = 0;
    virtual void ResetSnookerSyncData(const QuendraNetwork::SnookerSyncData& record, bool fullSync) = 0;
    virtual void SendGameRuleData(bool fullSync) = 0;
    virtual void OutOfSync() = 0;
    virtual void TurnTimerRunout(int turnNumber) = 0;
    virtual void TurnSkipped(int turnNumber) = 0;
    virtual void GetTurnSkipConfirm() = 0;
    virtual void GetEnableConcede() = 0;
    virtual void ShowSessionTimeOut() = 0;
    virtual void GameOver(const QuendraNetwork::V2GameOverData& record) = 0;

    // What the two players say to each other: chat lines, end-score offers and their answers, the
    // server's item update and the opponent's rematch request. Checked for range before they come here.
    virtual void GetChatMessage(const std::string& text, bool isQuickChat) = 0;
    virtual void GetMatchScoreOffer(int score) = 0;
    virtual void GetMatchScoreOfferResponse(bool accepted) = 0;
    virtual void UpdateUserItems(const QuendraNetwork::SessionItemData& player1Items,
                                 const QuendraNetwork::SessionItemData& player2Items, bool chargeUpdate) = 0;
    virtual void RematchRequest() = 0;
    // The game server spent this player's charges: these items ran out (the player is asked to recharge them),
    // and these recharged themselves from the wallet (the player is told).
    virtual void OutOfChargeItems(const QuendraNetwork::ItemIdData& items) = 0;
    virtual void AutoRechargedItems(const std::vector<QuendraService::RechargedItemInformation>& items) = 0;

    // The in-match notices of the link.
    enum class LinkNotice {
        WaitingForOpponent,
        CantConnect,
        ConnectionProblem,
        OpponentConnectionProblem,
        CantReconnect,
        NoReconnectionLeft,
        SessionOver,
        OpponentQuit
    };
    // A notice for the player; for ConnectionProblem the match answers with EnableReconnect or
    // DisableReconnect on the session.
    virtual void ShowLinkNotice(LinkNotice notice) = 0;
    // A player is back in the session (this one when thisPlayer), with that player's reconnections left.
    virtual void Reconnected(bool thisPlayer, int chancesLeft) = 0;
};

} // namespace Quendra
