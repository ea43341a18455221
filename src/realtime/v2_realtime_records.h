#pragma once
#include <optional>
#include <string>
#include <vector>
#include "platform/realtime/realtime_value.h"
#include "records/realtime/carom_rule_data.h"
#include "records/realtime/carom_sync_data.h"
#include "records/realtime/client_data.h"
#include "records/realtime/cue_sync_data.h"
#include "records/realtime/eight_ball_rule_data.h"
#include "records/realtime/eight_ball_sync_data.h"
#include "records/realtime/game_result_data.h"
#include "records/realtime/hit_ball_data.h"
#include "records/realtime/item_id_data.h"
#include "records/realtime/nine_ball_rule_data.h"
#include "records/realtime/nine_ball_sync_data.h"
#include "records/realtime/recharged_item_information.h"
#include "records/realtime/reconnect_to_session_data.h"
#include "records/realtime/session_item_data.h"
#include "records/realtime/snooker_rule_data.h"
#include "records/realtime/snooker_sync_data.h"
#include "records/realtime/start_settings_data.h"
#include "records/realtime/sync_turn_data.h"
#include "records/realtime/turn_start_data.h"
#include "records/realtime/v2_game_over_data.h"
#include "realtime/v2_rpc_codes.h"

namespace Quendra {

// The type code each record travels under.
template <class T>
struct V2RecordCode;
#define QUENDRA_RECORD_CODE(Type, Code)                                                   \
    template <>                                                                           \
    struct V2RecordCode<QuendraNetwork::Type> {                                           \
        static constexpr V2CustomSerilizationCode Value = V2CustomSerilizationCode::Code; \
    };
QUENDRA_RECORD_CODE(CaromRuleData, CaromRuleData)
QUENDRA_RECORD_CODE(CaromSyncData, CaromSyncData)
QUENDRA_RECORD_CODE(ClientData, ClientData)
QUENDRA_RECORD_CODE(CueSyncData, CueSyncData)
QUENDRA_RECORD_CODE(EightBallRuleData, EightBallRuleData)
QUENDRA_RECORD_CODE(EightBallSyncData, EightBallSyncData)
QUENDRA_RECORD_CODE(V2GameOverData, GameOverData)
QUENDRA_RECORD_CODE(GameResultData, GameResultData)
QUENDRA_RECORD_CODE(HitBallData, HitBallData)
QUENDRA_RECORD_CODE(NineBallRuleData, NineBallRuleData)
QUENDRA_RECORD_CODE(NineBallSyncData, NineBallSyncData)
QUENDRA_RECORD_CODE(ReconnectToSessionData, ReconnectToSessionData)
QUENDRA_RECORD_CODE(SessionItemData, SessionItemData)
QUENDRA_RECORD_CODE(SnookerRuleData, SnookerRuleData)
QUENDRA_RECORD_CODE(SnookerSyncData, SnookerSyncData)
QUENDRA_RECORD_CODE(StartSettingsData, StartSettingsData)
QUENDRA_RECORD_CODE(SyncTurnData, SyncTurnData)
QUENDRA_RECORD_CODE(TurnStartData, TurnStartData)
QUENDRA_RECORD_CODE(ItemIdData, RechargedItemsData)
#undef QUENDRA_RECORD_CODE
template <>
struct V2RecordCode<QuendraService::RechargedItemInformation> {
    static constexpr V2CustomSerilizationCode Value = V2CustomSerilizationCode::AutoRechargedItemsData;
};

// Records to and from parameter values. Shared by the client and the game server; any thread.
struct V2RealtimeRecords {
    // Registers every record type code with the framing (idempotent).
    static void InitSerializers();
    // A shot a table can play: finite direction, position and power, the power not negative.
    static bool IsPlayableShot(const QuendraNetwork::HitBallData& shot);
    // What a peer may say: a chat line of up to 150 characters (four bytes each at most), an end score
    // a match can be played to, and a player's item list of a sane length.
    static constexpr std::size_t kMaxChatBytes = 600;
    static constexpr std::int32_t kMaxOfferedScore = 1000;
    static constexpr std::size_t kMaxSessionItems = 512;
    static bool IsChatLine(const std::string& text) { return !text.empty() && text.size() <= kMaxChatBytes; }
    static bool IsOfferedScore(std::int32_t score) { return score > 0 && score <= kMaxOfferedScore; }

    // The record as a custom value; an empty value (logged) when it cannot be packed.
    template <class T>
    static RealtimeValue ToValue(const T& record) {
        auto bytes = T::Pack(record);
        if (!bytes) return std::monostate{};
        return RealtimeCustom{static_cast<std::uint8_t>(V2RecordCode<T>::Value), std::move(bytes).Value()};
    }
    // The record under `key`, none when missing, of another type or malformed (the unpack logs why).
    template <class T>
    static std::optional<T> Record(const RealtimeParameters& parameters, std::uint8_t key) {
        const auto it = parameters.find(key);
        if (it == parameters.end()) return std::nullopt;
        const auto* custom = std::get_if<RealtimeCustom>(&it->second);
        if (!custom || custom->Code != static_cast<std::uint8_t>(V2RecordCode<T>::Value)) return std::nullopt;
        auto record = T::Unpack(custom->Bytes);
        if (!record) return std::nullopt;
        return std::move(record).Value();
    }
    // The records as one array value; an empty value (logged) when one cannot be packed.
    template <class T>
    static RealtimeValue ToArrayValue(const std::vector<T>& records) {
        RealtimeCustomArray array{static_cast<std::uint8_t>(V2RecordCode<T>::Value), {}};
        for (const T& record : records) {
            auto bytes = T::Pack(record);
            if (!bytes) return std::monostate{};
            array.Items.push_back(std::move(bytes).Value());
        }
        return array;
    }
    // The array of records under `key`, none when missing, of another type or when one is malformed.
    template <class T>
    static std::optional<std::vector<T>> RecordArray(const RealtimeParameters& parameters, std::uint8_t key) {
        const auto it = parameters.find(key);
        if (it == parameters.end()) return std::nullopt;
        const auto* array = std::get_if<RealtimeCustomArray>(&it->second);
        if (!array || array->Code != static_cast<std::uint8_t>(V2RecordCode<T>::Value)) return std::nullopt;
        std::vector<T> records;
        for (const auto& bytes : array->Items) {
            auto record = T::Unpack(bytes);
            if (!record) return std::nullopt;
            records.push_back(std::move(record).Value());
        }
        return records;
    }
    // A plain value under `key`; none when missing or of another type.
    template <class V>
    static std::optional<V> Value(const RealtimeParameters& parameters, std::uint8_t key) {
        const auto it = parameters.find(key);
        if (it == parameters.end()) return std::nullopt;
        if (const V* value = std::get_if<V>(&it->second)) return *value;
        return std::nullopt;
    }
};

} // namespace Quendra
