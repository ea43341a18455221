#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/json/guid.h"
#include "records/realtime/client_type.h"
#include "records/realtime/cue_data.h"
#include "records/realtime/wire_record.h"
#include "records/web/bet.h"
#include "records/web/duel_type.h"
#include "records/web/game_type.h"
#include "records/web/match_type.h"

namespace QuendraService {
struct MatchData;
}

namespace QuendraNetwork {

// A client's join request (operation 10); the session client keeps it for the session.
struct ClientData : WireRecord<ClientData> {
    // Own user id and the opponent's (empty when the match has no opponent record).
    std::string PlayerId;
    std::string OpponentId;
    QuendraService::GameType GameType = QuendraService::GameType::EightBall;
    QuendraService::MatchType MatchType = QuendraService::MatchType::Normal;
    QuendraService::Bet Bet = QuendraService::Bet::Casual;
    std::int32_t RoomId = 0;
    // Undefined when joining; later the side the server assigned.
    QuendraNetwork::ClientType ClientType = QuendraNetwork::ClientType::Undefined;
    // Required when packing: an empty cue record when nothing is equipped.
    std::optional<CueData> ClientCueData;
    std::int32_t Level = 0;
    double Elo = 0.0;
    Quendra::Guid MatchId;
    bool IsRematch = false;
    bool LastGameBreak = false;
    bool IsChallenger = false;
    // Local only: time of the last pong (seconds since start-up), read by the liveness check.
    double LastPingClient = 0.0;
    // Local only; not used by the client.
    std::int64_t LastQuitRequest = 0;
    QuendraService::DuelType DuelType = QuendraService::DuelType::None;

    ClientData() = default;
    // The join request of a match: ids, kinds, room, level and Elo from the match's profiles.
    ClientData(const QuendraService::MatchData& matchData, const CueData& cueData, bool isRematch, bool lastGameBreak,
               bool isChallenger, QuendraService::DuelType duelType);
    ClientData(std::string playerId, std::string opponentId, QuendraService::GameType gameType,
               QuendraService::MatchType matchType, QuendraService::Bet bet, std::int32_t roomId,
               QuendraNetwork::ClientType clientType, std::optional<CueData> clientCueData, std::int32_t level,
               double elo, Quendra::Guid matchId, bool isRematch, bool lastGameBreak, bool isChallenger,
               QuendraService::DuelType duelType)
        : PlayerId(std::move(playerId)),
          OpponentId(std::move(opponentId)),
          GameType(gameType),
          MatchType(matchType),
          Bet(bet),
          RoomId(roomId),
          ClientType(clientType),
          ClientCueData(clientCueData),
          Level(level),
          Elo(elo),
          MatchId(matchId),
          IsRematch(isRematch),
          LastGameBreak(lastGameBreak),
          IsChallenger(isChallenger),
          DuelType(duelType) {}

    static constexpr std::string_view RecordName = "ClientData";
    // DuelType goes out as a 4-byte integer but is read back as a compact one; its three high
    // bytes are then trailing bytes, as the game server expects.
    static constexpr auto WireFields() {
        using R = ClientData;
        using WireForm::Field;
        return std::make_tuple(Field(&R::PlayerId), Field(&R::OpponentId), Field(&R::GameType), Field(&R::MatchType),
                               Field(&R::Bet), Field(&R::RoomId), Field(&R::ClientType), Field(&R::ClientCueData),
                               Field(&R::Level), Field(&R::Elo), Field(&R::MatchId), Field(&R::IsRematch),
                               Field(&R::LastGameBreak), Field(&R::IsChallenger),
                               Field<WireForm::Int32ReadCompact>(&R::DuelType));
    }

    // Same game type, match type, bet and rematch flag.
    bool IsEqualTo(const ClientData& other) const {
        return GameType == other.GameType && MatchType == other.MatchType && Bet == other.Bet &&
               IsRematch == other.IsRematch;
    }
    std::string ToString() const;
};

} // namespace QuendraNetwork
