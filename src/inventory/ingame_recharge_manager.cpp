#include "inventory/ingame_recharge_manager.h"

#include "frame/log/logger.h"
#include "lobby/lobby_recharge_popup_manager.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/json/json.h"
#include "realtime/records/item_id_data.h"
#include "realtime/v2_multi_session_client.h"
#include "web/records/charge_amount_request.h"
#include "web/records/charge_amount_response.h"
#include "web/records/user_data.h"
#include "web/records/user_item_data.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

#include <optional>
#include <vector>

namespace Quendra {

using QuendraService::ResponseCode;

namespace {
std::string StatusName(ResponseCode status) {
    const std::string_view name = EnumName(status);
    return name.empty() ? std::to_string(static_cast<int>(status)) : std::string(name);
}
bool IsCharged(const QuendraService::UserItemData& item) {
    return item.ItemData && item.ItemData->ItemType &&
           item.ItemData->ItemType->ShopItemType == QuendraService::ShopItemType::Charged;
}
} // namespace

IngameRechargeManager::IngameRechargeManager(V2KorvelGameManager* gameManager,
                                             V2MultiSessionClient* clientConnection)
    : mGameManager(gameManager), mClientConnection(clientConnection) {}

WebApiConnection* IngameRechargeManager::WebConnection() const {
    const V2MultiSessionClient* session = mClientConnection.Get();
    return session ? session->WebConnection.Get() : nullptr;
}

bool IngameRechargeManager::CountsCharges() const {
    const WebApiConnection* web = WebConnection();
    return web && web->IsAIOpponentFromDatabase;
}

V2KorvelPlayer* IngameRechargeManager::ThisPlayer() const {
    const V2KorvelGameManager* gm = mGameManager.Get();
    return gm && gm->GamePlayerManager ? gm->GamePlayerManager->ThisPlayer().get() : nullptr;
}

QuendraService::ChargeAmountRequest IngameRechargeManager::GetChargeAmountRequest() const {
    const V2KorvelPlayer* player = ThisPlayer();
    return QuendraService::ChargeAmountRequest(mSpentItemCharges, std::map<Guid, std::int32_t>{},
                                               player ? player->PlayerId() : std::string(), "");
}

void IngameRechargeManager::SpendItemCharges() {
    const V2KorvelGameManager* gm = mGameManager.Get();
    if (!gm || gm->TheMatchType != QuendraService::MatchType::VersusAI || !CountsCharges()) return;
    V2KorvelPlayer* player = ThisPlayer();
    if (!player || !player->KorvelUserData || !player->KorvelUserData->UserItems) return;
    bool chargeSpent = false;
    bool itemEmptied = false;
    for (QuendraService::UserItemData& item : *player->KorvelUserData->UserItems) {
        if (!item.Equipped || !IsCharged(item)) continue;
        const Guid id = item.ItemData->ItemId;
        if (item.Amount >= 1) {
            --item.Amount;
            ++mSpentItemCharges[id];
            chargeSpent = true;
        }
        if (item.Amount <= 0) {
            // An item that was already empty is reported with one charge, so the server names it out of
            // charge.
            itemEmptied = true;
            mSpentItemCharges.try_emplace(id, 1);
        }
    }
    if (chargeSpent) WriteChargeAmountRequestToPrefs();
    if (itemEmptied) SendSetChargeAmountRequest(false);
}

void IngameRechargeManager::CheckSpentItemCharges() {
    WebApiConnection* web = WebConnection();
    if (!web) return;
    bool anySpent = false;
    for (const auto& [id, count] : mSpentItemCharges)
        anySpent = anySpent || count > 0;
    if (web->IsAIOpponentFromDatabase && anySpent) {
        // The stored report is exactly what is sent, so the reply can tell whether it is still this one.
        WriteChargeAmountRequestToPrefs();
        mMatchOverReportSent = true;
        SendSetChargeAmountRequest(true);
        return;
    }
    if (web->IsAIOpponentFromDatabase) web->HttpRequestManager.DeleteChargeAmountRequestFromPrefs();
}

void IngameRechargeManager::WriteChargeAmountRequestToPrefs() {
    WebApiConnection* web = WebConnection();
    if (web && web->IsAIOpponentFromDatabase)
        web->HttpRequestManager.WriteChargeAmountRequestToPrefs(GetChargeAmountRequest());
}

void IngameRechargeManager::SendSetChargeAmountRequest(bool isMatchOver) {
    WebApiConnection* web = WebConnection();
    // Offline the report stays stored and goes out after the next login.
    if (!web || WebApiConnection::IsOfflineModeEnabled) return;
    const std::string body = Json::Write(GetChargeAmountRequest());
    const Ref<WebApiConnection> webRef(web);
    const std::weak_ptr<IngameRechargeManager> weak = weak_from_this();
    const std::map<Guid, std::int32_t> reported = mSpentItemCharges;
    web->PostData(
        SetChargeAmountRoute, body, [webRef, weak, body, reported, isMatchOver](const ResponseResult& reply) {
            if (!isMatchOver) {
                if (const auto self = weak.lock()) {
                    self->GetChargeAmountResponse(reply, reported);
                    return;
                }
            }
            // The match has ended (or gone): only the stored report is looked after. It goes once the server
            // has it, unless a later report has replaced it since.
            if (reply.Status != ResponseCode::Success) {
                Logger::LogWarning("IngameRechargeManager: charge report not accepted (status " +
                                   StatusName(reply.Status) + "); it stays stored for the next login");
                return;
            }
            WebApiConnection* connection = webRef.Get();
            if (connection && connection->HttpRequestManager.ChargeAmountRequestText() == body)
                connection->HttpRequestManager.DeleteChargeAmountRequestFromPrefs();
        });
}

void IngameRechargeManager::GetChargeAmountResponse(const ResponseResult& reply) {
    // A copy: settling walks the reported counts while it takes them off the live ones.
    GetChargeAmountResponse(reply, std::map<Guid, std::int32_t>(mSpentItemCharges));
}

void IngameRechargeManager::GetChargeAmountResponse(const ResponseResult& reply,
                                                    const std::map<Guid, std::int32_t>& reported) {
    if (reply.Status != ResponseCode::Success) {
        // The counts stay, in memory and stored, and go with the next report.
        Logger::Log("IngameRechargeManager.GetChargeAmountResponse: status = " + StatusName(reply.Status));
        return;
    }
    // The server has what was reported; shots made since then are still owed.
    for (const auto& [id, count] : reported) {
        const auto it = mSpentItemCharges.find(id);
        if (it == mSpentItemCharges.end()) continue;
        it->second -= count;
        if (it->second <= 0) mSpentItemCharges.erase(it);
    }
    WebApiConnection* web = WebConnection();
    if (web && web->IsAIOpponentFromDatabase && !mMatchOverReportSent) {
        if (mSpentItemCharges.empty())
            web->HttpRequestManager.DeleteChargeAmountRequestFromPrefs();
        else
            web->HttpRequestManager.WriteChargeAmountRequestToPrefs(GetChargeAmountRequest());
    }
    std::optional<QuendraService::ChargeAmountResponse> response;
    if (reply.Data.empty() || reply.Data == "null") {
        Logger::LogError(
            "IngameRechargeManager.GetChargeAmountResponse response is succesful but data is null.");
    } else if (auto read = Json::Read<QuendraService::ChargeAmountResponse>(reply.Data); read.Ok()) {
        response = std::move(read.Value());
    } else {
        Logger::LogError("IngameRechargeManager.GetChargeAmountResponse: unreadable reply: " + read.Error());
    }
    if (!response) {
        UpdateUserItems(QuendraNetwork::ItemIdData{});
        return;
    }
    if (web) web->UpdateUserCurrency(response->FinalChips, response->FinalGolds);
    if (response->P1ChargeFailedItems && !response->P1ChargeFailedItems->empty())
        GetOutOfChargeItems(QuendraNetwork::ItemIdData(*response->P1ChargeFailedItems));
    UpdateUserItems(QuendraNetwork::ItemIdData{});
    V2KorvelPlayer* player = ThisPlayer();
    if (!response->P1AutoRechargedItems || !player || !player->KorvelUserData ||
        !player->KorvelUserData->UserItems)
        return;
    // The server recharged these from the wallet: each is full again.
    for (const auto& recharged : *response->P1AutoRechargedItems) {
        for (QuendraService::UserItemData& item : *player->KorvelUserData->UserItems) {
            if (!item.Equipped || !item.ItemData || item.ItemData->ItemId != recharged.Id()) continue;
            if (item.ItemData->ItemType) item.Amount = item.ItemData->ItemType->ItemValue;
            break;
        }
    }
}

void IngameRechargeManager::GetOutOfChargeItems(const QuendraNetwork::ItemIdData& outOfChargeItems) {
    // The next item refresh leaves the cue-stick models alone.
    if (V2KorvelGameManager* gm = mGameManager.Get()) gm->IgnoreItemTextureUpdate = true;
    // The lobby offers to recharge them after the match.
    if (WebApiConnection* web = WebConnection())
        LobbyRechargePopupManager::Of(*web).SaveOutOfChargeItems(outOfChargeItems);
}

void IngameRechargeManager::UpdateUserItems(const QuendraNetwork::ItemIdData& rechargedItems) {
    const V2KorvelGameManager* gm = mGameManager.Get();
    if (!gm) return;
    if (gm->TheMatchType != QuendraService::MatchType::VersusAI) {
        // The game server answers with the items; the game manager applies them.
        if (V2MultiSessionClient* session = mClientConnection.Get())
            session->SendUpdateUserItems(rechargedItems);
        return;
    }
    WebApiConnection* web = WebConnection();
    if (!web || WebApiConnection::IsOfflineModeEnabled) return;
    const std::weak_ptr<IngameRechargeManager> weak = weak_from_this();
    web->PostData(GetUserItemDataRoute, "\"getuserdata\"",
                  [weak, rechargedItems](const ResponseResult& reply) {
                      if (const auto self = weak.lock()) self->GetUserItemsResponse(reply, rechargedItems);
                  });
}

void IngameRechargeManager::GetUserItemsResponse(const ResponseResult& reply,
                                                 const QuendraNetwork::ItemIdData& rechargedItems) {
    if (reply.Status != ResponseCode::Success) {
        Logger::LogWarning("GetUserItemResponse failed.");
        return;
    }
    const auto items = Json::Read<std::vector<QuendraService::UserItemData>>(reply.Data);
    if (!items.Ok()) {
        Logger::LogError("GetUserItemResponse: unreadable item list: " + items.Error());
        return;
    }
    if (V2KorvelPlayer* player = ThisPlayer()) player->UpdateUserItem(items.Value(), rechargedItems);
    if (!rechargedItems.ItemIds.empty()) RemoveSpentItem(rechargedItems.ItemIds.front());
    if (V2KorvelGameManager* gm = mGameManager.Get()) gm->IgnoreItemTextureUpdate = false;
}

void IngameRechargeManager::RemoveSpentItem(const Guid& itemId) { mSpentItemCharges.erase(itemId); }

} // namespace Quendra
