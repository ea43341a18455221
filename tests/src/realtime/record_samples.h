/*
 * Builds fixed records through specialisations of Sample<R>() and reaches each record's decoder
 * through its position in the AllRecords tuple. Composite samples call the samples of their parts,
 * so a change to an inner one reaches the outer ones. The corpus test takes the first byte of a
 * file modulo RecordCount as that position, so reordering the tuple makes kept files decode as
 * other types. A new record needs a Sample specialisation, Pack, Unpack, a RecordName and a tuple
 * entry.
 */
#pragma once
// One filled-in sample of every realtime record, and a dispatch over all record types by index,
// shared by the round-trip tests, the corpus regression test, the fuzz target and the benchmark.
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "records/realtime/carom_sync_data.h"
#include "records/realtime/client_data.h"
#include "records/realtime/cue_sync_data.h"
#include "records/realtime/eight_ball_sync_data.h"
#include "records/realtime/game_over_data.h"
#include "records/realtime/game_result_data.h"
#include "records/realtime/hit_ball_data.h"
#include "records/realtime/item_id_data.h"
#include "records/realtime/nine_ball_sync_data.h"
#include "records/realtime/recharged_item_information.h"
#include "records/realtime/reconnect_to_session_data.h"
#include "records/realtime/round_over_data.h"
#include "records/realtime/session_item_data.h"
#include "records/realtime/snooker_sync_data.h"
#include "records/realtime/start_settings_data.h"
#include "records/realtime/turn_start_data.h"
#include "records/realtime/v2_game_over_data.h"

namespace QuendraNetwork::WireSamples {

// Spreads the seed over sixteen bytes that wrap at 256 and are distinct within one GUID, so a
// misplaced byte is visible. Seed 1 starts 17, 48, 79.
inline Quendra::Guid SampleGuid(std::uint8_t seed) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(seed * 17 + i * 31);
    return Quendra::Guid(bytes);
}

// A snapshot of `balls` balls on a table, ids from 0, a few pocketed.
inline SyncTurnData Snapshot(std::int32_t balls, const std::string& playerId = "user-7f3a") {
    SyncTurnData snapshot;
    snapshot.CurrentPlayerID = playerId;
    for (std::int32_t id = 0; id < balls; ++id) {
        const float f = static_cast<float>(id);
        // Ids 3, 10, 17 and so on are pocketed: two of 16 balls, three of 22, and none in a
        // snapshot of 3. Position and rotation grow with the id, so two balls do not look alike.
        snapshot.BallArray.emplace_back(id, id % 7 == 3 ? BallState::Pocketed : BallState::OnTable,
                                        Quendra::Vector3(0.1f * f - 1.0f, 0.028575f, 0.05f * f - 0.6f),
                                        Quendra::Quaternion::Euler(f * 13.0f, f * 7.0f, f * 3.0f));
    }
    return snapshot;
}

// One sample per record type, every field away from its default.
template <class R>
R Sample();

template <>
inline HitBallData Sample<HitBallData>() {
    return HitBallData({0.6f, 0.0f, -0.8f}, {0.1f, -0.25f, 0.0f}, 3.75f);
}
template <>
inline HitBallInfoData Sample<HitBallInfoData>() {
    // The name ends in a character of two UTF-8 bytes, so its byte count and character count
    // differ. 300 is beyond what a one-byte compact integer holds.
    return HitBallInfoData({0.0f, 0.0f, 1.0f}, {0.2f, 0.1f, 0.0f}, 1.5f, "opponent-\xC3\xA9", 300);
}
template <>
inline CueData Sample<CueData>() {
    return CueData(SampleGuid(1));
}
template <>
inline CueSyncData Sample<CueSyncData>() {
    return CueSyncData({1.0f, 0.5f, -2.0f}, Quendra::Quaternion::Euler(5.0f, 40.0f, 0.0f), 0.7f, {0.1f, -0.3f});
}
template <>
inline TransformData Sample<TransformData>() {
    return TransformData(300, BallState::Out, {0.5f, -1.0f, 2.0f}, Quendra::Quaternion::Euler(0.0f, 90.0f, 0.0f));
}
template <>
inline SyncTurnData Sample<SyncTurnData>() {
    return Snapshot(16);
}
template <>
inline ResetSyncData Sample<ResetSyncData>() {
    // The numbers include 256 and -1, which need the long compact form, next to small ones that
    // fit in a byte. The balls come from a snapshot of three, none of them pocketed.
    return ResetSyncData("user-1", Snapshot(3).BallArray, 12, 40, 256, -1, 7, true);
}
template <>
inline EightBallRuleData Sample<EightBallRuleData>() {
    // The two lists of seven are padded with zeros to their full length, the same shape the
    // comparison tests use.
    return EightBallRuleData(PlayerGameResultType::NoResult, {1, 2, 3, 9, 15}, true, EightBallType::Stripes,
                             EightBallFoul::HIT_RAIL_NONE, false, true, {1, 2, 3, 0, 0, 0, 0}, {9, 15, 0, 0, 0, 0, 0},
                             true, false, EightBallType::Solids, EightBallType::Stripes, true, {4, 11}, true, false,
                             false, {5, 6}, 12, -1, true, true, Snapshot(16));
}
template <>
inline NineBallRuleData Sample<NineBallRuleData>() {
    // Uses a ten-ball snapshot, ids 0 to 9, in which ball 3 is pocketed.
    return NineBallRuleData(PlayerGameResultType::Lost, {2, 5, 9}, false, true, 2, 5, {3}, true,
                            NineBallFoul::WrongBallFirst, false, true, false, {1}, 20, 19, true, true, Snapshot(10));
}
template <>
inline CaromRuleData Sample<CaromRuleData>() {
    return CaromRuleData(true, CaromFoul::JumpOffTable, false, true, true, true, true, false, 3, true,
                         CaromBallType::Yellow, CaromBallType::White, 4, 3, true, Snapshot(3));
}
template <>
inline SnookerBallData Sample<SnookerBallData>() {
    return SnookerBallData(21, BallState::Pocketed, true);
}
template <>
inline SnookerRuleData Sample<SnookerRuleData>() {
    std::vector<SnookerBallData> balls;
    // 21 balls with ids from 1: 5, 10, 15 and 20 are pocketed, while 9 and 18 carry the respot
    // flag and stay on the table. State and flag thus vary independently.
    for (std::int32_t id = 1; id <= 21; ++id)
        balls.emplace_back(id, id % 5 ? BallState::OnTable : BallState::Pocketed, id % 9 == 0);
    return SnookerRuleData(true, false, SnookerBallType::Pink, balls, {SnookerBallData(17, BallState::Pocketed, true)},
                           true, false, true, false, SnookerFoulType::WrongPocketed, SnookerPenaltyType::Pink, 6, 4,
                           {SnookerBallType::Yellow, SnookerBallType::Black}, true, false, true, false, 30, 29, false,
                           true, Snapshot(22));
}
template <>
inline EightBallSyncData Sample<EightBallSyncData>() {
    // Nests two complete samples, so the second part decodes correctly only if the first consumes
    // exactly its own bytes.
    return EightBallSyncData(Sample<EightBallRuleData>(), Sample<ResetSyncData>());
}
template <>
inline NineBallSyncData Sample<NineBallSyncData>() {
    return NineBallSyncData(Sample<NineBallRuleData>(), Sample<ResetSyncData>());
}
template <>
inline CaromSyncData Sample<CaromSyncData>() {
    return CaromSyncData(Sample<CaromRuleData>(), Sample<ResetSyncData>());
}
template <>
inline SnookerSyncData Sample<SnookerSyncData>() {
    return SnookerSyncData(Sample<SnookerRuleData>(), Sample<ResetSyncData>());
}
template <>
inline ClientData Sample<ClientData>() {
    // The cue has to be present, because a join record without one cannot be packed. The duel type
    // comes last and is the field whose written and read sizes differ.
    return ClientData("user-1", "user-2", QuendraService::GameType::Carom, QuendraService::MatchType::Tournament,
                      QuendraService::Bet::Ranked, 5, ClientType::Player2, CueData(SampleGuid(2)), 37, 1612.25,
                      SampleGuid(3), true, false, true, QuendraService::DuelType::Casual);
}
template <>
inline StartSettingsData Sample<StartSettingsData>() {
    return StartSettingsData(ClientType::Player1, 1, QuendraService::GameType::ThreeCushion,
                             QuendraService::MatchType::Friendly, "eu-west game 12", 123456);
}
template <>
inline ReconnectToSessionData Sample<ReconnectToSessionData>() {
    // Embeds the shot sample, non-ASCII name included, ahead of the record's own fields.
    return ReconnectToSessionData(Sample<HitBallInfoData>(), "user-1", {0.3f, 0.0f, -0.4f}, true);
}
template <>
inline TurnStartData Sample<TurnStartData>() {
    return TurnStartData(1000, ClientType::Player2);
}
inline GameOverFigures SampleFigures() {
    // Both game-over samples share these figures. The two players' values differ in each pair, so
    // a field written for one player and read for the other would change the bytes.
    GameOverFigures figures;
    figures.Win = true;
    figures.P1Elo = 1510.5;
    figures.P2Elo = 1490.25;
    // Larger than 32 bits can hold, so narrowing the chip count on the way would show.
    figures.P1Chips = 7'000'000'000;
    figures.P2Chips = 250;
    figures.P1XP = 12000;
    figures.P2XP = 300;
    // The fractional figures are sums of powers of two and therefore exact in binary floating
    // point.
    figures.P1EloDif = 10.5;
    figures.P2EloDif = -9.75;
    figures.P1ChipDif = 500;
    figures.P2ChipDif = -500;
    figures.P1XpDif = 40;
    figures.P2XpDif = 10;
    figures.P1EloBoost = 1.5;
    figures.P2EloBoost = 0.5;
    figures.P1EloProtect = 2.0;
    figures.P2EloProtect = 3.0;
    figures.P1XPBoost = 5;
    figures.P2XPBoost = 6;
    figures.Conceded = true;
    return figures;
}
template <>
inline V2GameOverData Sample<V2GameOverData>() {
    // The reward lists differ in length, one progress list is empty between filled fields, and the
    // last text is empty, so zero lengths are exercised in the middle and at the end.
    return V2GameOverData(SampleFigures(), QuendraService::GameResultType::Player1Win, true,
                          {{"Chips", 500}, {"XP", 40}}, {{"Chips", -500}}, {0.25f, 0.5f}, {}, "Silver", "");
}
template <>
inline GameResultData Sample<GameResultData>() {
    return GameResultData(QuendraService::GameResultType::Player2Win);
}
template <>
inline GameOverData Sample<GameOverData>() {
    return GameOverData(SampleFigures(), QuendraService::GameResultType::Undefined, 4, 300, true, false, true);
}
template <>
inline RoundOverData Sample<RoundOverData>() {
    // 260 and -3 lie outside the one-byte range of a compact integer; the other numbers lie inside
    // it.
    return RoundOverData(true, 2, 1, 260, -3);
}
template <>
inline SessionUserItemData Sample<SessionUserItemData>() {
    return SessionUserItemData(SampleGuid(4), QuendraService::ItemClassType::CueStick, "Oak", "ID_OakCue", 30, 20, 10,
                               5, 2, QuendraService::ShopItemType::Charged, 12, true, "cue_oak", 25);
}
template <>
inline SessionItemData Sample<SessionItemData>() {
    // The same item appears twice on purpose of length, not content: the second entry starts where
    // the first must have ended. The first amount exceeds 32 bits.
    return SessionItemData({Sample<SessionUserItemData>(), Sample<SessionUserItemData>()}, 9'000'000'000, 77);
}
template <>
inline ItemIdData Sample<ItemIdData>() {
    // Three GUIDs from different seeds, so a change in their order would alter the packed bytes.
    return ItemIdData({SampleGuid(5), SampleGuid(6), SampleGuid(7)});
}
template <>
inline QuendraService::RechargedItemInformation Sample<QuendraService::RechargedItemInformation>() {
    return QuendraService::RechargedItemInformation(SampleGuid(8), "ID_OakCue", QuendraService::PriceType::Gold, 300);
}

// Every record type with Pack and Unpack.
using AllRecords =
    std::tuple<HitBallData, HitBallInfoData, CueData, CueSyncData, TransformData, SyncTurnData, ResetSyncData,
               EightBallRuleData, NineBallRuleData, CaromRuleData, SnookerBallData, SnookerRuleData, EightBallSyncData,
               NineBallSyncData, CaromSyncData, SnookerSyncData, ClientData, StartSettingsData, ReconnectToSessionData,
               TurnStartData, V2GameOverData, GameResultData, GameOverData, RoundOverData, SessionUserItemData,
               SessionItemData, ItemIdData, QuendraService::RechargedItemInformation>;

// Also the modulus for corpus files: with 28 types, a first byte of 30 selects index 2, CueData.
inline constexpr std::size_t RecordCount = std::tuple_size_v<AllRecords>;

// Unpacks `bytes` as record type `index`; a record that decodes must pack again, and its bytes must
// decode to the same bytes. Returns the broken promise, or empty when the decoder behaved.
template <std::size_t I = 0>
std::string CheckDecode(std::size_t index, std::span<const std::uint8_t> bytes, bool& decoded) {
    // Ends the recursion for an index past the tuple. It has to be `if constexpr`, since the other
    // branch would ask for a tuple element that does not exist. `decoded` is left untouched here,
    // so the caller must initialise it.
    if constexpr (I == RecordCount) {
        return "no record type " + std::to_string(index);
    } else {
        using R = std::tuple_element_t<I, AllRecords>;
        // Turns a run-time index into a type by stepping through the tuple: index 2 fails at I = 0
        // and 1 and is handled at I = 2.
        if (index != I) return CheckDecode<I + 1>(index, bytes, decoded);
        const auto record = R::Unpack(bytes);
        decoded = record.IsOk();
        // Rejecting the input is a good outcome as long as the error says why; an empty error text
        // is itself reported as a broken promise.
        if (!decoded) return record.Error().empty() ? std::string(R::RecordName) + ": failure without a reason" : "";
        // From here on the record's own packed bytes are the yardstick, not the input. Valid input
        // may carry trailing bytes or a long-form integer: FF 05 00 00 00 packs again as 05.
        const auto packed = R::Pack(record.Value());
        if (!packed) return std::string(R::RecordName) + ": decoded record does not pack: " + packed.Error();
        const auto again = R::Unpack(packed.Value());
        if (!again) return std::string(R::RecordName) + ": packed bytes do not decode: " + again.Error();
        const auto repacked = R::Pack(again.Value());
        // Comparing bytes rather than fields also works for a decoded NaN, which would not equal
        // itself. A second Pack that fails is reported with the same text.
        if (!repacked || repacked.Value() != packed.Value()) return std::string(R::RecordName) + ": not stable";
        return "";
    }
}

} // namespace QuendraNetwork::WireSamples
