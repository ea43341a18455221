#include "inventory/ingame_recharge_manager.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "inventory/detailed_item_info.h"
#include "inventory/ingame_recharge_view.h"
#include "inventory/out_of_charge_panel.h"
#include "progression/progression_popups.h"
#include "records/web/buy_item_request.h"
#include "records/web/buy_item_response.h"
#include "records/web/web_routes.h"
#include "web/player_data.h"
#include "lobby/lobby_recharge_popup_manager.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/json/json.h"
#include "records/realtime/item_id_data.h"
#include "records/realtime/recharged_item_information.h"
#include "realtime/v2_multi_session_client.h"
#include "records/web/charge_amount_request.h"
#include "records/web/charge_amount_response.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"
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

IngameRechargeManager* IngameRechargeManager::Of(const V2MatchView* gameManager) {
    return gameManager ? dynamic_cast<IngameRechargeManager*>(gameManager->ItemCharges()) : nullptr;
}

std::shared_ptr<IItemChargeCounter> IngameRechargeManager::Make(V2MatchView* gameManager,
                                                                V2MultiSessionClient* clientConnection) {
    return std::make_shared<IngameRechargeManager>(gameManager, clientConnection);
}

IngameRechargeManager::IngameRechargeManager(V2MatchView* gameManager, V2MultiSessionClient* clientConnection)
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
    const V2MatchView* gm = mGameManager.Get();
    return gm && gm->Players() ? gm->Players()->ThisPlayer().get() : nullptr;
}

QuendraService::ChargeAmountRequest IngameRechargeManager::GetChargeAmountRequest() const {
    const V2KorvelPlayer* player = ThisPlayer();
    return QuendraService::ChargeAmountRequest(mSpentItemCharges, std::map<Guid, std::int32_t>{},
                                               player ? player->PlayerId() : std::string(), "");
}

void IngameRechargeManager::SpendItemCharges() {
    const V2MatchView* gm = mGameManager.Get();
    if (!gm || gm->TypeOfMatch() != QuendraService::MatchType::VersusAI || !CountsCharges()) return;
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
    for (const auto& [id, count] : mSpentItemCharges) anySpent = anySpent || count > 0;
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
    // The stored report goes under its own id, the one a replay after a crash sends it with too.
    const std::string requestId = web->HttpRequestManager.ChargeAmountRequestText() == body
                                      ? web->HttpRequestManager.ChargeAmountRequestId()
                                      : std::string();
    web->PostData(
        SetChargeAmountRoute, body,
        [webRef, weak, body, reported, isMatchOver](const ResponseResult& reply) {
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
        },
        requestId);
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
        if (mSpentItemCharges.empty()) web->HttpRequestManager.DeleteChargeAmountRequestFromPrefs();
        else web->HttpRequestManager.WriteChargeAmountRequestToPrefs(GetChargeAmountRequest());
    }
    std::optional<QuendraService::ChargeAmountResponse> response;
    if (reply.Data.empty() || reply.Data == "null") {
        Logger::LogError("IngameRechargeManager.GetChargeAmountResponse response is succesful but data is null.");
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
    if (!response->P1AutoRechargedItems || !player || !player->KorvelUserData || !player->KorvelUserData->UserItems)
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
    if (IngameRechargeView* view = IngameRechargeView::Find()) view->ShowRechargePopupPanel(outOfChargeItems.ItemIds);
    // The next item refresh leaves the cue-stick models alone.
    if (V2MatchView* gm = mGameManager.Get()) gm->Commands().SetIgnoreItemTextureUpdate(true);
    // The lobby offers to recharge them after the match.
    if (WebApiConnection* web = WebConnection())
        LobbyRechargePopupManager::Of(*web).SaveOutOfChargeItems(outOfChargeItems);
}

void IngameRechargeManager::OutOfChargeItems(const QuendraNetwork::ItemIdData& items) {
    GetOutOfChargeItems(items);
    UpdateUserItems(QuendraNetwork::ItemIdData{});
}

void IngameRechargeManager::AutoRechargedItems(const std::vector<QuendraService::RechargedItemInformation>& items) {
    IngameRechargeView* view = IngameRechargeView::Find();
    if (!view || !view->Notify) return;
    for (const auto& item : items) {
        const std::string text =
            Localization::Format(Localization::Localize("ID_AutoRechargeNotification"),
                                 {Localization::Localize(item.Description()), std::to_string(item.RechargeAmount()),
                                  Localization::Localize("ID_" + std::string(EnumName(item.RechargeType())))});
        view->Notify(Localization::Localize("ID_ItemRecharged"), text, false);
    }
}

void IngameRechargeManager::UpdateUserItems(const QuendraNetwork::ItemIdData& rechargedItems) {
    const V2MatchView* gm = mGameManager.Get();
    if (!gm) return;
    if (gm->TypeOfMatch() != QuendraService::MatchType::VersusAI) {
        // The game server answers with the items; the game manager applies them.
        if (V2MultiSessionClient* session = mClientConnection.Get()) session->SendUpdateUserItems(rechargedItems);
        return;
    }
    WebApiConnection* web = WebConnection();
    if (!web || WebApiConnection::IsOfflineModeEnabled) return;
    const std::weak_ptr<IngameRechargeManager> weak = weak_from_this();
    web->PostData(GetUserItemDataRoute, "\"getuserdata\"", [weak, rechargedItems](const ResponseResult& reply) {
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
    if (V2MatchView* gm = mGameManager.Get()) gm->Commands().SetIgnoreItemTextureUpdate(false);
}

void IngameRechargeManager::RechargeItemPopup(const QuendraService::PurchasableItemData& purchasableItemData,
                                              bool quickCharge, QuendraService::PriceType itemPriceType) {
    using QuendraService::PriceType;
    WebApiConnection* web = WebConnection();
    const QuendraService::UserData* user = web && web->PlayerData ? web->PlayerData->UserData.get() : nullptr;
    if (!user || !purchasableItemData.ItemData) return;
    if (itemPriceType != PriceType::Chip && itemPriceType != PriceType::Gold) return;
    const bool chip = itemPriceType == PriceType::Chip;
    const std::string name = Localization::Localize(purchasableItemData.ItemData->Description);
    const std::string currency = Localization::Localize(chip ? "ID_Chips" : "ID_Gold");
    const std::int64_t wallet = chip ? user->Chips : user->Gold;
    const std::int32_t price = chip ? purchasableItemData.ChipPrice : purchasableItemData.GoldPrice;
    IngameRechargeView* view = IngameRechargeView::Find();
    if (!view) return;
    if (wallet < price) {
        if (view->NotEnoughCurrency)
            view->NotEnoughCurrency(itemPriceType, price, purchasableItemData.Owned, name, quickCharge);
        return;
    }
    const auto kind = purchasableItemData.ItemData->ItemType ? purchasableItemData.ItemData->ItemType->ShopItemType
                                                             : QuendraService::ShopItemType::Permanent;
    const char* title = "ID_BuyFor";
    const char* question = "ID_DoYouWantoBuy";
    const char* confirm = "ID_Buy";
    if (purchasableItemData.Owned && kind == QuendraService::ShopItemType::Charged) {
        title = "ID_RechargeFor";
        question = "ID_DoYouWantoRecharge";
        confirm = "ID_Recharge";
    } else if (purchasableItemData.Owned) {
        title = "ID_ExtendFor";
        question = "ID_DoYouWantoExtend";
        confirm = "ID_Extend";
    }
    std::string titleText = Localization::Format(Localization::Localize(title), {name, currency});
    if (purchasableItemData.Owned && kind == QuendraService::ShopItemType::Charged)
        titleText = ProgressionPopups::Upper(titleText);
    const std::string text =
        Localization::Format(Localization::Localize(question), {name, std::to_string(price), currency}) + "\n" +
        Localization::Format(Localization::Localize("ID_YouHaveCurrency"), {std::to_string(wallet), currency});
    const std::weak_ptr<IngameRechargeManager> weak = weak_from_this();
    if (view->ShowConfirm)
        view->ShowConfirm(titleText, text, Localization::Localize(confirm), [weak, purchasableItemData, itemPriceType] {
            if (const auto self = weak.lock()) self->ConfirmRecharge(purchasableItemData, itemPriceType);
        });
}

void IngameRechargeManager::ConfirmRecharge(const QuendraService::PurchasableItemData& item,
                                            QuendraService::PriceType itemPriceType) {
    WebApiConnection* web = WebConnection();
    if (!web || !item.ItemData || WebApiConnection::IsOfflineModeEnabled) return;
    QuendraService::BuyItemRequest request(item.ItemData->ItemId, item.ItemData->ItemType, itemPriceType,
                                           QuendraService::TransactionOrigin::Unknown);
    if (IngameRechargeView* view = IngameRechargeView::Find()) view->IsWaitingForResponse = true;
    const std::weak_ptr<IngameRechargeManager> weak = weak_from_this();
    web->PostData(std::string(QuendraService::WebRoutes::RechargeBuyItem), Json::Write(request),
                  [weak](const ResponseResult& reply) {
                      if (const auto self = weak.lock()) self->RechargeItemResponse(reply);
                      else if (IngameRechargeView* view = IngameRechargeView::Find())
                          view->IsWaitingForResponse = false;
                  });
}

void IngameRechargeManager::RechargeItemResponse(const ResponseResult& reply) {
    IngameRechargeView* view = IngameRechargeView::Find();
    const auto done = [view] {
        if (view) view->IsWaitingForResponse = false;
    };
    if (reply.Status != ResponseCode::Success) {
        Logger::Log("IngameRechargeManager.RechargeItemResponse: status = " + StatusName(reply.Status));
        done();
        return;
    }
    const auto read = Json::Read<QuendraService::BuyItemResponse>(reply.Data);
    if (!read.Ok() || read.Value().FinalChips < 0 || read.Value().FinalGolds < 0 || !read.Value().BuyData ||
        read.Value().BuyData->empty()) {
        Logger::LogError("IngameRechargeManager.RechargeItemResponse: unreadable purchase reply, the wallet is kept");
        done();
        return;
    }
    const QuendraService::BuyItemResponse& response = read.Value();
    const QuendraService::ItemBuyData& first = response.BuyData->front();
    if (OutOfChargePanel* panel = view ? view->OutOfCharge.Get() : nullptr; panel && panel->IsVisible)
        panel->HidePanel();
    if (WebApiConnection* web = WebConnection()) web->UpdateUserCurrency(response.FinalChips, response.FinalGolds);
    QuendraNetwork::ItemIdData recharged;
    for (const auto& bought : *response.BuyData)
        if (bought.MaxAmount) recharged.ItemIds.push_back(bought.ItemId);
    UpdateUserItems(recharged);
    const char* header = "ID_ItemBought";
    if (first.Extended) header = first.MaxAmount ? "ID_ItemRecharged" : "ID_ItemExtended";
    const std::string text =
        Localization::Format(Localization::Localize("ID_AutoRechargeNotification"),
                             {Localization::Localize(first.Description), std::to_string(response.Price),
                              Localization::Localize("ID_" + std::string(EnumName(response.PriceType)))});
    if (view && view->Notify) view->Notify(Localization::Localize(header), text, first.Extended && first.MaxAmount);
    if (DetailedItemInfo* info = view ? view->ItemInfo.Get() : nullptr; info && info->IsVisible) info->HidePanel();
    done();
}

void IngameRechargeManager::RemoveSpentItem(const Guid& itemId) { mSpentItemCharges.erase(itemId); }

} // namespace Quendra
