#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "records/realtime/client_type.h"
#include "records/realtime/wire_record.h"
#include "records/web/game_type.h"
#include "records/web/match_type.h"

namespace QuendraNetwork {

// The game server's start of the session (response 6); local matches build one themselves.
struct StartSettingsData : WireRecord<StartSettingsData> {
    // The side of the receiving client.
    ClientType PlayerClientType = ClientType::Undefined;
    QuendraService::GameType TheGameType = QuendraService::GameType::EightBall;
    QuendraService::MatchType TheMatchType = QuendraService::MatchType::Normal;
    // Who takes the first turn: 0 is Player1.
    std::uint8_t TurnIndex = 0;
    // Shown only in the log text.
    std::string ServerInfo;
    // Kept by the session client for a rejoin; -1 for local matches.
    std::int32_t SessionId = 0;

    StartSettingsData() = default;
    StartSettingsData(ClientType playerClientType, std::uint8_t turnIndex, QuendraService::GameType gameType,
                      QuendraService::MatchType matchType, std::string serverInfo, std::int32_t sessionId)
        : PlayerClientType(playerClientType),
          TheGameType(gameType),
          TheMatchType(matchType),
          TurnIndex(turnIndex),
          ServerInfo(std::move(serverInfo)),
          SessionId(sessionId) {}

    static constexpr std::string_view RecordName = "StartSettingsData";
    static constexpr auto WireFields() {
        using R = StartSettingsData;
        return std::make_tuple(WireForm::Field(&R::PlayerClientType), WireForm::Field(&R::TheGameType),
                               WireForm::Field(&R::TheMatchType), WireForm::Field(&R::TurnIndex),
                               WireForm::Field(&R::ServerInfo), WireForm::Field(&R::SessionId));
    }

    std::string ToString() const;
};

} // namespace QuendraNetwork
