#include "web/web_api_connection.h"

#include <nlohmann/json.hpp>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "platform/json/json.h"
#include "platform/json/date_time.h"
#include "web/player_data.h"
#include "web/records/login_data.h"
#include "web/records/online_players_request.h"
#include "web/records/progress_in_game_objective_request.h"
#include "web/records/user_data.h"

namespace Quendra {

using QuendraService::ResponseCode;

void WebApiConnection::PostData(const std::string& route, const std::string& jsonBody, ResponseHandler handler) {
    const std::string address = ApiHost + route;
    auto fail = [address, handler](const std::string& why) {
        Logger::LogError("PostData " + address + ": " + why);
        if (handler) handler(ResponseResult{ResponseCode::Fail, {}});
    };
    if (!RequestTransport) {
        fail("no connection to the web interface");
        return;
    }
    RequestTransport(address, jsonBody, [handler, fail](int status, std::string text) {
        if (status < 200 || status >= 300) {
            fail("HTTP status " + std::to_string(status));
            return;
        }
        if (!handler) return;
        // The JSON layer's parse applies the size and nesting limits a reply from outside needs.
        nlohmann::json envelope;
        std::string parseError;
        if (!Json::Parse(text, JsonOptions{}, envelope, parseError) || !envelope.is_object()) {
            fail("unreadable reply");
            return;
        }
        ResponseResult result;
        const auto status_it = envelope.find("Status");
        if (status_it == envelope.end() || !status_it->is_number_integer()) {
            fail("reply without status");
            return;
        }
        result.Status = static_cast<ResponseCode>(status_it->get<int>());
        if (const auto data = envelope.find("Data"); data != envelope.end()) result.Data = data->dump();
        handler(result);
    });
}

void WebApiConnection::SendPlayerState(QuendraService::PlayerState state) {
    if (!PlayerData || !PlayerData->RaisePlayerState(state)) return;
    PostData("user/updateplayerstate/", std::to_string(static_cast<int>(state)));
}

void WebApiConnection::PingServer() {
    if (IsOfflineModeEnabled) return;
    if (!PlayerData) {
        Logger::LogError("PlayerData is null.");
        return;
    }
    QuendraService::OnlinePlayersRequest request;
    request.GameType = PlayerData->GameType;
    request.Bet = PlayerData->Bet;
    request.PlayerOnlineState = PlayerData->PlayerOnlineState;
    if (PlayerData->LoginData) request.Platform = PlayerData->LoginData->Platform;
    PostData("realtime/pingserver/", Json::Write(request));
}

void WebApiConnection::SendRoomLoadTime(double loadEndUnixSeconds) {
    if (IsOfflineModeEnabled) return;
    const double seconds = mRoomLoadStart > 0.0 ? loadEndUnixSeconds - mRoomLoadStart : 0.0;
    PostData("log/logroomloadtime/", std::to_string(seconds));
}

void WebApiConnection::HandleObjectiveProgress(std::optional<QuendraService::GameType> gameType,
                                               QuendraService::ObjectiveType objective) {
    if (IsOfflineModeEnabled || !PlayerData || !PlayerData->UserData) return;
    const auto& list = PlayerData->UserData->UserObjectiveList;
    bool has = false;
    if (list)
        for (const auto& o : *list) has = has || o.Type == objective;
    if (!has) return;
    QuendraService::ProgressInGameObjectiveRequest request;
    request.GameType = gameType;
    request.ObjectiveType = objective;
    PostData("user/progressplayerobjective/", Json::Write(request));
}

void WebApiConnection::UpdateUserCurrency(std::int64_t finalChips, std::int64_t finalGold) {
    if (!PlayerData || !PlayerData->UserData) {
        Logger::LogError("UpdateUserCurrency: no user data");
        return;
    }
    PlayerData->UserData->Chips = finalChips;
    PlayerData->UserData->Gold = finalGold;
    UserCurrencyUpdated.Invoke();
}

std::shared_ptr<QuendraService::UserData> WebApiConnection::GetRandomAIOpponent(bool botMatch) {
    // The generated opponents near the player's Elo come with the computer-opponent profiles; until
    // then every request gets the fixed bot.
    (void)botMatch;
    auto bot = std::make_shared<QuendraService::UserData>();
    bot->UserId = "AI";
    bot->Name = Localization::Localize("ID_AI_Player_Name");
    bot->DisplayName = bot->Name;
    bot->Elo = 1000.0;
    QuendraService::ItemTypeData type;
    type.ShopItemType = QuendraService::ShopItemType::Permanent;
    QuendraService::ItemData cue(Guid::Empty(), QuendraService::ItemClassType::CueStick, "Hardwood", "Hardwood", 0, 0, 0, 0,
                                 0, "Hardwood", type, QuendraService::ItemRarityType::Undefined);
    bot->UserItems->push_back(QuendraService::UserItemData(cue, std::nullopt, 1, true, std::nullopt));
    AIOpponentUser = bot;
    return bot;
}

} // namespace Quendra
