/*
 * Turns the server's reply to a login request into a running session, a failure report or a merge
 * question. A successful login is taken in two stages: LoginResponse stores a new PlayerData on
 * the web connection and posts for the game data, and GameDataResponse completes that PlayerData
 * and starts the services that need its token. GetHandling supplies the provider's switches, so
 * one switch statement serves providers that treat the same status differently. Session, merge
 * reward and current provider live on WebConnection, which also receives the outcome through its
 * On... methods.
 */
#include "web/login_connection_base.h"

#include "frame/settings/settings_manager.h"
#include <exception>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "platform/engine/debug.h"
#include "platform/json/date_time.h"
#include "platform/json/json.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/login_data.h"
#include "records/web/login_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::ResponseCode;

namespace {

// Looks the code up by value in the enum's name table; a code the table lacks comes back as its
// decimal number, so the log line still identifies it.
std::string StatusName(ResponseCode code) {
    for (const auto& entry : JsonEnumEntries(code))
        if (entry.Value == code) return std::string(entry.Name);
    return std::to_string(static_cast<int>(code));
}

} // namespace

void LoginConnectionBase::LoginResponse(const ResponseResult& result) {
    const Handling handling = GetHandling();
    switch (result.Status) {
    case ResponseCode::Success:
        try {
            auto read = Json::Read<QuendraService::LoginResponse>(result.Data);
            if (!read.Ok()) throw std::runtime_error(read.Error());
            QuendraService::LoginResponse& reply = read.Value();
            // Stored before the completeness check, so the reward is kept even when the reply
            // turns out to lack its profile or login data.
            WebConnection->MergeRewardData = reply.MergeRewardData;
            if (!reply.UserData || !reply.LoginData)
                throw std::runtime_error("the login reply lacks its profile or login data");
            // The session has to be in place before the game-data reply is handled, because
            // GameDataResponse throws without one. Both records are moved out of the reply, so
            // later code must read them from PlayerData.
            WebConnection->PlayerData = std::make_shared<Quendra::PlayerData>(
                std::move(*reply.UserData), std::move(*reply.LoginData), WebConnection->DefaultFlagTexture);
            // The callback holds a plain this, so the connection object must stay alive until the
            // reply has been handled.
            WebConnection->PostData(std::string(QuendraService::WebRoutes::GetGameData), "\"\"",
                                    [this](const ResponseResult& r) { GameDataResponse(r); });
            WebConnection->OnLoginSuccess();
        } catch (const std::exception& e) {
            Logger::Log(std::string(handling.Name) +
                        ".LoginResponse: Login succeeded, but exception was thrown: e.InnerException = " + e.what() +
                        ", e.StackTrace = " + Logger::CurrentStackTrace());
        }
        return;
    case ResponseCode::BackendMaintenance: {
        auto read = Json::Read<QuendraService::LoginResponse>(result.Data);
        // The maintenance end is passed on when the body can be read; otherwise the failure is
        // still reported, without a time.
        WebConnection->OnLoginFailed(result.Status, std::nullopt,
                                     read.Ok() ? std::optional<DateTime>(read.Value().MaintenanceTime) : std::nullopt);
        return;
    }
    case ResponseCode::FacebookAccountAlreadyMerged:
    case ResponseCode::GoogleAccountAlreadyMerged:
    case ResponseCode::AppleAccountAlreadyMerged:
        if (handling.LogsAlreadyMerged) Debug::Log("ACCOUNT ALREADY MERGED: status = " + StatusName(result.Status));
        WebConnection->OnLoginFailed(result.Status, std::nullopt, std::nullopt);
        return;
    case ResponseCode::SuccessWithMergeRequest:
        if (handling.MergePrompt) ShowMergeRequest(result);
        else WebConnection->OnLoginFailed(result.Status, std::nullopt, std::nullopt);
        return;
    case ResponseCode::GoogleFail:
        if (handling.MapsGoogleFail) {
            WebConnection->OnLoginFailed(ResponseCode::Fail, LoginProviderError::GoogleCommonStatusCodeError,
                                         std::nullopt);
            return;
        }
        // Without the mapping this status is reported unchanged, like the other failures below.
        [[fallthrough]];
    default: WebConnection->OnLoginFailed(result.Status, std::nullopt, std::nullopt);
    }
}

void LoginConnectionBase::ShowMergeRequest(const ResponseResult& result) {
    auto read = Json::Read<QuendraService::LoginResponse>(result.Data);
    // An unreadable body leaves the stored reward as it was, and the question is still asked.
    if (read.Ok()) WebConnection->MergeRewardData = read.Value().MergeRewardData;
    const auto& reward = WebConnection->MergeRewardData;
    // Gold takes precedence over chips, and the two are not added: 20 gold with 500 chips shows
    // 20, 0 gold with 500 chips shows 500, and no reward shows 0.
    const std::int64_t amount = !reward ? 0 : reward->GoldAmount != 0 ? reward->GoldAmount : reward->ChipAmount;
    const std::string title = Localization::Localize("ID_LinkAccountTitle");
    const std::string first = Localization::Format(Localization::Localize("ID_LinkNewAccountDescription"),
                                                   {Localization::Localize(GetHandling().MergeProviderKey)});
    // The buttons capture the web connection instead of this, so they don't depend on this
    // provider object living as long as the prompt. CurrentLoginProvider is read when a button is
    // pressed, not when the prompt is built.
    WebApiConnection* web = WebConnection;
    std::vector<WebApiConnection::PromptButton> buttons{
        {Localization::Localize("ID_LinkAccountButton"), true,
         [web] { web->SendMergeRequest(web->CurrentLoginProvider, true); }},
        {Localization::Localize("ID_NewAccount"), false,
         [web] { web->SendMergeRequest(web->CurrentLoginProvider, false); }}};
    if (web->ShowLoginPrompt) web->ShowLoginPrompt(title, first, std::to_string(amount), buttons);
    else Logger::LogError("A merge was offered but no screen can ask the player");
}

void LoginConnectionBase::ApplyProfileLanguage(Quendra::PlayerData& session) {
    if (session.UserData) Quendra::SettingsManager::InitLanguage(session.UserData->Locale);
}

void LoginConnectionBase::GameDataResponse(const ResponseResult& result) {
    const Handling handling = GetHandling();
    if (result.Status != ResponseCode::Success) {
        Logger::Log(std::string(handling.Name) + ".GameDataResponse: Get GameData succeeded but response fail");
        return;
    }
    try {
        auto read = Json::Read<QuendraService::GameData>(result.Data);
        if (!read.Ok()) throw std::runtime_error(read.Error());
        Quendra::PlayerData* session = WebConnection->PlayerData.get();
        if (!session) throw std::runtime_error("no session for the game data");
        // Comes first because it derives the clock difference from the present time; work done
        // before it would be counted as part of that difference.
        session->SetGameData(std::move(read.Value()), DateTime::UtcNow());
        WebConnection->InitSignalR(session->LoginData->Token);
        WebConnection->SetAlive();
        ApplyProfileLanguage(*session);
        WebConnection->SendMobilePushData(session->LoginData->PushNotifId);
        AfterGameData();
        // Reached only when the steps above ran without an exception; one thrown earlier skips the
        // remaining steps and is logged below.
        WebConnection->OnGameDataResponseReceived();
    } catch (const std::exception& e) {
        Logger::Log(
            std::string(handling.Name) +
            ".GameDataResponse Successed: Get GameData succeeded, but exception was thrown: e.InnerException = " +
            e.what() + ", e.StackTrace = " + Logger::CurrentStackTrace());
    }
}

} // namespace Quendra
