#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "platform/core/vector3.h"
#include "platform/engine/routine.h"
#include "records/realtime/hit_ball_data.h"
#include "realtime/v2_session_events.h"

namespace QuendraService {
struct MatchData;
}

namespace QuendraNetwork {
struct EightBallRuleData;
struct NineBallSyncData;
struct CaromSyncData;
struct SnookerSyncData;
struct ResetSyncData;
struct HitBallData;
struct CueSyncData;
struct GameResultData;
} // namespace QuendraNetwork

namespace Quendra {

class KorvelBehaviour;
class V2MatchResults;
class V2MatchSetup;
class V2MatchView;
class V2ShotFlow;
class V2MultiSessionClient;
struct V2MatchParts;

// The match's network side: every message to and from the realtime game server goes through here, so
// nothing else of the match includes the session. Against the computer and in hot-seat there is no
// peer and the turn records are approved on the spot. It is also the session's listener of a live
// match. Owned by the match orchestrator. Main thread only.
class V2MatchNetwork : public V2SessionEvents {
public:
    // The shot flow applies the opponent's moves (once it has no snapshot or ball still on its way), the
    // set-up starts the match and the results end it; routines run on the host.
    V2MatchNetwork(V2MatchView& view, V2MatchParts& parts, KorvelBehaviour& host, V2ShotFlow& shots,
                   V2MatchSetup& setup, V2MatchResults& results)
        : mView(view), mParts(parts), mHost(host), mShots(shots), mSetup(setup), mResults(results) {}
    ~V2MatchNetwork() override;

    // The session's match data; none when the scene runs without a session.
    std::shared_ptr<QuendraService::MatchData> MatchData() const;
    void SetMatchData(std::shared_ptr<QuendraService::MatchData> data);
    // The session itself, for the parts that talk to it on their own (the item charges).
    V2MultiSessionClient* Session() const;
    // Connects for an online match; false when there is no session or it did not start.
    bool ConnectGameServer();

    void SendHitBall(const QuendraNetwork::HitBallData& shot);
    void SendCueSync(const QuendraNetwork::CueSyncData& pose);
    void SendStartReposition();
    void SendRepositionSync(Vector3 position);
    // Remembered by the session for a reconnect.
    void SendEndReposition(Vector3 position);

    // The turn record's state: approved by the peer (at once without one), the turns this player let run
    // out (three lose the match), and a skip sent and not yet answered. A new match clears the first two.
    bool IsSyncApproved() const { return mSyncApproved; }
    void SetSyncApproved(bool approved) { mSyncApproved = approved; }
    int TimeExpiredCount() const { return mTimeExpiredCount; }
    void SetTurnTimerExpired(bool expired) { mTurnTimerExpired = expired; }
    // Counts as the third run-out at once (inactivity), and checks it as a run-out would.
    void MaximizeTimeExpiredCount() {
        mTimeExpiredCount = 3;
        CheckTimeExpire();
    }
    void RestartTurnState();
    // While the inventory swaps item textures itself, an item update leaves the cue models alone.
    bool IsIgnoringItemTextureUpdate() const { return mIgnoreItemTextureUpdate; }
    void SetIgnoreItemTextureUpdate(bool ignore) { mIgnoreItemTextureUpdate = ignore; }

    // Turn records.
    void ClientSendSyncTurn() override;
    void ApproveSync() override;
    void SendTurnStart();
    void SendGameRuleData(bool fullSync) override;
    void ApplyResetSyncTurn(const QuendraNetwork::ResetSyncData& reset, bool fullSync);
    void UpdateEightBallRuleData(const QuendraNetwork::EightBallRuleData& record);

    // Run-out, skip, inactivity, concede and the result.
    void SendTimeExpired();
    void CheckTimeExpire();
    void TurnTimerRunout(int turnNumber) override;
    void SendSkipTurn();
    void TurnSkipped(int turnNumber) override;
    void GetTurnSkipConfirm() override;
    void SendConcede();
    void SendGameResult(const QuendraNetwork::GameResultData& result);

    // What the players say to each other. A chat line goes out cut to its first 150 characters, and
    // not at all from a silenced account; the first one of the match also sends the chat-used note.
    void SendChatMessage(const std::string& text, bool isQuickChat);
    void SendMatchScoreOffer(int score);
    void SendMatchScoreOfferResponse(bool accepted);
    void SendRematchRequest();
    void GetChatMessage(const std::string& text, bool isQuickChat) override;
    void GetMatchScoreOffer(int score) override;
    // An accepted offer in carom or three-cushion becomes the score the match is played to.
    void GetMatchScoreOfferResponse(bool accepted) override;
    // Stats and charges of both seats; unless it only updates charges, a changed cue stick is taken
    // into the session's equipment.
    void UpdateUserItems(const QuendraNetwork::SessionItemData& player1Items,
                         const QuendraNetwork::SessionItemData& player2Items, bool chargeUpdate) override;
    void RematchRequest() override;
    // Handed to the match's charge counter.
    void OutOfChargeItems(const QuendraNetwork::ItemIdData& items) override;
    void AutoRechargedItems(const std::vector<QuendraService::RechargedItemInformation>& items) override;
    // The first `limit` characters (UTF-8 code points) of a text.
    static std::string FirstCharacters(const std::string& text, std::size_t limit);

    // V2SessionEvents: the live session's messages, handed to the match.
    bool IsGameStarted() const override;
    bool IsTurnTimerExpired() const override;
    bool IsSyncPending() const override;
    int TurnNumber() const override;
    bool IsTurnSkipped() const override;
    void StartGame(const QuendraNetwork::StartSettingsData& settings) override;
    void ApplyHitCueBall(const QuendraNetwork::HitBallData& shot) override;
    void ApplyRepositionHitBall(Vector3 position, const QuendraNetwork::HitBallData& shot) override;
    void ApplyCueSync(const QuendraNetwork::CueSyncData& pose) override;
    void ApplyStartReposition() override;
    void ApplyRepositionSync(Vector3 position) override;
    void ApplyEndReposition(Vector3 position) override;
    void ApplySyncTurn(const QuendraNetwork::SyncTurnData& data, bool setApproved) override;
    // A reset takes the other side's balls and its rules' state of the turn; a record without either, or
    // with rule values out of range, is logged and dropped before anything is applied.
    void ResetEightBallSyncData(const QuendraNetwork::EightBallSyncData& record, bool fullSync) override;
    void ResetNineBallSyncData(const QuendraNetwork::NineBallSyncData& record, bool fullSync) override;
    void ResetCaromSyncData(const QuendraNetwork::CaromSyncData& record, bool fullSync) override;
    void ResetSnookerSyncData(const QuendraNetwork::SnookerSyncData& record, bool fullSync) override;
    void OutOfSync() override;
    void GetEnableConcede() override;
    void ShowSessionTimeOut() override;
    void GameOver(const QuendraNetwork::V2GameOverData& record) override;
    void ShowLinkNotice(LinkNotice notice) override;
    void Reconnected(bool thisPlayer, int chancesLeft) override;

private:
    template <class Rules, class RuleData>
    void Reset(const std::optional<QuendraNetwork::ResetSyncData>& reset, const std::optional<RuleData>& ruleData,
               bool (Rules::*update)(const RuleData&), bool fullSync);
    // No peer: the computer or the hot-seat partner plays on this device.
    bool NoPeer() const;
    // The opponent's placement of the cue ball in hand (with a position) or its shot (without).
    struct OpponentMove {
        std::optional<Vector3> Placement;
        QuendraNetwork::HitBallData Shot;
    };
    // Nothing of the last turn is settling here and the table is where the opponent made the move: its
    // ball in hand has begun for a placement, the striking ball stands on the table for a shot.
    bool ReadyFor(const OpponentMove& move) const;
    void Play(const OpponentMove& move);
    // The opponent's moves in the order they came, each once this side is ready for it.
    void Queue(OpponentMove move);
    Routine ApplyPendingMoves();

    std::deque<OpponentMove> mPendingMoves;
    bool mSyncApproved = false;
    int mTimeExpiredCount = 0;
    bool mTurnTimerExpired = false;
    bool mTurnSkipped = false;
    bool mIgnoreItemTextureUpdate = false;

    V2MatchView& mView;
    V2MatchParts& mParts;
    KorvelBehaviour& mHost;
    V2ShotFlow& mShots;
    V2MatchSetup& mSetup;
    V2MatchResults& mResults;
};

} // namespace Quendra
