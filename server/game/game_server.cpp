#include "server/game/game_server.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include "platform/json/guid.h"
#include "platform/realtime/realtime_framing.h"
#include "platform/realtime/tls_floor.h"
#include "records/realtime/carom_sync_data.h"
#include "records/realtime/join_ticket.h"
#include "records/realtime/eight_ball_sync_data.h"
#include "records/realtime/nine_ball_sync_data.h"
#include "records/realtime/snooker_sync_data.h"
#include "records/realtime/turn_start_data.h"
#include "realtime/v2_realtime_records.h"

namespace Quendra {

namespace asio = boost::asio;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Op = V2ServerRpcCode;
using Rsp = V2ClientRpcCode;
using R = V2RealtimeRecords;

namespace {

void Log(const std::string& line) { std::fprintf(stderr, "game_server: %s\n", line.c_str()); }

double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Room;

// The first ball two snapshots disagree on, for the log.
std::string FirstDifference(const QuendraNetwork::SyncTurnData& shooter, const QuendraNetwork::SyncTurnData& other) {
    if (shooter.CurrentPlayerID != other.CurrentPlayerID)
        return "turn of " + shooter.CurrentPlayerID + " against " + other.CurrentPlayerID;
    for (const QuendraNetwork::TransformData& mine : shooter.BallArray) {
        const auto theirs = std::find_if(other.BallArray.begin(), other.BallArray.end(),
                                         [&](const QuendraNetwork::TransformData& e) { return e.ID == mine.ID; });
        if (theirs == other.BallArray.end()) return "ball " + std::to_string(mine.ID) + " missing";
        bool big = false;
        if (!mine.IsEqualTo(*theirs, big)) return "shooter's " + mine.ToString() + " against " + theirs->ToString();
    }
    return std::to_string(shooter.BallArray.size()) + " balls against " + std::to_string(other.BallArray.size());
}

// The first ball whose state, position or rotation two snapshots that agree within the tolerance hold
// with other bits; empty when they are the same to the bit.
std::string FirstBitDifference(const QuendraNetwork::SyncTurnData& shooter, const QuendraNetwork::SyncTurnData& other) {
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const QuendraNetwork::TransformData& mine : shooter.BallArray) {
        const auto theirs = std::find_if(other.BallArray.begin(), other.BallArray.end(),
                                         [&](const QuendraNetwork::TransformData& e) { return e.ID == mine.ID; });
        if (theirs == other.BallArray.end()) return "ball " + std::to_string(mine.ID) + " missing";
        const float a[] = {mine.Position.x, mine.Position.y, mine.Position.z, mine.Rotation.x,
                           mine.Rotation.y, mine.Rotation.z, mine.Rotation.w};
        const float b[] = {theirs->Position.x, theirs->Position.y, theirs->Position.z, theirs->Rotation.x,
                           theirs->Rotation.y, theirs->Rotation.z, theirs->Rotation.w};
        if (mine.State != theirs->State || !same(a, b))
            return "shooter's " + mine.ToString() + " against " + theirs->ToString();
    }
    return {};
}

// One client link.
struct Link : std::enable_shared_from_this<Link> {
    tcp::socket Socket;
    std::array<std::uint8_t, RealtimeFraming::kHeaderBytes> Header{};
    std::vector<std::uint8_t> Body;
    std::size_t DiscardLeft = 0;
    std::deque<std::vector<std::uint8_t>> Outgoing;
    bool Writing = false, Closed = false, Authenticated = false;
    Clock::time_point LastHeard = Clock::now();
    std::weak_ptr<Room> InRoom;
    int Seat = -1; // 0 or 1 for a player, -1 for a spectator or nobody yet

    // Set on a TLS server: the link's stream over the socket.
    std::unique_ptr<asio::ssl::stream<tcp::socket&>> Secure;

    explicit Link(tcp::socket socket) : Socket(std::move(socket)) {}
    template <class Use>
    void WithStream(Use use) {
        if (Secure) use(*Secure);
        else use(Socket);
    }
};

struct Seat {
    std::string PlayerId;
    std::shared_ptr<Link> Current;
    Clock::time_point DroppedAt{};
    bool Down = false;
    int ChancesLeft = 3;
    std::optional<QuendraNetwork::SyncTurnData> Snapshot;
    // The whole turn record the snapshot came in (the rules' state of the turn), by its operation.
    RealtimeParameters TurnRecord;
    Op TurnOp = Op::GetEightBallSyncTurn;
    std::optional<QuendraNetwork::GameResultData> Result;
    // From the join: a rematch of the last game, and whether this player broke in it.
    bool Rematch = false, LastGameBreak = false;
    // The score the player last reported (snooker, carom), for the log of how the game ended.
    std::int32_t Score = 0;
    // The player's Elo as the join gave it: the result's figure when the web service gives none.
    double Elo = 0.0;
    // Asked for a rematch after this game; left after it (no rematch then).
    bool RematchAsked = false, Left = false;
};

struct Shot {
    int Seat;
    RealtimeValue Record;
};

struct Room {
    std::string MatchId;
    // The service's id of the match, which the seat tickets name: a rematch's room keeps it under a new id.
    std::string TicketMatchId;
    std::int32_t SessionId = 0;
    QuendraService::GameType TheGameType = QuendraService::GameType::EightBall;
    QuendraService::MatchType TheMatchType = QuendraService::MatchType::Normal;
    std::array<Seat, 2> Seats;
    int Players = 0;
    std::vector<std::shared_ptr<Link>> Spectators;
    bool Started = false, Over = false;
    // Both players asked for a rematch: they leave this room for a new one of the same match.
    bool Rematching = false;
    Clock::time_point Created = Clock::now();
    std::vector<Shot> Shots;
    // The snapshot round of the last shot was approved for both seats.
    bool RoundApproved = false;
    // The latest turn number a player started.
    std::int32_t TurnNumber = 0;
    // A seat that rejoined waits for the rule state of the seat that stayed: asked for once the table is
    // settled (no shot since the last agreed snapshots), and taken only when no shot came in between. The
    // next compared round of a shot settles the rejoin instead (an answer still on its way is then dropped).
    struct RuleDataWanted {
        int ForSeat = -1;
        bool Asked = false;
        bool Settled = false;
        std::size_t AtShot = 0;
    };
    std::optional<RuleDataWanted> RuleDataFor;
};

} // namespace

struct GameServer::Impl {
    Options Settings;
    asio::io_context Io;
    tcp::acceptor Acceptor{Io};
    // Set when the server offers TLS only.
    std::unique_ptr<asio::ssl::context> Tls;
    asio::steady_timer Tick{Io};
    std::thread Thread;
    std::map<std::string, std::shared_ptr<Room>> Rooms;
    std::vector<std::shared_ptr<Link>> Links;
    std::int32_t NextSession = 1;
    std::atomic<int> Dropped{0};
    std::atomic<int> Relayed{0};
    std::atomic<int> Mismatches{0};
    std::atomic<int> BitDifferences{0};
    struct Nudge {
        int Seat;
        Vector3 Offset;
    };
    std::optional<Nudge> PendingNudge;
    int OfferedEndScore = 0;
    // Closed at the stop: a settlement that comes later has no server to go to.
    struct SettleGate {
        std::mutex Mutex;
        bool Open = true;
    };
    std::shared_ptr<SettleGate> Gate = std::make_shared<SettleGate>();

    // --- Sending ---

    void Send(const std::shared_ptr<Link>& link, Rsp code, RealtimeParameters parameters = {}) {
        if (!link || link->Closed) return;
        std::vector<std::uint8_t> frame;
        const auto appended = RealtimeFraming::Append(
            {RealtimeMessageKind::Response, static_cast<std::uint8_t>(code), std::move(parameters)}, frame);
        if (!appended)
            return Log("response " + std::to_string(static_cast<int>(code)) + " not sent: " + appended.Error());
        link->Outgoing.push_back(std::move(frame));
        WriteNext(link);
    }

    void WriteNext(const std::shared_ptr<Link>& link) {
        if (link->Writing || link->Outgoing.empty() || link->Closed) return;
        link->Writing = true;
        link->WithStream([&](auto& stream) {
            asio::async_write(stream, asio::buffer(link->Outgoing.front()),
                              [this, link](const boost::system::error_code& ec, std::size_t) {
                                  link->Writing = false;
                                  if (ec) return Close(link, "send failed: " + ec.message());
                                  link->Outgoing.pop_front();
                                  WriteNext(link);
                              });
        });
    }

    void ToSeat(Room& room, int seat, Rsp code, const RealtimeParameters& parameters = {}) {
        if (!room.Seats[static_cast<std::size_t>(seat)].Down)
            Send(room.Seats[static_cast<std::size_t>(seat)].Current, code, parameters);
    }
    // To the other player and every spectator.
    void ToOthers(Room& room, int fromSeat, Rsp code, const RealtimeParameters& parameters = {}) {
        if (fromSeat == 0 || fromSeat == 1) ToSeat(room, 1 - fromSeat, code, parameters);
        for (const auto& s : room.Spectators) Send(s, code, parameters);
    }
    void ToAll(Room& room, Rsp code, const RealtimeParameters& parameters = {}) {
        ToSeat(room, 0, code, parameters);
        ToSeat(room, 1, code, parameters);
        for (const auto& s : room.Spectators) Send(s, code, parameters);
    }

    // --- Reading ---

    void Accept() {
        Acceptor.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
            if (ec) return;
            socket.set_option(tcp::no_delay(true));
            ::fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
            auto link = std::make_shared<Link>(std::move(socket));
            Links.push_back(link);
            Accept();
            if (!Tls) return ReadHeader(link);
            link->Secure = std::make_unique<asio::ssl::stream<tcp::socket&>>(link->Socket, *Tls);
            link->Secure->async_handshake(asio::ssl::stream_base::server,
                                          [this, link](const boost::system::error_code& failed) {
                                              if (failed)
                                                  return Close(link, "TLS handshake failed: " + failed.message());
                                              ReadHeader(link);
                                          });
        });
    }

    void ReadHeader(const std::shared_ptr<Link>& link) {
        link->WithStream([&](auto& stream) {
            asio::async_read(
                stream, asio::buffer(link->Header), [this, link](const boost::system::error_code& ec, std::size_t) {
                    if (ec) return Close(link, "receive ended: " + ec.message());
                    link->LastHeard = Clock::now();
                    const std::uint32_t length = RealtimeFraming::PayloadLength(link->Header);
                    if (length > RealtimeFraming::kMaxPayloadBytes) {
                        ++Dropped;
                        Log("frame of " + std::to_string(length) + " bytes dropped: larger than the limit");
                        link->DiscardLeft = length;
                        return Discard(link);
                    }
                    link->Body.resize(length);
                    link->WithStream([&](auto& inner) {
                        asio::async_read(inner, asio::buffer(link->Body),
                                         [this, link](const boost::system::error_code& error, std::size_t) {
                                             if (error) return Close(link, "receive ended: " + error.message());
                                             auto message = RealtimeFraming::Decode(link->Body);
                                             if (!message) {
                                                 ++Dropped;
                                                 Log("malformed frame dropped: " + message.Error());
                                             } else if (message.Value().Kind == RealtimeMessageKind::Operation) {
                                                 Handle(link, message.Value().Code, message.Value().Parameters);
                                             }
                                             if (!link->Closed) ReadHeader(link);
                                         });
                    });
                });
        });
    }

    void Discard(const std::shared_ptr<Link>& link) {
        if (link->DiscardLeft == 0) return ReadHeader(link);
        link->Body.resize(std::min<std::size_t>(link->DiscardLeft, 4096));
        link->WithStream([&](auto& stream) {
            asio::async_read(stream, asio::buffer(link->Body),
                             [this, link](const boost::system::error_code& ec, std::size_t n) {
                                 if (ec) return Close(link, "receive ended: " + ec.message());
                                 link->DiscardLeft -= n;
                                 Discard(link);
                             });
        });
    }

    void Close(const std::shared_ptr<Link>& link, const std::string& why) {
        if (link->Closed) return;
        link->Closed = true;
        boost::system::error_code ignored;
        link->Socket.shutdown(tcp::socket::shutdown_both, ignored);
        link->Socket.close(ignored);
        std::erase(Links, link);
        auto room = link->InRoom.lock();
        if (!room) return;
        std::erase(room->Spectators, link);
        if (link->Seat < 0) return;
        Seat& seat = room->Seats[static_cast<std::size_t>(link->Seat)];
        if (seat.Current != link) return;
        seat.Current.reset();
        if (room->Over) {
            // Gone from the result: no rematch with this player.
            LeaveRoom(*room, link->Seat);
            return;
        }
        Log("player " + seat.PlayerId + " dropped (" + why + "); room " + room->MatchId +
            " kept for the reconnection window");
        seat.Down = true;
        seat.DroppedAt = Clock::now();
        if (room->Started) ToOthers(*room, link->Seat, Rsp::OpponentConnectionProblem);
    }

    // The seat's player is gone for good: the opponent hears it once (not while a rematch is being set up).
    void LeaveRoom(Room& room, int seat) {
        Seat& own = room.Seats[static_cast<std::size_t>(seat)];
        if (!room.Rematching && !own.Left) ToOthers(room, seat, Rsp::GetOpponentQuit);
        own.Left = true;
    }

    void Refuse(std::uint8_t code, const std::string& why) {
        ++Dropped;
        Log("operation " + std::to_string(code) + " dropped: " + why);
    }

    void Handle(const std::shared_ptr<Link>& link, std::uint8_t code, const RealtimeParameters& p) {
        if (static_cast<Op>(code) == Op::Auth) {
            const auto token = R::Value<std::string>(p, 0);
            link->Authenticated = token && *token == Settings.ExpectedToken;
            if (!link->Authenticated) Log("authentication refused");
            Send(link, Rsp::Auth, {{0, std::int32_t{link->Authenticated ? 1 : 0}}});
            return;
        }
        if (!link->Authenticated) return Refuse(code, "not authenticated");
        if (static_cast<Op>(code) == Op::PingServer) return Send(link, Rsp::PongClient);
        if (static_cast<Op>(code) == Op::JoinSession) return Join(link, p);
        if (static_cast<Op>(code) == Op::ReconnectToSession) return Rejoin(link, p);
        auto room = link->InRoom.lock();
        const int seat = link->Seat;
        if (!room || seat < 0) return Refuse(code, "not a player of a room");
        if (!room->Started) return Refuse(code, "the room is not playing");
        // What the players say to each other goes on after the game is over (the rematch request).
        if (Talk(*room, seat, code, p)) return;
        if (static_cast<Op>(code) == Op::QuitRequest) {
            // A leave before the result loses the game (the seat that stays wins it and is settled), unless
            // a result was reported already; a quit from the result refuses the rematch.
            if (!room->Over) {
                const auto& reported = room->Seats[0].Result ? room->Seats[0].Result : room->Seats[1].Result;
                EndWith(*room,
                        reported ? reported->Result
                                 : (seat == 0 ? QuendraService::GameResultType::Player2Win
                                              : QuendraService::GameResultType::Player1Win),
                        reported.has_value());
            }
            LeaveRoom(*room, seat);
            room->Over = true;
            return;
        }
        if (room->Over) return Refuse(code, "the room is not playing");
        switch (static_cast<Op>(code)) {
        case Op::GetHitBallServer: {
            const auto shot = R::Record<QuendraNetwork::HitBallData>(p, 0);
            if (!shot || !R::IsPlayableShot(*shot)) return Refuse(code, "no playable shot");
            room->Shots.push_back({seat, p.at(0)});
            ++Relayed;
            room->RoundApproved = false;
            for (Seat& s : room->Seats) s.Snapshot.reset();
            ToOthers(*room, seat, Rsp::GetHitBallClient, {{0, p.at(0)}});
            return SpendShotCharges(*room, seat);
        }
        case Op::GetCueSyncServer:
            if (!R::Record<QuendraNetwork::CueSyncData>(p, 0)) return Refuse(code, "no pose");
            return ToOthers(*room, seat, Rsp::GetCueSyncClient, {{0, p.at(0)}});
        case Op::GetStartRepositionServer: return ToOthers(*room, seat, Rsp::GetStartRepositionClient);
        case Op::GetRepositionSyncServer:
            if (!R::Value<Vector3>(p, 0)) return Refuse(code, "no position");
            return ToOthers(*room, seat, Rsp::GetRepositionSyncClient, {{0, p.at(0)}});
        case Op::GetEndRepositionServer:
            if (!R::Value<Vector3>(p, 0)) return Refuse(code, "no position");
            // Echoed to the placer too: its client tells the echo of its own placement apart.
            return ToAll(*room, Rsp::GetEndRepositionClient, {{0, p.at(0)}});
        case Op::GetEightBallRuleData:
            return RuleData<QuendraNetwork::EightBallRuleData, QuendraNetwork::EightBallSyncData>(
                *room, seat, code, p, Rsp::ResetEightBallSyncData);
        case Op::GetNineBallRuleData:
            return RuleData<QuendraNetwork::NineBallRuleData, QuendraNetwork::NineBallSyncData>(
                *room, seat, code, p, Rsp::ResetNineBallSyncData);
        case Op::GetCaromRuleData:
            return RuleData<QuendraNetwork::CaromRuleData, QuendraNetwork::CaromSyncData>(*room, seat, code, p,
                                                                                          Rsp::ResetCaromSyncData);
        case Op::GetSnookerRuleData:
            return RuleData<QuendraNetwork::SnookerRuleData, QuendraNetwork::SnookerSyncData>(
                *room, seat, code, p, Rsp::ResetSnookerSyncData);
        case Op::GetEightBallSyncTurn:
            return Snapshot(*room, seat, code, p, SnapshotOf<QuendraNetwork::EightBallRuleData>(p));
        case Op::GetNineBallSyncTurn:
            return Snapshot(*room, seat, code, p, SnapshotOf<QuendraNetwork::NineBallRuleData>(p));
        case Op::GetCaromSyncTurn: return Snapshot(*room, seat, code, p, SnapshotOf<QuendraNetwork::CaromRuleData>(p));
        case Op::GetSnookerSyncTurn:
            return Snapshot(*room, seat, code, p, SnapshotOf<QuendraNetwork::SnookerRuleData>(p));
        case Op::GetTurnStart: {
            const auto start = R::Record<QuendraNetwork::TurnStartData>(p, 0);
            if (!start || start->TurnNumber < 0) return Refuse(code, "no turn start");
            room->TurnNumber = std::max(room->TurnNumber, start->TurnNumber);
            return;
        }
        case Op::GetTimerExpired: {
            const auto turn = R::Value<std::int32_t>(p, 0);
            if (!turn || *turn < 0) return Refuse(code, "no turn number");
            return ToAll(*room, Rsp::GetTurnTimerRunout, {{0, *turn}});
        }
        case Op::GetSkipTurn:
            return ToAll(*room, Rsp::GetTurnSkipped,
                         {{0, std::int32_t{static_cast<std::int32_t>(room->Shots.size())}}});
        case Op::GetGameResult: {
            auto result = R::Record<QuendraNetwork::GameResultData>(p, 0);
            if (!result || !EnumIsDefined(result->Result)) return Refuse(code, "no result");
            room->Seats[static_cast<std::size_t>(seat)].Result = result;
            return MaybeEnd(*room);
        }
        case Op::GetLostByTimerExpire:
            return EndWith(
                *room,
                seat == 0 ? QuendraService::GameResultType::Player2Win : QuendraService::GameResultType::Player1Win,
                false);
        case Op::GetScore: {
            const auto score = R::Value<std::int32_t>(p, 0);
            if (!score || *score < 0) return Refuse(code, "no score");
            room->Seats[static_cast<std::size_t>(seat)].Score = *score;
            return;
        }
        case Op::GetUpdateUserItems:
            if (!R::Record<QuendraNetwork::ItemIdData>(p, 0)) return Refuse(code, "no item ids");
            return PassOnItems(*room);
        case Op::EndPositionApplied:
        case Op::ConfirmSyncApprove:
        case Op::ConfirmTurnSkip: return;
        default: return Refuse(code, "not served by this server");
        }
    }

    // The players' exchange, relayed to the other seat only once checked; false for any other operation.
    bool Talk(Room& room, int seat, std::uint8_t code, const RealtimeParameters& p) {
        switch (static_cast<Op>(code)) {
        case Op::GetChatMessage: {
            const auto text = R::Value<std::string>(p, 0);
            const auto quick = R::Value<bool>(p, 1);
            if (!text || !quick || !R::IsChatLine(*text)) Refuse(code, "no chat line of a sane length");
            else ToSeat(room, 1 - seat, Rsp::GetChatMessage, {{0, *text}, {1, *quick}});
            return true;
        }
        case Op::GetChatUsed: return true;
        case Op::GetMatchScoreOffer: {
            const auto score = R::Value<std::int32_t>(p, 0);
            if (!score || !R::IsOfferedScore(*score)) Refuse(code, "no end score a match can be played to");
            else ToSeat(room, 1 - seat, Rsp::GetMatchScoreOffer, {{0, *score}});
            return true;
        }
        case Op::GetMatchScoreOfferResponse: {
            const auto accepted = R::Value<bool>(p, 0);
            if (!accepted) Refuse(code, "no answer");
            else ToSeat(room, 1 - seat, Rsp::GetMatchScoreOfferResponse, {{0, *accepted}});
            return true;
        }
        case Op::GetRematchRequest: Rematch(room, seat); return true;
        default: return false;
        }
    }

    // A rematch asked after the game: the opponent is asked; when both asked, both start it.
    void Rematch(Room& room, int seat) {
        Seat& own = room.Seats[static_cast<std::size_t>(seat)];
        Seat& other = room.Seats[static_cast<std::size_t>(1 - seat)];
        if (!room.Over || room.Rematching) return Refuse(22, "no game over to rematch");
        if (own.Left || other.Left) return Refuse(22, "a player left: no rematch");
        if (own.RematchAsked) return;
        own.RematchAsked = true;
        if (!other.RematchAsked) return ToSeat(room, 1 - seat, Rsp::GetRematchRequest);
        room.Rematching = true;
        Log("rematch in room " + room.MatchId);
        ToSeat(room, 0, Rsp::StartRematch);
        ToSeat(room, 1, Rsp::StartRematch);
    }

    // With a key, a player is let in only with the ticket the service gave that player for the match.
    bool HoldsTicket(const std::string& ticketMatchId, const std::string& playerId, const RealtimeParameters& p,
                     std::uint8_t key) const {
        if (Settings.JoinKey.empty()) return true;
        const auto ticket = R::Value<std::string>(p, key);
        return ticket && QuendraNetwork::IsJoinTicket(Settings.JoinKey, ticketMatchId, playerId, *ticket);
    }

    void Join(const std::shared_ptr<Link>& link, const RealtimeParameters& p) {
        auto data = R::Record<QuendraNetwork::ClientData>(p, 0);
        if (!data || data->PlayerId.empty() || data->PlayerId.size() > 128) return Refuse(10, "no join record");
        const std::string key = data->MatchId.ToString();
        const auto found = Rooms.find(key);
        const std::string ticketMatchId = found != Rooms.end() && found->second ? found->second->TicketMatchId : key;
        // Checked before anything of the room changes: a refused join leaves it as it was.
        if (!HoldsTicket(ticketMatchId, data->PlayerId, p, 1))
            return Refuse(10, "no seat ticket of player " + data->PlayerId + " for match " + key);
        auto& slot = Rooms[key];
        if (!slot || slot->Over) {
            slot = std::make_shared<Room>();
            slot->MatchId = key;
            slot->TicketMatchId = ticketMatchId;
            slot->SessionId = NextSession++;
        }
        const std::shared_ptr<Room> room = slot;
        link->InRoom = room;
        for (int i = 0; i < room->Players; ++i)
            if (room->Seats[static_cast<std::size_t>(i)].PlayerId == data->PlayerId)
                return Refuse(10, "player " + data->PlayerId + " already seated");
        if (room->Players == 2) {
            room->Spectators.push_back(link);
            Log("spectator joined room " + key);
            return;
        }
        const int seat = room->Players++;
        room->Seats[static_cast<std::size_t>(seat)].PlayerId = data->PlayerId;
        room->Seats[static_cast<std::size_t>(seat)].Current = link;
        room->Seats[static_cast<std::size_t>(seat)].Rematch = data->IsRematch;
        room->Seats[static_cast<std::size_t>(seat)].LastGameBreak = data->LastGameBreak;
        room->Seats[static_cast<std::size_t>(seat)].Elo = std::isfinite(data->Elo) ? data->Elo : 0.0;
        link->Seat = seat;
        Log("player " + data->PlayerId + " joined room " + key + " in seat " + std::to_string(seat + 1));
        if (room->Players < 2) return;
        room->Started = true;
        room->TheGameType = data->GameType;
        room->TheMatchType = data->MatchType;
        SendStart(*room, 0);
        SendStart(*room, 1);
        if (OfferedEndScore > 0) ToAll(*room, Rsp::GetMatchScoreOffer, {{0, std::int32_t{OfferedEndScore}}});
        if (room->Seats[0].Rematch && room->Seats[1].Rematch) {
            // A rematch is a match of its own: a new id, which the players' next rematch joins under.
            const std::string renewed = Guid::NewGuid().ToString();
            Rooms.erase(key);
            Rooms[renewed] = room;
            room->MatchId = renewed;
            ToAll(*room, Rsp::GetNewMatchId, {{0, renewed}});
        }
    }

    void SendStart(Room& room, int seat) {
        // In a rematch the player who broke last time lets the other break.
        const Seat& first = room.Seats[0];
        const std::uint8_t breaker = first.Rematch && room.Seats[1].Rematch && first.LastGameBreak ? 1 : 0;
        const QuendraNetwork::StartSettingsData settings(
            seat == 0 ? QuendraNetwork::ClientType::Player1 : QuendraNetwork::ClientType::Player2, breaker,
            room.TheGameType, room.TheMatchType, "local game server", room.SessionId);
        ToSeat(room, seat, Rsp::StartGameSession, {{0, R::ToValue(settings)}});
    }

    void Rejoin(const std::shared_ptr<Link>& link, const RealtimeParameters& p) {
        const auto data = R::Record<QuendraNetwork::ReconnectToSessionData>(p, 0);
        const auto session = R::Value<std::int32_t>(p, 1);
        std::shared_ptr<Room> room;
        int seat = -1;
        if (data && session)
            for (auto& [key, r] : Rooms)
                if (r->SessionId == *session && !r->Over)
                    for (int s = 0; s < 2; ++s)
                        if (r->Seats[static_cast<std::size_t>(s)].PlayerId == data->PlayerId &&
                            r->Seats[static_cast<std::size_t>(s)].ChancesLeft > 0 &&
                            HoldsTicket(r->TicketMatchId, data->PlayerId, p, 2))
                            room = r, seat = s;
        if (!room) {
            Log("rejoin refused");
            return Send(link, Rsp::CantReconnect);
        }
        Seat& own = room->Seats[static_cast<std::size_t>(seat)];
        if (own.Current && own.Current != link) {
            // The old link has not noticed its end yet: the new one replaces it.
            auto old = own.Current;
            own.Current.reset();
            old->InRoom.reset();
            Close(old, "replaced by a rejoin");
        }
        own.Current = link;
        own.Down = false;
        --own.ChancesLeft;
        link->InRoom = room;
        link->Seat = seat;
        Log("player " + own.PlayerId + " rejoined room " + room->MatchId + " (" + std::to_string(own.ChancesLeft) +
            " chances left)");
        // The start again, for a cut that came before the client heard it (a started client ignores it).
        SendStart(*room, seat);
        // Its own last shot, when the cut came before the shot reached this server.
        if (data->HitBallInfoData && data->HitBallInfoData->PlayerId == own.PlayerId &&
            data->HitBallInfoData->HitCount == static_cast<int>(room->Shots.size())) {
            const auto& info = *data->HitBallInfoData;
            const RealtimeValue shot =
                R::ToValue(QuendraNetwork::HitBallData(info.ForceDirection, info.ForcePosition, info.CuePower));
            room->Shots.push_back({seat, shot});
            room->RoundApproved = false;
            for (Seat& s : room->Seats) s.Snapshot.reset();
            ToOthers(*room, seat, Rsp::GetHitBallClient, {{0, shot}});
        }
        // The opponent's shots the client had not heard of, in order, exactly once.
        const int known =
            data->HitBallInfoData && !data->HitBallInfoData->PlayerId.empty() ? data->HitBallInfoData->HitCount : -1;
        for (std::size_t i = static_cast<std::size_t>(std::max(known + 1, 0)); i < room->Shots.size(); ++i)
            if (room->Shots[i].Seat != seat) Send(link, Rsp::GetHitBallClient, {{0, room->Shots[i].Record}});
        const RealtimeParameters back{{0, own.PlayerId}, {1, std::int32_t{own.ChancesLeft}}};
        ToAll(*room, Rsp::OpponentReconnected, back);
        // The rejoined side takes the rule state of the side that stayed.
        room->RuleDataFor = Room::RuleDataWanted{seat};
        AskRuleData(*room);
    }

    // The operation that carries the rule state of the room's game, by its game type.
    static Op RuleDataOp(QuendraService::GameType game) {
        switch (game) {
        case QuendraService::GameType::NineBall: return Op::GetNineBallRuleData;
        case QuendraService::GameType::Snooker: return Op::GetSnookerRuleData;
        case QuendraService::GameType::Carom:
        case QuendraService::GameType::ThreeCushion: return Op::GetCaromRuleData;
        default: return Op::GetEightBallRuleData;
        }
    }

    // Asks the seat that stayed for its rule state, once no shot waits for its agreed snapshots: in the middle
    // of a shot the rules hold half a turn.
    void AskRuleData(Room& room) {
        if (!room.RuleDataFor || room.RuleDataFor->Asked || room.RuleDataFor->Settled) return;
        const int source = 1 - room.RuleDataFor->ForSeat;
        const Seat& from = room.Seats[static_cast<std::size_t>(source)];
        if (from.Down || !from.Current) return;
        if (!room.Shots.empty() && !room.RoundApproved) return;
        room.RuleDataFor->Asked = true;
        room.RuleDataFor->AtShot = room.Shots.size();
        // Not a full sync: the rejoined side keeps its own state, so its turn is not begun a second time.
        const bool fullSync = false;
        ToSeat(room, source, Rsp::RequestResetSyncDataClient, {{0, fullSync}});
    }

    // The stayed seat's rule state: the rejoined seat is reset from it (its balls, its rules, the turn).
    template <class RuleRecord, class SyncData>
    void RuleData(Room& room, int seat, std::uint8_t code, const RealtimeParameters& p, Rsp reset) {
        auto record = R::Record<RuleRecord>(p, 0);
        const auto fullSync = R::Value<bool>(p, 1);
        if (!record || !record->SyncTurnData || !fullSync) return Refuse(code, "no rule data");
        if (record->SyncTurnData->BallArray.size() > 32) return Refuse(code, "more balls than a table holds");
        if (static_cast<Op>(code) != RuleDataOp(room.TheGameType)) return Refuse(code, "rule data of another game");
        auto& wanted = room.RuleDataFor;
        if (!wanted || !wanted->Asked || wanted->ForSeat != 1 - seat) return Refuse(code, "rule data not asked for");
        if (wanted->Settled) {
            Log("rule data of room " + room.MatchId + " came after a compared round settled the rejoin; dropped");
            return wanted.reset();
        }
        if (room.Shots.size() != wanted->AtShot || !(room.Shots.empty() || room.RoundApproved)) {
            // A shot came in between: the record holds a turn under way. The shot's compared round settles it.
            Log("rule data of room " + room.MatchId + " overtaken by a shot; its round settles the rejoin");
            wanted->Asked = false;
            return;
        }
        const int target = wanted->ForSeat;
        wanted.reset();
        const QuendraNetwork::SyncTurnData& table = *record->SyncTurnData;
        const std::size_t current = room.Seats[1].PlayerId == table.CurrentPlayerID ? 1 : 0;
        const QuendraNetwork::ResetSyncData state(table.CurrentPlayerID, table.BallArray, room.Seats[current].Score,
                                                  room.Seats[1 - current].Score, room.TurnNumber, record->CurrentState,
                                                  record->PreviousState, record->SyncSent);
        Log("player " + room.Seats[static_cast<std::size_t>(target)].PlayerId + " of room " + room.MatchId +
            " reset from the other side's rule data");
        ToSeat(room, target, reset, {{0, R::ToValue(SyncData(std::move(*record), state))}, {1, *fullSync}});
    }

    // The ball snapshot inside a game's turn record; none when the record or its snapshot is missing.
    template <class RuleData>
    static std::optional<QuendraNetwork::SyncTurnData> SnapshotOf(const RealtimeParameters& p) {
        auto rules = R::Record<RuleData>(p, 0);
        if (!rules || !rules->SyncTurnData) return std::nullopt;
        return rules->SyncTurnData;
    }

    // The shooter's turn record as the game's reset for the other seat: its balls, and its rules' state
    // of the turn, so the other side judges the turn (fouls, scores, the next player, game over) from
    // the shooter's table and not from its own. Spectators get the snapshot.
    template <class RuleData, class SyncData>
    void SendReset(Room& room, int shooter, Rsp code) {
        const Seat& from = room.Seats[static_cast<std::size_t>(shooter)];
        auto rules = R::Record<RuleData>(from.TurnRecord, 0);
        if (!rules || !from.Snapshot) return Log("the shooter's turn record is gone; no reset sent");
        const QuendraNetwork::ResetSyncData reset(from.Snapshot->CurrentPlayerID, from.Snapshot->BallArray, 0, 0,
                                                  room.TurnNumber, 0, 0, false);
        const bool fullSync = false;
        ToSeat(room, 1 - shooter, code, {{0, R::ToValue(SyncData(std::move(*rules), reset))}, {1, fullSync}});
        for (const auto& s : room.Spectators) Send(s, Rsp::GetSyncTurn, {{0, R::ToValue(*from.Snapshot)}});
    }

    void SendShootersTurn(Room& room, int shooter) {
        switch (room.Seats[static_cast<std::size_t>(shooter)].TurnOp) {
        case Op::GetNineBallSyncTurn:
            return SendReset<QuendraNetwork::NineBallRuleData, QuendraNetwork::NineBallSyncData>(
                room, shooter, Rsp::ResetNineBallSyncData);
        case Op::GetCaromSyncTurn:
            return SendReset<QuendraNetwork::CaromRuleData, QuendraNetwork::CaromSyncData>(room, shooter,
                                                                                           Rsp::ResetCaromSyncData);
        case Op::GetSnookerSyncTurn:
            return SendReset<QuendraNetwork::SnookerRuleData, QuendraNetwork::SnookerSyncData>(
                room, shooter, Rsp::ResetSnookerSyncData);
        default:
            return SendReset<QuendraNetwork::EightBallRuleData, QuendraNetwork::EightBallSyncData>(
                room, shooter, Rsp::ResetEightBallSyncData);
        }
    }

    void Snapshot(Room& room, int seat, std::uint8_t code, const RealtimeParameters& record,
                  std::optional<QuendraNetwork::SyncTurnData> snapshot) {
        if (!snapshot) return Refuse(code, "no snapshot");
        if (snapshot->BallArray.size() > 32) return Refuse(code, "more balls than a table holds");
        Seat& own = room.Seats[static_cast<std::size_t>(seat)];
        if (room.RoundApproved) {
            // A resend after a rejoin: that client missed the approval.
            return ToSeat(room, seat, Rsp::GetApproveSync);
        }
        own.Snapshot = std::move(snapshot);
        own.TurnRecord = record;
        own.TurnOp = static_cast<Op>(code);
        Seat& other = room.Seats[static_cast<std::size_t>(1 - seat)];
        if (!other.Snapshot) return;
        room.RoundApproved = true;
        if (!room.Shots.empty()) SettleRejoin(room);
        const int shooter = room.Shots.empty() ? seat : room.Shots.back().Seat;
        const auto& reference = *room.Seats[static_cast<std::size_t>(shooter)].Snapshot;
        const auto& watcher = *room.Seats[static_cast<std::size_t>(1 - shooter)].Snapshot;
        const auto mismatch = reference.IsEqualTo(watcher);
        if (const std::string bits = FirstBitDifference(reference, watcher); !bits.empty()) {
            ++BitDifferences;
            Log("snapshots differ in their last bits (" + bits + ")");
        }
        if (mismatch == QuendraNetwork::SyncMismatchType::OK) {
            if (PendingNudge && !room.Shots.empty()) SendNudged(room, reference);
            else ToAll(room, Rsp::GetApproveSync);
            return;
        }
        ++Mismatches;
        Log("snapshots differ (" + std::string(EnumName(mismatch)) + ", " +
            FirstDifference(reference, *room.Seats[static_cast<std::size_t>(1 - shooter)].Snapshot) +
            "); the shooter's turn is sent to the other side");
        ToSeat(room, shooter, Rsp::GetApproveSync);
        SendShootersTurn(room, shooter);
    }

    // A round of a shot that both seats played after a rejoin shows their tables alike, or its heal copies the
    // shooter's turn to the other seat: the rejoined seat needs no rule state any more. Asked for after it, the
    // rule state would come from a seat still judging the shot and land on one that may be playing the next.
    void SettleRejoin(Room& room) {
        auto& wanted = room.RuleDataFor;
        if (!wanted || wanted->Settled) return;
        Log("the rejoin of " + room.Seats[static_cast<std::size_t>(wanted->ForSeat)].PlayerId + " in room " +
            room.MatchId + " settled by a compared round");
        if (wanted->Asked) wanted->Settled = true;
        else wanted.reset();
    }

    void SendNudged(Room& room, QuendraNetwork::SyncTurnData snapshot) {
        const Nudge nudge = *PendingNudge;
        PendingNudge.reset();
        const auto ball = std::find_if(snapshot.BallArray.begin(), snapshot.BallArray.end(), [](const auto& entry) {
            return entry.ID != 0 && entry.State == QuendraNetwork::BallState::OnTable;
        });
        if (ball == snapshot.BallArray.end()) return ToAll(room, Rsp::GetApproveSync);
        ball->Position = ball->Position + nudge.Offset;
        Log("ball " + std::to_string(ball->ID) + " nudged for seat " + std::to_string(nudge.Seat + 1));
        ToSeat(room, 1 - nudge.Seat, Rsp::GetApproveSync);
        ToSeat(room, nudge.Seat, Rsp::GetSyncTurn, {{0, R::ToValue(snapshot)}});
    }

    void MaybeEnd(Room& room) {
        const auto& a = room.Seats[0].Result;
        const auto& b = room.Seats[1].Result;
        if (!a && !b) return;
        if (a && b) {
            if (a->Result != b->Result) Log("results differ; seat 1's stands");
            return EndWith(room, a->Result, true);
        }
        // One side reported; the other must be down to end it now.
        const int missing = a ? 1 : 0;
        if (room.Seats[static_cast<std::size_t>(missing)].Down) EndWith(room, (a ? a : b)->Result, true);
    }

    void EndWith(Room& room, QuendraService::GameResultType result, bool normal) {
        if (room.Over) return;
        room.Over = true;
        Log("room " + room.MatchId + " over: result " + std::to_string(static_cast<int>(result)) + ", scores " +
            std::to_string(room.Seats[0].Score) + ":" + std::to_string(room.Seats[1].Score));
        const auto kept = Rooms.find(room.MatchId);
        if (!Settings.OnMatchOver || !room.Started || kept == Rooms.end())
            return SendGameOver(room, result, normal, std::nullopt);
        // The players' record carries the service's figures of the match: it waits for the settlement.
        const std::weak_ptr<Room> waiting = kept->second;
        // Reported under the service's id of the match, which a rematch's renewed room id is not.
        Settings.OnMatchOver(
            {room.TicketMatchId.empty() ? room.MatchId : room.TicketMatchId, room.Seats[0].PlayerId,
             room.Seats[1].PlayerId, result, normal},
            [this, gate = Gate, waiting, result, normal](std::optional<QuendraNetwork::V2GameOverData> figures) {
                const std::lock_guard lock(gate->Mutex);
                if (!gate->Open) return;
                asio::post(Io, [this, waiting, result, normal, figures = std::move(figures)] {
                    if (auto r = waiting.lock()) SendGameOver(*r, result, normal, figures);
                });
            });
    }

    // The shooter's charged items each lose a charge at the web service; the shooter hears which ran out (and
    // asks for its items then) and which recharged themselves, whose new amounts both seats are sent.
    void SpendShotCharges(Room& room, int seat) {
        if (!Settings.OnShotCharges) return;
        const auto kept = Rooms.find(room.MatchId);
        if (kept == Rooms.end()) return;
        const std::weak_ptr<Room> waiting = kept->second;
        Settings.OnShotCharges(
            room.TicketMatchId.empty() ? room.MatchId : room.TicketMatchId,
            room.Seats[static_cast<std::size_t>(seat)].PlayerId,
            [this, gate = Gate, waiting, seat](std::optional<QuendraService::ChargeAmountResponse> spent) {
                const std::lock_guard lock(gate->Mutex);
                if (!gate->Open || !spent) return;
                asio::post(Io, [this, waiting, seat, spent = std::move(*spent)] {
                    const auto r = waiting.lock();
                    if (!r || r->Over) return;
                    const auto& failed = spent.P1ChargeFailedItems;
                    const auto& recharged = spent.P1AutoRechargedItems;
                    if (failed && !failed->empty())
                        ToSeat(*r, seat, Rsp::GetOutOfChargeItems,
                               {{0, R::ToValue(QuendraNetwork::ItemIdData(*failed))}});
                    if (recharged && !recharged->empty()) {
                        ToSeat(*r, seat, Rsp::GetAutoRechargedItems, {{0, R::ToArrayValue(*recharged)}});
                        PassOnItems(*r);
                    }
                });
            });
    }

    // A player's items changed: both seats' items, as the web service has them now, go to everyone in the
    // room as a charge update (the equipped cues stay as they are).
    void PassOnItems(Room& room) {
        if (!Settings.OnItemsWanted)
            return Log("item update of room " + room.MatchId + " not passed on: no web service");
        const auto kept = Rooms.find(room.MatchId);
        if (kept == Rooms.end()) return;
        const std::weak_ptr<Room> waiting = kept->second;
        Settings.OnItemsWanted(
            room.Seats[0].PlayerId, room.Seats[1].PlayerId,
            [this, gate = Gate, waiting](std::optional<std::array<QuendraNetwork::SessionItemData, 2>> seats) {
                const std::lock_guard lock(gate->Mutex);
                if (!gate->Open) return;
                asio::post(Io, [this, waiting, seats = std::move(seats)] {
                    const auto r = waiting.lock();
                    if (!r || r->Over) return;
                    if (!seats)
                        return Log("item update of room " + r->MatchId + " dropped: no items from the web service");
                    ToAll(*r, Rsp::GetSessionItems,
                          {{0, R::ToValue((*seats)[0])}, {1, R::ToValue((*seats)[1])}, {2, true}});
                });
            });
    }

    // Each player's game-over record says whether that player won; spectators' say no.
    void SendGameOver(Room& room, QuendraService::GameResultType result, bool normal,
                      const std::optional<QuendraNetwork::V2GameOverData>& figures) {
        QuendraNetwork::V2GameOverData over = figures.value_or(QuendraNetwork::V2GameOverData{});
        if (!figures) {
            // Unsettled: the Elo stands as it was.
            over.P1Elo = room.Seats[0].Elo;
            over.P2Elo = room.Seats[1].Elo;
        }
        over.Result = result;
        over.NormalFinished = normal;
        for (int seat = 0; seat < 2; ++seat) {
            over.Win = result == (seat == 0 ? QuendraService::GameResultType::Player1Win
                                            : QuendraService::GameResultType::Player2Win);
            ToSeat(room, seat, Rsp::GetGameOver, {{0, R::ToValue(over)}});
        }
        over.Win = false;
        for (const auto& s : room.Spectators) Send(s, Rsp::GetGameOver, {{0, R::ToValue(over)}});
    }

    void OnTick() {
        for (auto link : std::vector<std::shared_ptr<Link>>(Links))
            if (SecondsSince(link->LastHeard) > Settings.IdleTimeoutSeconds) Close(link, "silent too long");
        for (auto it = Rooms.begin(); it != Rooms.end();) {
            Room& room = *it->second;
            if (!room.Over && !room.Started && room.Players == 1 &&
                SecondsSince(room.Created) > Settings.WaitingTimeoutSeconds) {
                ToSeat(room, 0, Rsp::GetWaitingOpponentTimeout);
                room.Over = true;
            }
            for (int s = 0; s < 2 && !room.Over && room.Started; ++s)
                if (room.Seats[static_cast<std::size_t>(s)].Down &&
                    SecondsSince(room.Seats[static_cast<std::size_t>(s)].DroppedAt) > Settings.ReconnectWindowSeconds) {
                    Log("player " + room.Seats[static_cast<std::size_t>(s)].PlayerId + " did not come back");
                    if (room.Seats[static_cast<std::size_t>(1 - s)].Result) MaybeEnd(room);
                    else
                        EndWith(room,
                                s == 0 ? QuendraService::GameResultType::Player2Win
                                       : QuendraService::GameResultType::Player1Win,
                                false);
                }
            const bool empty = room.Over && !room.Seats[0].Current && !room.Seats[1].Current;
            it = empty ? Rooms.erase(it) : std::next(it);
        }
        Tick.expires_after(std::chrono::milliseconds(250));
        Tick.async_wait([this](const boost::system::error_code& ec) {
            if (!ec) OnTick();
        });
    }
};

GameServer::GameServer(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}

GameServer::~GameServer() { Stop(); }

Result<std::unique_ptr<GameServer>> GameServer::Start(const Options& options) {
    V2RealtimeRecords::InitSerializers();
    auto impl = std::make_unique<Impl>();
    impl->Settings = options;
    boost::system::error_code ec;
    if (!options.CertificateFile.empty() || !options.PrivateKeyFile.empty()) {
        impl->Tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        ApplyTlsFloor(impl->Tls->native_handle());
        impl->Tls->use_certificate_chain_file(options.CertificateFile, ec);
        if (!ec) impl->Tls->use_private_key_file(options.PrivateKeyFile, asio::ssl::context::pem, ec);
        if (ec)
            return Result<std::unique_ptr<GameServer>>::Fail("game server cannot use the TLS certificate " +
                                                             options.CertificateFile + ": " + ec.message());
    }
    const tcp::endpoint at(asio::ip::make_address("127.0.0.1"), options.Port);
    impl->Acceptor.open(at.protocol(), ec);
    // Processes this one starts must not inherit the listening socket.
    if (!ec) ::fcntl(impl->Acceptor.native_handle(), F_SETFD, FD_CLOEXEC);
    if (!ec) impl->Acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) impl->Acceptor.bind(at, ec);
    if (!ec) impl->Acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        return Result<std::unique_ptr<GameServer>>::Fail("game server cannot listen on port " +
                                                         std::to_string(options.Port) + ": " + ec.message());
    impl->Accept();
    impl->OnTick();
    Impl* raw = impl.get();
    impl->Thread = std::thread([raw] { raw->Io.run(); });
    return Result<std::unique_ptr<GameServer>>::Ok(std::unique_ptr<GameServer>(new GameServer(std::move(impl))));
}

std::uint16_t GameServer::Port() const { return mImpl->Acceptor.local_endpoint().port(); }

void GameServer::Stop() {
    if (!mImpl || !mImpl->Thread.joinable()) return;
    {
        const std::lock_guard lock(mImpl->Gate->Mutex);
        mImpl->Gate->Open = false;
    }
    asio::post(mImpl->Io, [this] {
        boost::system::error_code ignored;
        mImpl->Acceptor.close(ignored);
        mImpl->Tick.cancel();
        for (auto link : std::vector<std::shared_ptr<Link>>(mImpl->Links)) {
            link->InRoom.reset();
            mImpl->Close(link, "server stopping");
        }
        mImpl->Io.stop();
    });
    mImpl->Thread.join();
}

int GameServer::DroppedFrames() const { return mImpl->Dropped.load(); }

int GameServer::ShotsRelayed() const { return mImpl->Relayed.load(); }

int GameServer::SnapshotMismatches() const { return mImpl->Mismatches.load(); }

int GameServer::SnapshotBitDifferences() const { return mImpl->BitDifferences.load(); }

void GameServer::NudgeBallOnce(int seat, Vector3 offset) {
    std::promise<void> done;
    asio::post(mImpl->Io, [this, &done, seat, offset] {
        mImpl->PendingNudge = Impl::Nudge{seat - 1, offset};
        done.set_value();
    });
    done.get_future().wait();
}

void GameServer::OfferEndScore(int score) {
    std::promise<void> done;
    asio::post(mImpl->Io, [this, &done, score] {
        mImpl->OfferedEndScore = score;
        done.set_value();
    });
    done.get_future().wait();
}

void GameServer::DropAllLinks() {
    std::promise<void> done;
    asio::post(mImpl->Io, [this, &done] {
        for (auto link : std::vector<std::shared_ptr<Link>>(mImpl->Links)) mImpl->Close(link, "link cut");
        done.set_value();
    });
    done.get_future().wait();
}

} // namespace Quendra
