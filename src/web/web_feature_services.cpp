// The small services of the web client that several screens share: push registration and tags, practice
// missions, offer purchases and the lobby's sign-ins for linking an account.
#include <algorithm>
#include <cmath>
#include <exception>
#include "frame/log/logger.h"
#include "platform/json/json.h"
#include "platform/services/engine_analytics.h"
#include "platform/storage/settings_store.h"
#include "platform/services/games_service.h"
#include "platform/services/push_notification_service.h"
#include "web/facebook_connection.h"
#include "web/google_connection.h"
#include "web/player_data.h"
#include "records/web/buy_offer_request.h"
#include "records/web/division_data.h"
#include "records/web/login_data.h"
#include "records/web/offer_data.h"
#include "records/web/push_notif_request.h"
#include "records/web/transaction_origin.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "records/web/facebook_login_callback_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace Routes = QuendraService::WebRoutes;

// Builds the tag list from the session state alone and sends nothing; SendMobilePushData does the
// sending. Only the profile is required: the login data and the season progress may each be
// missing, so every read of them is guarded. Role, Country and Division are left out when there is
// nothing to report, while the other tags are present whenever there is a profile.
std::vector<std::pair<std::string, std::string>> WebApiConnection::PushTags() const {
    std::vector<std::pair<std::string, std::string>> tags;
    // Without a profile the list stays empty, which SendMobilePushData takes as the sign to send
    // no tags.
    if (!PlayerData || !PlayerData->UserData) return tags;
    const QuendraService::UserData& user = *PlayerData->UserData;
    const QuendraService::LoginData* login = PlayerData->LoginData.get();
    const auto yesNo = [](bool yes) { return std::string(yes ? "Yes" : "No"); };
    if (login && login->IsAdmin) tags.emplace_back("Role", "Admin");
    tags.emplace_back("Level", std::to_string(QuendraService::UserData::GetLevel(user.XP)));
    // Truncation drops the fraction toward zero instead of rounding, so an Elo of 1499.9 is tagged
    // "1499".
    tags.emplace_back("Elo", std::to_string(static_cast<std::int64_t>(std::trunc(user.Elo))));
    if (!user.Location.empty()) tags.emplace_back("Country", user.Location);
    tags.emplace_back("PayingUser", yesNo(login && login->PayingUser));
    // The service's tags are 32-bit: the low half of each count.
    tags.emplace_back("Chips", std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(user.Chips))));
    // Going through the unsigned type keeps the value modulo 2^32: 5,000,000,000 becomes
    // 705032704, and a low half of 2^31 or more comes out negative.
    tags.emplace_back("Gold", std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(user.Gold))));
    // A player without season progress still gets both season tags, as "No" and "0".
    const auto& season = user.UserSeasonProgressData;
    tags.emplace_back("KorvelPassPlayer", yesNo(season && season->IsKorvelPassPlayer));
    tags.emplace_back("TotalStarsGained", std::to_string(season ? season->TotalStarsGained : 0));
    if (user.DivisionData) tags.emplace_back("Division", user.DivisionData->DivisionName);
    tags.emplace_back("Login provider", std::string(EnumName(CurrentLoginProvider)));
    return tags;
}

// Works in two independent steps: the device registration, then the tags. `pushId` is the id the
// login already knows; the registration is posted without a handler, and the tags follow at once
// without waiting for its reply.
void WebApiConnection::SendMobilePushData(const std::string& pushId) {
    if (IsOfflineModeEnabled) return;
    PushNotificationService& push = PushNotificationService::Shared();
    // An empty `pushId` forces the registration even if the push service's own id is empty too, a
    // case the comparison alone would skip.
    if (pushId.empty() || pushId != push.PlayerId()) {
        QuendraService::PushNotifRequest request;
        request.PushNotifId = push.PlayerId();
        request.PushNotifToken = push.PushToken();
        PostData(std::string(Routes::UpdatePushNotifId), Json::Write(request));
    }
    try {
        const auto tags = PushTags();
        if (tags.empty()) return;
        Logger::Log("SendMobilePushData: " + std::to_string(tags.size()) + " tags", Logger::LogLevel::Always);
        // The map sorts the tags by key, so the order of PushTags does not survive here. Its keys
        // are all distinct, so no tag is lost; of two equal keys only one would be kept.
        push.SendTags(std::map<std::string, std::string>(tags.begin(), tags.end()));
    } catch (const std::exception& e) {
        Logger::Log(std::string("SendMobilePushData exception: ") + e.what(), Logger::LogLevel::Always);
    }
}

// The stored step works as a high-water mark. With 3 stored, steps 2 and 3 are dropped; step 5 is
// stored and sent, after which a late step 4 is dropped as well. The provider argument has no
// effect on the event.
void WebApiConnection::SendClientFunnel(QuendraService::ClientFunnel step,
                                        std::optional<QuendraService::LoginProvider>) {
    if (IsOffline) return;
    try {
        SettingsStore& store = SettingsStore::Shared();
        // The default of -1 marks a device that has stored no step yet; the choice between number
        // and name below depends on it.
        const int stored = store.GetInt(ClientFunnelStepKey, -1);
        const int incoming = static_cast<int>(step);
        Logger::Log("WebApiConnection.SendClientFunnel: stored step " + std::to_string(stored) + ", step " +
                        std::to_string(incoming),
                    Logger::LogLevel::Debug_4);
        if (stored >= 0 && stored >= incoming) return;
        // The step is stored and saved before the event goes out, so each step is tried at most
        // once: a failed send is logged and not repeated on the next call.
        store.SetInt(ClientFunnelStepKey, incoming);
        store.Save();
        // The first step goes by its number, every later one by its name.
        const std::string action = stored < 0 ? std::to_string(incoming) : std::string(EnumName(step));
        // A failed send comes back as a Result, not an exception, so it is checked in the log line
        // below and does not reach the catch.
        const Result<void> sent = EngineAnalytics::Shared().CustomEvent("ClientFunnel", {{"Action", action}});
        Logger::Log("WebApiConnection.SendClientFunnel: " + (sent ? std::string("sent ") + action : sent.Error()),
                    Logger::LogLevel::Debug_4);
    } catch (const std::exception& e) {
        Logger::Log(std::string("WebApiConnection.SendPlayerState.Exception: ") + e.what());
    }
}

// Maps the game type to its practice objective and leaves the checks for offline play and for a
// matching mission to HandleObjectiveProgress.
void WebApiConnection::HandlePracticeObjectiveProgress(QuendraService::GameType gameType) {
    using QuendraService::GameType;
    using QuendraService::ObjectiveType;
    switch (gameType) {
    case GameType::EightBall: HandleObjectiveProgress(gameType, ObjectiveType::PracticeEightBallGame); break;
    case GameType::NineBall: HandleObjectiveProgress(gameType, ObjectiveType::PracticeNineBallGame); break;
    case GameType::Snooker: HandleObjectiveProgress(gameType, ObjectiveType::PracticeSnookerGame); break;
    default: break;
    }
}

void WebApiConnection::BuyOffer(const QuendraService::OfferData* offer, QuendraService::TransactionOrigin origin,
                                std::function<void(const ResponseResult&, const QuendraService::OfferData&)> callback) {
    // The callback does not run on this path, so a caller must not wait for it after passing null.
    if (!offer) {
        Logger::Log("WebApiConnection.BuyOffer: offerData is null", Logger::LogLevel::Debug_4);
        return;
    }
    QuendraService::BuyOfferRequest request;
    request.OfferId = offer->OfferId;
    request.TransactionOrigin = origin;
    // The reply arrives after this method has returned, so the lambda keeps its own copy of the
    // offer; the caller may release or change the original meanwhile. The callback also runs for a
    // failed post and has to check the reply's status.
    PostData(std::string(Routes::BuyOffer), Json::Write(request),
             [callback = std::move(callback), kept = *offer](const ResponseResult& reply) {
                 if (callback) callback(reply, kept);
             });
}

void WebApiConnection::InitFacebookConnection(std::function<void(const std::string&)> callback) {
    if (!FacebookConnection) FacebookConnection = std::make_unique<Quendra::FacebookConnection>(*this);
    // The linking screen reads the dialog's record; an error or no result gives it the empty text.
    FacebookConnection->InitFacebookConnection(
        [callback = std::move(callback)](const Quendra::FacebookConnection::FbLoginResult* result) {
            // Calling an empty std::function throws, so a missing callback is dropped here.
            if (!callback) return;
            callback(result && result->Error.empty() ? result->RawResult : std::string());
        });
}

void WebApiConnection::InitGoogleConnection(std::function<void(const std::string&)> callback) {
    if (!GoogleConnection) GoogleConnection = std::make_unique<Quendra::GoogleConnection>(*this);
    // The callback is handed on unwrapped, so the connection object calls it directly with the
    // account id.
    GoogleConnection->InitGoogleConnection(true, std::move(callback));
}

void WebApiConnection::SetLogLevel(int level) {
    // Clamping keeps the cast within levels 0 to 5: a request for 9 sets 5, and -2 sets 0.
    Logger::MaxLogLevel = static_cast<Logger::LogLevel>(std::clamp(level, 0, 5));
    Logger::Log("MaxLogLevel set to " + std::to_string(level), Logger::LogLevel::Always);
}

// The callback is dropped without being called, so no screen may hold its flow open for an answer.
void WebApiConnection::InitAppleConnection(std::function<void(const std::string&)>) {
    Logger::Log("InitAppleConnection: no Apple sign-in on this platform", Logger::LogLevel::Debug_2);
}

} // namespace Quendra
