#include "web/web_api_connection.h"

#include <cstdint>
#include "frame/assets/korvel_asset_manager.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/settings/quick_config.h"
#include "platform/core/log_redaction.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/http/http_client.h"
#include "platform/json/json.h"
#include "platform/json/date_time.h"
#include "web/player_data.h"
#include "web/records/division_data.h"
#include "web/records/game_data.h"
#include "web/records/login_data.h"
#include "web/records/objective_state.h"
#include "web/records/online_players_request.h"
#include "web/records/progress_in_game_objective_request.h"
#include "web/records/user_data.h"

namespace Quendra {

using QuendraService::ResponseCode;

struct WebApiConnection::DecodedReply {
    bool Done = false;
    bool Ok = false;
    ResponseResult Result;
    std::string Error;
    // What the log shows of the body, which is released on the network thread.
    std::size_t BodySize = 0;
    std::string Head;
};

void WebApiConnection::Awake() { HttpClient::Shared().AttachTo(Engine::Current()); }

void WebApiConnection::ReadWebConfig(const QuickConfig& config) {
    Host = config.GetConfig("Host").value_or("");
    ContentHost = config.GetConfig("ContentHost").value_or("");
    CrossDomainHost = config.GetConfig("CrossDomainHost").value_or("");
    ApiHost = Host + "api/";
    SignalRHost = Host + "signalr/";
}

HttpRequest WebApiConnection::BuildPostRequest(const std::string& address, const std::string& jsonBody) const {
    HttpRequest request = HttpRequest::Post(address, jsonBody);
    request.Headers.emplace_back("Content-Type", "application/json");
    if (PlayerData && PlayerData->LoginData && !PlayerData->LoginData->Token.empty())
        request.Headers.emplace_back("Authorization", "Bearer " + PlayerData->LoginData->Token);
    return request;
}

void WebApiConnection::PostData(const std::string& route, const std::string& jsonBody, ResponseHandler handler) {
    const std::string address = ApiHost + route;
    const GameObject* go = GetGameObject();
    if (!go || !go->ActiveInHierarchy() || IsBeingDestroyed()) {
        // No routine can carry the post: it fails as a post without a reply would.
        HttpResponse none;
        none.Error = "the web connection's object is inactive";
        HandlePostReply(address, none, nullptr, handler);
        return;
    }
    // Polled by the frame of whichever engine runs this object.
    HttpClient& http = HttpClient::Shared();
    http.AttachTo(Engine::Current());
    HttpRequest request = BuildPostRequest(address, jsonBody);
    // One limit for a reply: what the JSON reader would refuse is not received either.
    request.MaxResponseBytes = JsonOptions{}.MaxInputBytes;
    auto decoded = std::make_shared<DecodedReply>();
    request.OnReplyThread = [decoded](HttpResponse& response) {
        if (!response.IsSuccess()) return;
        decoded->Ok = ResponseResult::ReadEnvelope(response.Text(), decoded->Result, decoded->Error);
        decoded->BodySize = response.Body.size();
        decoded->Head = LogRedaction::Head(response.Text());
        std::string().swap(response.Body);
        decoded->Done = true;
    };
    StartCoroutine(Post(address, http.Send(std::move(request)), std::move(decoded), std::move(handler)));
}

Routine WebApiConnection::Post(std::string address, std::shared_ptr<HttpOperation> operation,
                               std::shared_ptr<DecodedReply> decoded, ResponseHandler handler) {
    // The condition holds a plain pointer, `operation` keeps it alive: g++ 12 frees a shared_ptr
    // captured by the condition of this co_await too early.
    const HttpOperation* pending = operation.get();
    co_await Wait::Until([pending] { return pending->IsDone(); });
    HandlePostReply(address, operation->Response(), decoded.get(), handler);
}

void WebApiConnection::HandlePostReply(const std::string& address, const HttpResponse& response, DecodedReply* decoded,
                                       const ResponseHandler& handler) {
    const auto failed = [&handler] {
        if (!handler) return;
        GuardedCall("web reply handler", "WebConnection", [&] { handler(ResponseResult{ResponseCode::Fail, {}}); });
    };
    if (!response.IsSuccess()) {
        const std::string status = response.HasResponse() ? std::to_string(response.StatusCode) : "response object is NULL";
        Debug::LogError("Post request failed to: " + address + ". Response status code is: " + status);
        if (!response.Error.empty()) Debug::LogError("Post request error: " + response.Error);
        failed();
        OnExceptionHandle("response is null");
        return;
    }
    ResponseResult result;
    std::string error;
    bool ok = false;
    const bool offFrame = decoded && decoded->Done;
    if (offFrame) {
        // Moved, not copied: a large reply's data costs the frame nothing here either.
        ok = decoded->Ok;
        result = std::move(decoded->Result);
        error = std::move(decoded->Error);
    } else {
        ok = ResponseResult::ReadEnvelope(response.Text(), result, error);
    }
    if (ok && handler) {
        try {
            handler(result);
        } catch (const std::exception& e) {
            error = e.what();
            ok = false;
        } catch (...) {
            error = "unknown exception";
            ok = false;
        }
    }
    if (ok) return;
    // A refused reply is shown by its status, size and a short redacted head: it may be huge or hold a token.
    const std::string head = offFrame ? decoded->Head : LogRedaction::Head(response.Text());
    const std::size_t size = offFrame ? decoded->BodySize : response.Body.size();
    Logger::LogError("Json Serialize Error: " + LogRedaction::Head(error, 400) + "\n" + Logger::CurrentStackTrace());
    Logger::LogError("JSON: status " + std::to_string(response.StatusCode) + ", " + std::to_string(size) + " bytes: " + head);
    Logger::LogError("URL: " + address);
    OnExceptionHandle(head);
    // A handler that threw is called a second time, with the failure.
    failed();
}

void WebApiConnection::DownloadTexture(const std::string& url, int instanceId,
                                       std::function<void(const std::shared_ptr<Texture>&)> handler, bool cache,
                                       std::shared_ptr<Texture> defaultTexture) {
    Quendra::KorvelAssetManager* assets = KorvelAssetManager.Get();
    if (!assets) {
        GameObject* go = GetGameObject();
        assets = go->GetComponent<Quendra::KorvelAssetManager>();
        if (!assets) assets = go->AddComponent<Quendra::KorvelAssetManager>();
        KorvelAssetManager = Ref<Quendra::KorvelAssetManager>(assets);
    }
    assets->DownloadTexture(url, instanceId, std::move(defaultTexture), std::move(handler), cache);
}

void WebApiConnection::OnExceptionHandle(const std::string& error) { OnException.Invoke(error); }

void WebApiConnection::SendPlayerState(QuendraService::PlayerState state) {
    // Offline play posts nothing; the milestone stays unreached, so it is sent once the player is online.
    if (IsOfflineModeEnabled || !PlayerData || !PlayerData->RaisePlayerState(state)) return;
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
        for (const auto& o : *list) has = has || (o.Type == objective && o.State == QuendraService::ObjectiveState::InProgress);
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
    const auto* user = PlayerData ? PlayerData->UserData.get() : nullptr;
    if (!IsOfflineModeEnabled && !botMatch && GenerateAIOpponent && user) {
        const auto* game = PlayerData->GameData.get();
        AIOpponentUser = GenerateAIOpponent(game ? game->Divisions : std::nullopt, user->DisplayName, user->Elo);
        return AIOpponentUser;
    }
    auto bot = std::make_shared<QuendraService::UserData>();
    bot->UserId = "AI";
    bot->Name = Localization::Localize("ID_AI_Player_Name");
    bot->DisplayName = bot->Name;
    bot->Elo = 1000.0;
    bot->FlagShown = false;
    QuendraService::ItemTypeData type;
    type.ShopItemType = QuendraService::ShopItemType::Periodic;
    QuendraService::ItemData cue(Guid::Empty(), QuendraService::ItemClassType::CueStick, "Hardwood", "ID_Hardwood", 50, 50, 40, 0,
                                 0, "Hardwood", type, QuendraService::ItemRarityType::Undefined);
    bot->UserItems->push_back(QuendraService::UserItemData(cue, std::nullopt, 1, true, std::nullopt));
    AIOpponentUser = bot;
    return bot;
}

} // namespace Quendra
