/*
 * Counts the charges spent by this player's equipped items in a match against the AI, reports them
 * to the web server and handles recharges. Spent counts gather in mSpentItemCharges; sending moves
 * them to mSentReports under a request id, where they stay until the server accepts them. Both are
 * mirrored to prefs, so unsettled reports survive the match. Accepted replies update the wallet,
 * announce empty items and refresh the item list. Purchases run from RechargeItemPopup through
 * ConfirmRecharge to RechargeItemResponse. Replies hold weak pointers, because the match may be
 * gone when they arrive.
 */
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

#include <algorithm>
#include <optional>
#include <vector>

namespace Quendra {

using QuendraService::ResponseCode;

namespace {
std::string StatusName(ResponseCode status) {
    const std::string_view name = EnumName(status);
    // A status without an enum name is logged as its number.
    return name.empty() ? std::to_string(static_cast<int>(status)) : std::string(name);
}
bool IsCharged(const QuendraService::UserItemData& item) {
    return item.ItemData && item.ItemData->ItemType &&
           item.ItemData->ItemType->ShopItemType == QuendraService::ShopItemType::Charged;
}
} // namespace

// Null when there is no match view or when its charge counter is of another kind, so callers have
// to check.
IngameRechargeManager* IngameRechargeManager::Of(const V2MatchView* gameManager) {
    return gameManager ? dynamic_cast<IngameRechargeManager*>(gameManager->ItemCharges()) : nullptr;
}

std::shared_ptr<IItemChargeCounter> IngameRechargeManager::Make(V2MatchView* gameManager,
                                                                V2MultiSessionClient* clientConnection) {
    // The object has to be owned by a shared_ptr: the web callbacks use weak_from_this, which is
    // empty for an object held any other way, and replies would then be treated as if the manager
    // were gone.
    return std::make_shared<IngameRechargeManager>(gameManager, clientConnection);
}

IngameRechargeManager::IngameRechargeManager(V2MatchView* gameManager, V2MultiSessionClient* clientConnection)
    : mGameManager(gameManager), mClientConnection(clientConnection) {}

// Looked up on each use because the session and its connection are held by reference and can go
// away during the match.
WebApiConnection* IngameRechargeManager::WebConnection() const {
    const V2MultiSessionClient* session = mClientConnection.Get();
    return session ? session->WebConnection.Get() : nullptr;
}

// Gates the local counting and the stored reports. Without this flag on the connection,
// SpendItemCharges and WriteChargeAmountRequestToPrefs do nothing.
bool IngameRechargeManager::CountsCharges() const {
    const WebApiConnection* web = WebConnection();
    return web && web->IsAIOpponentFromDatabase;
}

// The pointer is borrowed from the match's player manager. It is null while the match or its
// players are absent and should not be kept across callbacks.
V2KorvelPlayer* IngameRechargeManager::ThisPlayer() const {
    const V2MatchView* gm = mGameManager.Get();
    return gm && gm->Players() ? gm->Players()->ThisPlayer().get() : nullptr;
}

QuendraService::ChargeAmountRequest IngameRechargeManager::GetChargeAmountRequest() const {
    return GetChargeAmountRequest(mSpentItemCharges);
}

QuendraService::ChargeAmountRequest IngameRechargeManager::GetChargeAmountRequest(
    const std::map<Guid, std::int32_t>& counts) const {
    // The counts go in the first map and the second stays empty; without a player the id is an
    // empty string.
    const V2KorvelPlayer* player = ThisPlayer();
    return QuendraService::ChargeAmountRequest(counts, std::map<Guid, std::int32_t>{},
                                               player ? player->PlayerId() : std::string(), "");
}

// Takes one charge from each equipped charged item, adds it to the open counts and reports as soon
// as an item is empty. An amount of 3 becomes 2 and is just stored, while an amount of 1 becomes 0
// and also triggers a send.
void IngameRechargeManager::SpendItemCharges() {
    const V2MatchView* gm = mGameManager.Get();
    if (!gm || gm->TypeOfMatch() != QuendraService::MatchType::VersusAI || !CountsCharges()) return;
    V2KorvelPlayer* player = ThisPlayer();
    if (!player || !player->KorvelUserData || !player->KorvelUserData->UserItems) return;
    // True when the item is in the open counts or in a report not yet settled.
    const auto reported = [this](const Guid& id) {
        return mSpentItemCharges.contains(id) ||
               std::any_of(mSentReports.begin(), mSentReports.end(),
                           [&id](const SentReport& report) { return report.Counts.contains(id); });
    };
    bool chargeSpent = false;
    bool itemEmptied = false;
    for (QuendraService::UserItemData& item : *player->KorvelUserData->UserItems) {
        if (!item.Equipped || !IsCharged(item)) continue;
        const Guid id = item.ItemData->ItemId;
        // The amount is lowered only from 1 upwards, so it does not go below zero here.
        if (item.Amount >= 1) {
            --item.Amount;
            ++mSpentItemCharges[id];
            chargeSpent = true;
        }
        if (item.Amount <= 0) {
            // An item that was already empty is reported with one charge, so the server names it out of
            // charge; once is enough while a report naming it is unsettled.
            itemEmptied = true;
            if (!reported(id)) mSpentItemCharges.emplace(id, 1);
        }
    }
    // Stored before any sending, so the spent charge is kept even if the report cannot go out now.
    if (chargeSpent) WriteChargeAmountRequestToPrefs();
    if (itemEmptied) SendSetChargeAmountRequest(false);
}

// Sends what is still owed with the match-over flag. Reports already sent but not settled count as
// owed too, even when no new charge was spent since.
void IngameRechargeManager::CheckSpentItemCharges() {
    WebApiConnection* web = WebConnection();
    if (!web) return;
    bool anySpent = !mSentReports.empty();
    for (const auto& [id, count] : mSpentItemCharges) anySpent = anySpent || count > 0;
    if (web->IsAIOpponentFromDatabase && anySpent) {
        WriteChargeAmountRequestToPrefs();
        SendSetChargeAmountRequest(true);
        return;
    }
    // Nothing is owed, so the stored copy goes; otherwise it could be reported again later.
    if (web->IsAIOpponentFromDatabase) web->HttpRequestManager.DeleteChargeAmountRequestFromPrefs();
}

// Rewrites the stored set as a whole from memory: first the unsettled reports under their own ids,
// then the open counts as one more. One sent report and some newly spent charges therefore make
// two entries.
void IngameRechargeManager::WriteChargeAmountRequestToPrefs() {
    WebApiConnection* web = WebConnection();
    if (!web || !web->IsAIOpponentFromDatabase) return;
    std::vector<UnresolvedHttpRequestManager::StoredChargeReport> reports;
    for (const SentReport& report : mSentReports)
        reports.push_back({report.RequestId, GetChargeAmountRequest(report.Counts)});
    if (!mSpentItemCharges.empty()) {
        // The open counts get their id on the first write and keep it while they grow.
        // SendSetChargeAmountRequest sends them under that same id, so the stored and the sent
        // copy are known as one report.
        if (mOpenRequestId.empty()) mOpenRequestId = Guid::NewGuid().ToString();
        reports.push_back({mOpenRequestId, GetChargeAmountRequest()});
    }
    if (reports.empty()) web->HttpRequestManager.DeleteChargeAmountRequestFromPrefs();
    else web->HttpRequestManager.WriteChargeAmountRequestsToPrefs(reports);
}

// Sends unsettled reports again and, when allowed, turns the open counts into a new report. During
// a match the open counts wait until the earlier reports are settled; at the match end everything
// goes out.
void IngameRechargeManager::SendSetChargeAmountRequest(bool isMatchOver) {
    WebApiConnection* web = WebConnection();
    // Offline the report stays stored and goes out after the next login.
    if (!web || WebApiConnection::IsOfflineModeEnabled) return;
    if (!mSentReports.empty()) {
        // A report whose reply was lost goes again under its own id: the server takes each report once.
        for (const SentReport& report : std::vector<SentReport>(mSentReports))
            if (!report.Waiting) PostReport(report, isMatchOver);
        // In a match one report is out at a time; the match end sends what is left too.
        if (!isMatchOver) {
            // Remembers that open counts are held back; GetChargeAmountResponse sends them once
            // the last unsettled report is accepted. An earlier request to do so is kept.
            mSendWhenSettled = mSendWhenSettled || !mSpentItemCharges.empty();
            return;
        }
    }
    if (mSpentItemCharges.empty()) return;
    // Takes over the id under which the counts were stored, or makes one if they never were.
    SentReport report{mOpenRequestId.empty() ? Guid::NewGuid().ToString() : mOpenRequestId, mSpentItemCharges};
    mOpenRequestId.clear();
    // Cleared so that charges spent from now on start a new report and are not counted twice.
    mSpentItemCharges.clear();
    // The report has to be in the list before the two calls below: the write stores it from there,
    // and PostReport finds it there to mark it as waiting.
    mSentReports.push_back(report);
    WriteChargeAmountRequestToPrefs();
    PostReport(report, isMatchOver);
}

IngameRechargeManager::SentReport* IngameRechargeManager::FindSentReport(const std::string& requestId) {
    const auto it = std::find_if(mSentReports.begin(), mSentReports.end(),
                                 [&requestId](const SentReport& report) { return report.RequestId == requestId; });
    // The pointer goes into the vector, so it is valid only until a report is added or removed.
    return it == mSentReports.end() ? nullptr : &*it;
}

// Posts one report and routes its reply. With the manager alive and the match running, the reply
// goes to GetChargeAmountResponse for full handling; otherwise just the stored copy is settled on
// success.
void IngameRechargeManager::PostReport(const SentReport& report, bool isMatchOver) {
    WebApiConnection* web = WebConnection();
    if (!web) return;
    const Ref<WebApiConnection> webRef(web);
    // The callback does not keep the manager alive. It holds the connection's reference as well,
    // so a report can still be settled in prefs when the manager is gone.
    const std::weak_ptr<IngameRechargeManager> weak = weak_from_this();
    const std::string requestId = report.RequestId;
    if (SentReport* sent = FindSentReport(requestId)) sent->Waiting = true;
    web->PostData(
        SetChargeAmountRoute, Json::Write(GetChargeAmountRequest(report.Counts)),
        [webRef, weak, requestId, isMatchOver](const ResponseResult& reply) {
            const auto self = weak.lock();
            // Cleared whatever the status, since a failed report must be free to go out again.
            if (self)
                if (SentReport* sent = self->FindSentReport(requestId)) sent->Waiting = false;
            if (self && !isMatchOver) return self->GetChargeAmountResponse(reply, requestId);
            // The match has ended (or gone): only the stored report is looked after. It goes once the server
            // has it.
            if (reply.Status != ResponseCode::Success) {
                Logger::LogWarning("IngameRechargeManager: charge report not accepted (status " +
                                   StatusName(reply.Status) + "); it stays stored for the next login");
                return;
            }
            // A living manager settles through its own list, which also rewrites the prefs.
            // Without one, the stored entry is removed directly by its id.
            if (self) self->Settle(requestId);
            else if (WebApiConnection* connection = webRef.Get())
                connection->HttpRequestManager.SettleChargeAmountRequest(requestId);
        },
        requestId);
}

// Removes an accepted report from memory and from prefs. It returns false when the id is no longer
// listed, which tells the caller that the reply has been handled before.
bool IngameRechargeManager::Settle(const std::string& requestId) {
    const SentReport* sent = FindSentReport(requestId);
    if (!sent) return false;
    // The pointer's distance from the start of the array gives the index to erase: the second
    // report is at offset 1.
    mSentReports.erase(mSentReports.begin() + (sent - mSentReports.data()));
    WriteChargeAmountRequestToPrefs();
    return true;
}

// Handles a reply that arrives during the match. The report is settled first, then held-back
// counts are sent, and after that the body is applied: wallet, empty items, item refresh and
// automatic recharges.
void IngameRechargeManager::GetChargeAmountResponse(const ResponseResult& reply, const std::string& requestId) {
    if (reply.Status != ResponseCode::Success) {
        // The report stays, in memory and stored, and goes again under its id with the next one.
        Logger::Log("IngameRechargeManager.GetChargeAmountResponse: status = " + StatusName(reply.Status));
        return;
    }
    // A report sent again is answered twice: the first answer did all.
    if (!Settle(requestId)) return;
    // Done before the body is read, so an unreadable reply does not hold back the next report.
    // While other reports remain unsettled the flag stays set for their replies.
    if (mSendWhenSettled && mSentReports.empty()) {
        mSendWhenSettled = false;
        if (!mSpentItemCharges.empty()) SendSetChargeAmountRequest(false);
    }
    WebApiConnection* web = WebConnection();
    std::optional<QuendraService::ChargeAmountResponse> response;
    if (reply.Data.empty() || reply.Data == "null") {
        Logger::LogError("IngameRechargeManager.GetChargeAmountResponse response is succesful but data is null.");
    } else if (auto read = Json::Read<QuendraService::ChargeAmountResponse>(reply.Data); read.Ok()) {
        response = std::move(read.Value());
    } else {
        Logger::LogError("IngameRechargeManager.GetChargeAmountResponse: unreadable reply: " + read.Error());
    }
    // The server accepted the report even though its body is of no use, so the items are still
    // refreshed from the server.
    if (!response) {
        UpdateUserItems(QuendraNetwork::ItemIdData{});
        return;
    }
    if (web) web->UpdateUserCurrency(response->FinalChips, response->FinalGolds);
    // Comes before the refresh below because it sets the flag that makes the refresh skip the
    // cue-stick models; GetUserItemsResponse clears the flag again.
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
            // The item type's ItemValue serves as the full charge, so with an ItemValue of 50 an
            // item at 0 goes to 50. An item without a type keeps its amount.
            if (item.ItemData->ItemType) item.Amount = item.ItemData->ItemType->ItemValue;
            break;
        }
    }
}

// Tells the recharge view, the match and the lobby's recharge popup about empty items. Each is
// skipped when it is not there, so the lobby is still told when no view is open.
void IngameRechargeManager::GetOutOfChargeItems(const QuendraNetwork::ItemIdData& outOfChargeItems) {
    if (IngameRechargeView* view = IngameRechargeView::Find()) view->ShowRechargePopupPanel(outOfChargeItems.ItemIds);
    // The next item refresh leaves the cue-stick models alone.
    if (V2MatchView* gm = mGameManager.Get()) gm->Commands().SetIgnoreItemTextureUpdate(true);
    // The lobby offers to recharge them after the match.
    if (WebApiConnection* web = WebConnection())
        LobbyRechargePopupManager::Of(*web).SaveOutOfChargeItems(outOfChargeItems);
}

// Keeps the same order as the web reply: the texture flag is set first, then the refresh is
// requested.
void IngameRechargeManager::OutOfChargeItems(const QuendraNetwork::ItemIdData& items) {
    GetOutOfChargeItems(items);
    UpdateUserItems(QuendraNetwork::ItemIdData{});
}

void IngameRechargeManager::AutoRechargedItems(const std::vector<QuendraService::RechargedItemInformation>& items) {
    IngameRechargeView* view = IngameRechargeView::Find();
    // Without a view or a notifier the messages are dropped; no amounts are changed here.
    if (!view || !view->Notify) return;
    for (const auto& item : items) {
        // The placeholders take the item name, the recharge amount and the type, in that order,
        // and the type's text key is its enum name after ID_.
        const std::string text =
            Localization::Format(Localization::Localize("ID_AutoRechargeNotification"),
                                 {Localization::Localize(item.Description()), std::to_string(item.RechargeAmount()),
                                  Localization::Localize("ID_" + std::string(EnumName(item.RechargeType())))});
        view->Notify(Localization::Localize("ID_ItemRecharged"), text, false);
    }
}

// Asks for fresh items on the way that suits the match: through the game session for other match
// types, through the web server against the AI. An empty id list means a plain refresh, and a
// filled one names the items just recharged.
void IngameRechargeManager::UpdateUserItems(const QuendraNetwork::ItemIdData& rechargedItems) {
    const V2MatchView* gm = mGameManager.Get();
    if (!gm) return;
    if (gm->TypeOfMatch() != QuendraService::MatchType::VersusAI) {
        // The game server answers with the items; the game manager applies them.
        if (V2MultiSessionClient* session = mClientConnection.Get()) session->SendUpdateUserItems(rechargedItems);
        return;
    }
    WebApiConnection* web = WebConnection();
    // Offline no request goes out against the AI, and the items stay as counted locally.
    if (!web || WebApiConnection::IsOfflineModeEnabled) return;
    const std::weak_ptr<IngameRechargeManager> weak = weak_from_this();
    web->PostData(GetUserItemDataRoute, "\"getuserdata\"", [weak, rechargedItems](const ResponseResult& reply) {
        if (const auto self = weak.lock()) self->GetUserItemsResponse(reply, rechargedItems);
    });
}

// Applies the item list to this player. A failed or unreadable reply changes nothing, and the flag
// that skips cue-stick models then also stays as it was.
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
    // Drops the open count of the first recharged item, so charges spent before the recharge are
    // not reported after it. The empty list of a plain refresh drops none.
    if (!rechargedItems.ItemIds.empty()) RemoveSpentItem(rechargedItems.ItemIds.front());
    if (V2MatchView* gm = mGameManager.Get()) gm->Commands().SetIgnoreItemTextureUpdate(false);
}

// Checks the wallet and then asks the player to confirm; no request is sent from here. An amount
// equal to the price is enough: at a price of 100, a wallet of 100 gets the question and 99 gets
// the notice about missing currency.
void IngameRechargeManager::RechargeItemPopup(const QuendraService::PurchasableItemData& purchasableItemData,
                                              bool quickCharge, QuendraService::PriceType itemPriceType) {
    using QuendraService::PriceType;
    WebApiConnection* web = WebConnection();
    const QuendraService::UserData* user = web && web->PlayerData ? web->PlayerData->UserData.get() : nullptr;
    if (!user || !purchasableItemData.ItemData) return;
    // Price types other than chips and gold are ignored, so the two-way choices below hold.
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
    // An item without a type is treated as permanent, which gives it the buy wording, or the
    // extend wording when owned.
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
    // The item is copied into the callback, so the answer may come after the caller's data has
    // changed or gone.
    if (view->ShowConfirm)
        view->ShowConfirm(titleText, text, Localization::Localize(confirm), [weak, purchasableItemData, itemPriceType] {
            if (const auto self = weak.lock()) self->ConfirmRecharge(purchasableItemData, itemPriceType);
        });
}

// Sends the purchase the player agreed to. The checks come before the waiting flag is set, since
// an early return after it would leave the buttons blocked with no reply to free them.
void IngameRechargeManager::ConfirmRecharge(const QuendraService::PurchasableItemData& item,
                                            QuendraService::PriceType itemPriceType) {
    WebApiConnection* web = WebConnection();
    if (!web || !item.ItemData || WebApiConnection::IsOfflineModeEnabled) return;
    QuendraService::BuyItemRequest request(item.ItemData->ItemId, item.ItemData->ItemType, itemPriceType,
                                           QuendraService::TransactionOrigin::Unknown);
    // Set before the request goes out, so a further click on the price buttons is refused by
    // DetailedItemInfo::Buy until the reply is in.
    if (IngameRechargeView* view = IngameRechargeView::Find()) view->IsWaitingForResponse = true;
    const std::weak_ptr<IngameRechargeManager> weak = weak_from_this();
    web->PostData(std::string(QuendraService::WebRoutes::RechargeBuyItem), Json::Write(request),
                  [weak](const ResponseResult& reply) {
                      if (const auto self = weak.lock()) self->RechargeItemResponse(reply);
                      else if (IngameRechargeView* view = IngameRechargeView::Find())
                          view->IsWaitingForResponse = false;
                  });
}

// Applies a finished purchase: wallet, item refresh, notification and closing of the panels. Each
// way out calls done, because the price buttons stay blocked until the flag is cleared.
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
    // Negative totals or an empty purchase list make the whole reply count as unreadable. This
    // also guarantees that front() below has an element.
    if (!read.Ok() || read.Value().FinalChips < 0 || read.Value().FinalGolds < 0 || !read.Value().BuyData ||
        read.Value().BuyData->empty()) {
        Logger::LogError("IngameRechargeManager.RechargeItemResponse: unreadable purchase reply, the wallet is kept");
        done();
        return;
    }
    const QuendraService::BuyItemResponse& response = read.Value();
    const QuendraService::ItemBuyData& first = response.BuyData->front();
    // A visible out-of-charge panel closes here, before the new wallet and items are applied.
    if (OutOfChargePanel* panel = view ? view->OutOfCharge.Get() : nullptr; panel && panel->IsVisible)
        panel->HidePanel();
    if (WebApiConnection* web = WebConnection()) web->UpdateUserCurrency(response.FinalChips, response.FinalGolds);
    QuendraNetwork::ItemIdData recharged;
    // Entries with MaxAmount count as recharged. Others, such as a plain extension, are left out
    // of the list, but the refresh still runs for them.
    for (const auto& bought : *response.BuyData)
        if (bought.MaxAmount) recharged.ItemIds.push_back(bought.ItemId);
    UpdateUserItems(recharged);
    const char* header = "ID_ItemBought";
    // The first entry decides the header: extended with MaxAmount is a recharge, extended without
    // it an extension, and anything else a purchase.
    if (first.Extended) header = first.MaxAmount ? "ID_ItemRecharged" : "ID_ItemExtended";
    const std::string text =
        Localization::Format(Localization::Localize("ID_AutoRechargeNotification"),
                             {Localization::Localize(first.Description), std::to_string(response.Price),
                              Localization::Localize("ID_" + std::string(EnumName(response.PriceType)))});
    if (view && view->Notify) view->Notify(Localization::Localize(header), text, first.Extended && first.MaxAmount);
    if (DetailedItemInfo* info = view ? view->ItemInfo.Get() : nullptr; info && info->IsVisible) info->HidePanel();
    // Comes last, so the buttons stay blocked until the purchase has been applied and the panel is
    // closed.
    done();
}

// Affects the open counts alone: reports already sent keep theirs until the server settles them,
// and an unknown id does nothing.
void IngameRechargeManager::RemoveSpentItem(const Guid& itemId) { mSpentItemCharges.erase(itemId); }

} // namespace Quendra
