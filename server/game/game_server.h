#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "platform/core/result.h"
#include <optional>
#include "platform/core/vector3.h"
#include "records/realtime/session_item_data.h"
#include "records/realtime/v2_game_over_data.h"
#include "records/web/charge_amount_response.h"
#include "records/web/game_result_type.h"

namespace Quendra {

// The local realtime game server: authenticates clients by the token hash, puts the two players of a
// match id in one room (later joiners watch), relays their operations, approves each turn's snapshot
// when both players' agree (else the shooter's is sent to the other), ends the game on the results,
// and keeps a room for the reconnection window when a player's link drops. Runs on a thread of its
// own; Start and Stop from one thread.
class GameServer {
public:
    // How a match of two seated players ended: Player1Win is the first seat's win.
    struct MatchOver {
        std::string MatchId;
        std::string Player1Id;
        std::string Player2Id;
        QuendraService::GameResultType Result{};
        bool NormalFinished = false;
    };
    struct Options {
        std::uint16_t Port = 0;    // 0: any free port
        std::string ExpectedToken; // the token hash clients must present
        // The game server's key, shared with the web service only: a player is seated (or let back in) only with
        // the seat ticket the service made under it for that player and match (parameter 1 of a join, 2 of a
        // rejoin). Empty: joins are taken as they come (a server of its own, without a service).
        std::string JoinKey;
        // PEM files of the certificate (with its chain) and its key: the server then speaks TLS only.
        // Both empty: plain TCP, the local default.
        std::string CertificateFile, PrivateKeyFile;
        double ReconnectWindowSeconds = 55.0;
        double IdleTimeoutSeconds = 15.0; // no frame for this long: the link counts as dropped
        double WaitingTimeoutSeconds = 120.0;
        // Told, on the server's thread, how each match of two seated players ended; it must not block,
        // and calls `settled` once, from any thread, with the web service's figures of the match (seat 1
        // as P1), or none: the players' game-over record waits for it.
        using Settled = std::function<void(std::optional<QuendraNetwork::V2GameOverData>)>;
        std::function<void(const MatchOver&, Settled settled)> OnMatchOver;
        // Asked, on the server's thread, for both seats' items and wallets (seat 1 first) when a player's
        // items changed (a recharge, a charge report); it must not block, and calls `fetched` once, from any
        // thread, with them, or none: then no update goes out. Unset: item changes are not passed on.
        using ItemsFetched = std::function<void(std::optional<std::array<QuendraNetwork::SessionItemData, 2>>)>;
        std::function<void(const std::string& player1Id, const std::string& player2Id, ItemsFetched fetched)>
            OnItemsWanted;
        // Told, on the server's thread, of each shot of a seated player of a match the service made: the web
        // service spends a charge of each of that player's equipped charged items. It must not block, and calls
        // `spent` once, from any thread, with the service's answer (its P1 lists: the items that ran out and
        // those recharged by themselves), or none. The player is told of both (responses 34 and 35). Unset:
        // no charges are spent.
        using ChargesSpent = std::function<void(std::optional<QuendraService::ChargeAmountResponse>)>;
        std::function<void(const std::string& matchId, const std::string& playerId, ChargesSpent spent)> OnShotCharges;
    };

    static Result<std::unique_ptr<GameServer>> Start(const Options& options);
    ~GameServer();
    std::uint16_t Port() const;
    void Stop();
    // Frames refused as malformed or out of range since start.
    int DroppedFrames() const;
    // Shots relayed since start, in every room.
    int ShotsRelayed() const;
    // Snapshot rounds in which the players' snapshots differed, since start.
    int SnapshotMismatches() const;
    // Snapshot rounds in which the players' snapshots were not the same to the bit (any state, position or
    // rotation), mismatches included, since start: two seats that simulate alike agree in every bit.
    int SnapshotBitDifferences() const;
    // Cuts every player's link (for the tests of a dropped link); rooms stay.
    void DropAllLinks();
    // Once, at the next agreed round after a shot: the player of `seat` (1 or 2) is sent the agreed
    // snapshot with its first object ball on the table moved by `offset` instead of the approval, so
    // that one side's table differs from the other's (for the tests of a healed divergence).
    void NudgeBallOnce(int seat, Vector3 offset);
    // From now on, every room that starts offers both its players the end score `score` as if the
    // opponent had offered it (for short tests of the games played to an agreed score); 0: none.
    void OfferEndScore(int score);

    struct Impl;

private:
    explicit GameServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> mImpl;
};

} // namespace Quendra
