/*
 * Lists chip offers or gold packages in a given set of rows, runs the purchase of the clicked one
 * and shows the result. PaymentItemType picks the branch: ShowPanel rebuilds OfferDataList or
 * PaymentDataList and binds each shown row's button to an id, the click looks that id up again,
 * and both purchase routes end in Credited, which updates the wallet or reports a failure. For a
 * popup, the lobby callback set in Initialize calls SetShowOption first and then navigates. The
 * chip variant also drives the top bar's video button, with mVideoAdType as the placement.
 */
#include "inventory/payment_panel.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/tools/helper_manager.h"
#include "frame/log/logger.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/services/simulated_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/video_ad_manager.h"
#include "web/player_data.h"
#include "records/web/base_transaction_response.h"
#include "records/web/game_data.h"
#include "records/web/objective_type.h"
#include "records/web/user_data.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

using QuendraService::PriceType;

// The balances of a successful wallet reply; none for any other status, an unreadable reply or a
// negative balance.
std::optional<QuendraService::BaseTransactionResponse> Balances(const ResponseResult& reply) {
    if (reply.Status != QuendraService::ResponseCode::Success) return std::nullopt;
    const auto read = Json::Read<QuendraService::BaseTransactionResponse>(reply.Data);
    if (!read.Ok() || read.Value().FinalChips < 0 || read.Value().FinalGolds < 0) return std::nullopt;
    return read.Value();
}

} // namespace

std::string PaymentPanel::Grouped(std::int64_t value) { return Tools::HelperManager::GroupThousands(value); }

// Null at any level of the player data gives an empty list, and so no rows. The reward check is a
// guarantee for later code: ShowPanel and OnOfferCompleted take OfferRewards->front() without
// testing it.
std::vector<QuendraService::OfferData> PaymentPanel::ChipOffers(const PlayerData* player) {
    std::vector<QuendraService::OfferData> offers;
    if (player && player->UserData && player->UserData->LobbyOffers)
        for (const auto& offer : *player->UserData->LobbyOffers)
            if (offer.OfferType == QuendraService::ItemOfferType::ChipOffer && offer.OfferRewards &&
                !offer.OfferRewards->empty())
                offers.push_back(offer);
    // An offer without a price sorts as -1, ahead even of a price of 0: prices 300, none, 100 come
    // out as none, 100, 300.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const auto& a, const auto& b) { return a.Price.value_or(-1) < b.Price.value_or(-1); });
    return offers;
}

// A package of amount 0 or less is dropped, because the amount is the sort key, the figure shown
// in the row and the gold announced after the purchase.
std::vector<QuendraService::PaymentItemData> PaymentPanel::GoldPackages(const PlayerData* player) {
    std::vector<QuendraService::PaymentItemData> packages;
    if (player && player->GameData && player->GameData->PaymentItems)
        for (const auto& item : *player->GameData->PaymentItems)
            if (item.PaymentItemType == QuendraService::PaymentItemType::Shop && item.PriceType == PriceType::Gold &&
                item.PriceAmount > 0)
                packages.push_back(item);
    std::stable_sort(packages.begin(), packages.end(),
                     [](const auto& a, const auto& b) { return a.PriceAmount < b.PriceAmount; });
    return packages;
}

// Works in two steps: the store yields a receipt, then its three fields are posted as JSON to
// StoreRoute with the handler for the reply. With a null connection at the start, or one that is
// gone when the store answers, the handler is not called at all, so a caller can't count on an
// answer.
void PaymentPanel::PurchasePackage(WebApiConnection* web, const std::string& packageId,
                                   std::function<void(const ResponseResult&)> handler) {
    if (!web) return;
    Ref<WebApiConnection> connection(web);
    SimulatedStore::Shared().Purchase(packageId, [connection, handler](std::optional<StoreReceipt> receipt) {
        WebApiConnection* w = connection.Get();
        if (!w) return;
        if (!receipt) {
            Logger::LogWarning("PaymentPanel: the store declined the purchase");
            ResponseResult declined;
            declined.Status = QuendraService::ResponseCode::Fail;
            if (handler) handler(declined);
            return;
        }
        const std::map<std::string, std::string> body = {{"ProductId", receipt->ProductId},
                                                         {"TransactionId", receipt->TransactionId},
                                                         {"Signature", receipt->Signature}};
        w->PostData(StoreRoute, Json::Write(body), handler);
    });
}

// Null when the host is not a LobbyManager or none is set, so each caller has to test the result.
LobbyManager* PaymentPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void PaymentPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    Ref<LobbyManager> lobbyRef(lobby);
    // Both the chip and the gold panel assign this callback, and the one initialized last wins.
    // That makes no difference, as it captures only the lobby and finds the target panel by type
    // when called.
    lobby->OpenPaymentPopup = [lobbyRef](PriceType type, const std::string& info,
                                         std::optional<Quendra::PanelType> caller) {
        LobbyManager* l = lobbyRef.Get();
        if (!l) return;
        const Quendra::PanelType target =
            type == PriceType::Gold ? Quendra::PanelType::BuyGoldPanel : Quendra::PanelType::BuyChipPanel;
        // The option is set before GoToPanel so that the text and the video placement are in place
        // when the panel shows.
        if (auto* panel = dynamic_cast<PaymentPanel*>(l->GetPanel(target)))
            panel->SetShowOption(ShowPanelOption::Popup, info, caller);
        l->GoToPanel(target);
    };
    if (PaymentItemType == PriceType::Chip) {
        Ref<PaymentPanel> self(this);
        lobby->ChipPanelVideoRewardClicked = [self] {
            if (PaymentPanel* p = self.Get()) p->OnVideoRewardButtonClicked();
        };
    }
}

void PaymentPanel::SetShowOption(ShowPanelOption option, const std::string& info,
                                 std::optional<Quendra::PanelType> caller) {
    ShowOption = option;
    const bool popup = option == ShowPanelOption::Popup || option == ShowPanelOption::PopupHidePrevious;
    if (UI::Text* text = InformationText.Get()) text->SetText(popup ? info : std::string());
    // A popup keeps the placement of the last page opening.
    if (!popup) mVideoAdType = QuendraService::VideoAdType::ChipPaymentPanel;
    // The tournament caller overrides either case, and its placement then survives later popups
    // until a page opening without that caller puts the chip placement back. If the first opening
    // is a popup from elsewhere, the placement stays unset and ReadyForVideoReward returns early.
    if (caller == Quendra::PanelType::TournamentEntry) mVideoAdType = QuendraService::VideoAdType::EnterTournament;
}

// Passes the base class the visit objective of this page's currency, then settles the video
// button: the chip page asks ReadyForVideoReward, the gold page hides it.
void PaymentPanel::OnShown(bool visibleAtBackground) {
    const bool chips = PaymentItemType == PriceType::Chip;
    const auto visit = chips ? QuendraService::ObjectiveType::VisitChipsPurchasePage
                             : QuendraService::ObjectiveType::VisitGoldPurchasePage;
    KorvelPanel::OnShown(static_cast<ObjectiveType>(visit), visibleAtBackground);
    if (chips) ReadyForVideoReward();
    else if (LobbyManager* lobby = Lobby(); lobby && lobby->TopBar.Get()) lobby->TopBar.Get()->HideVideoRewardButton();
}

void PaymentPanel::OnHide() {
    KorvelPanel::OnHide();
    if (LobbyManager* lobby = Lobby(); lobby && lobby->TopBar.Get())
        lobby->TopBar.Get()->ShowHideVideoRewardButton(false);
}

// The early return leaves the button as it stands instead of hiding it. Past that point, a missing
// video manager counts as no video ready.
void PaymentPanel::ReadyForVideoReward() {
    LobbyManager* lobby = Lobby();
    TopBar* bar = lobby ? lobby->TopBar.Get() : nullptr;
    // A confirmation arriving after the player left the page offers nothing on the page now shown.
    if (!mVideoAdType || !bar || !GetGameObject()->ActiveInHierarchy()) return;
    VideoAdManager* videos = VideoAdManager::Of(mWebConnection);
    bar->ShowHideVideoRewardButton(videos && videos->IsVideoAdReady(*mVideoAdType));
}

void PaymentPanel::OnVideoRewardButtonClicked() {
    VideoAdManager* videos = VideoAdManager::Of(mWebConnection);
    if (!mVideoAdType || !videos) return;
    Ref<PaymentPanel> self(this);
    // The first callback checks again whether the button may show, the second opens the reward
    // popup. Both resolve the panel when they are called, so one that arrives after the panel is
    // gone does nothing.
    videos->ShowVideoAd(
        *mVideoAdType,
        [self](QuendraService::VideoAdType type) {
            if (PaymentPanel* p = self.Get()) p->VideoAdManager_VideoAdWatched(type);
        },
        [self](QuendraService::VideoAdType type) {
            if (PaymentPanel* p = self.Get()) p->VideoAdManager_GetVideoAdRewardResponseArrived(type);
        });
}

void PaymentPanel::VideoAdManager_VideoAdWatched(QuendraService::VideoAdType) {
    Logger::Log("PaymentPanel - VideoAdManager_VideoAdWatched", Logger::LogLevel::Debug_1);
    ReadyForVideoReward();
}

void PaymentPanel::VideoAdManager_GetVideoAdRewardResponseArrived(QuendraService::VideoAdType type) {
    Logger::Log("PaymentPanel - VideoAdManager_GetVideoAdRewardResponseArrived", Logger::LogLevel::Debug_1);
    LobbyManager* lobby = Lobby();
    VideoAdManager* videos = VideoAdManager::Of(mWebConnection);
    if (!lobby || !videos) return;
    QuendraService::ItemDetailData line;
    // The amount is asked for the type that was reported, not for mVideoAdType, which another
    // opening may have changed since the video started.
    line.ChipAmount = videos->GetVideoAdRewardAmount(type);
    // The further video's popup shows once it is watched; the server's confirmation refreshes the bar.
    Ref<PaymentPanel> self(this);
    // The popup gets this same method as its first callback, so a further video watched from it
    // opens the next reward popup in turn.
    lobby->ShowVideoRewards(
        {line}, type,
        [self](QuendraService::VideoAdType watched) {
            if (PaymentPanel* p = self.Get()) p->VideoAdManager_GetVideoAdRewardResponseArrived(watched);
        },
        [self](QuendraService::VideoAdType confirmed) {
            if (PaymentPanel* p = self.Get()) p->VideoAdManager_VideoAdWatched(confirmed);
        },
        std::nullopt, nullptr);
}

void PaymentPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    if (LobbyManager* lobby = Lobby())
        lobby->SendNamedEvent(PaymentItemType == PriceType::Gold ? "OPEN_GOLD_PACKAGES_SCREEN"
                                                                 : "OPEN_CHIP_PACKAGES_SCREEN");
    const auto player = mWebConnection ? mWebConnection->PlayerData : nullptr;
    std::size_t shown = 0;
    if (PaymentItemType == PriceType::Chip) {
        OfferDataList = ChipOffers(player.get());
        // With 8 offers and 6 rows, the first 6 in sort order are shown; with 4 offers, rows 4 and
        // 5 are switched off by the loop at the end.
        shown = std::min(OfferDataList.size(), PaymentItems.size());
        for (std::size_t i = 0; i < shown; ++i) {
            const auto& offer = OfferDataList[i];
            Row& row = PaymentItems[i];
            if (UI::Text* t = row.DescriptionText.Get()) t->SetText(Localization::Localize(offer.Description));
            if (UI::Text* t = row.AmountText.Get()) t->SetText(Grouped(offer.OfferRewards->front().ChipAmount));
            if (UI::Text* t = row.PriceText.Get())
                t->SetText(offer.Price ? std::to_string(*offer.Price) + " " + Localization::Localize("ID_Gold") : "");
            Ref<PaymentPanel> self(this);
            // The handler gets copies of the id and the sprite, not a reference to the offer,
            // because OfferDataList is reassigned each time the chip panel is shown.
            const std::string id = offer.OfferId;
            const SpritePtr sprite = row.ItemSprite.Get() ? row.ItemSprite.Get()->GetSprite() : nullptr;
            if (KorvelButton* b = row.BuyButton.Get())
                b->SetButtonProperties([self, id, sprite] {
                    if (PaymentPanel* p = self.Get()) p->OnOfferItemClicked(id, sprite);
                });
        }
    } else {
        PaymentDataList = GoldPackages(player.get());
        shown = std::min(PaymentDataList.size(), PaymentItems.size());
        for (std::size_t i = 0; i < shown; ++i) {
            const auto& package = PaymentDataList[i];
            Row& row = PaymentItems[i];
            if (UI::Text* t = row.DescriptionText.Get()) t->SetText(Localization::Localize(package.Description));
            if (UI::Text* t = row.AmountText.Get()) t->SetText(Grouped(package.PriceAmount));
            if (UI::Text* t = row.PriceText.Get()) t->SetText(package.Currency + " " + package.Price);
            Ref<PaymentPanel> self(this);
            // The id travels as text: OnPackageClicked converts each package's Id the same way to
            // find the match, and PurchasePackage hands this string to the store.
            const std::string id = package.Id.ToString();
            const SpritePtr sprite = row.ItemSprite.Get() ? row.ItemSprite.Get()->GetSprite() : nullptr;
            if (KorvelButton* b = row.BuyButton.Get())
                b->SetButtonProperties([self, id, sprite] {
                    if (PaymentPanel* p = self.Get()) p->OnPackageClicked(id, sprite);
                });
        }
    }
    // Rows without an offer are not offered.
    for (std::size_t i = 0; i < PaymentItems.size(); ++i)
        if (GameObject* root = PaymentItems[i].Root.Get()) root->SetActive(i < shown);
}

void PaymentPanel::HidePanel() {
    KorvelPanel::HidePanel();
    PaymentClosed.Invoke();
}

// Looks the offer up by id at the time of the click; an id no longer in the list ends the click
// before any sound or purchase.
void PaymentPanel::OnOfferItemClicked(const std::string& offerId, SpritePtr sprite) {
    LobbyManager* lobby = Lobby();
    const auto offer =
        std::find_if(OfferDataList.begin(), OfferDataList.end(), [&](const auto& o) { return o.OfferId == offerId; });
    if (!lobby || offer == OfferDataList.end()) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    mCurrentPaymentItemSprite = std::move(sprite);
    Ref<PaymentPanel> self(this);
    lobby->BuyOffer(*offer, QuendraService::TransactionOrigin::Shop,
                    [self](const ResponseResult& reply, const QuendraService::OfferData& bought) {
                        if (PaymentPanel* p = self.Get()) p->OnOfferCompleted(reply, bought);
                    });
}

// The message box needs a lobby, but PaymentFailed is raised either way, so listeners hear of the
// failure even when no box can be shown.
void PaymentPanel::ShowFailed() {
    if (LobbyManager* lobby = Lobby())
        if (Quendra::MessageBoxPanel* box = lobby->MessageBoxPanel.Get())
            box->ShowMessageBox(Localization::Localize("ID_PaymentFailed"),
                                Localization::Localize("ID_PaymentFailedInfo"), MessageBoxPanel::ButtonList{});
    PaymentFailed.Invoke();
}

// Only the first reward goes into the popup line. Taking front() relies on the offer having come
// from ChipOffers, which keeps no offer without rewards.
void PaymentPanel::OnOfferCompleted(const ResponseResult& reply, const QuendraService::OfferData& offer) {
    QuendraService::ItemDetailData line;
    const auto& first = offer.OfferRewards->front();
    line.ItemData = first.ItemData;
    line.ChipAmount = first.ChipAmount;
    line.GoldAmount = first.GoldAmount;
    Credited(reply, line);
    // A bought chip offer is reported by its price.
    LobbyManager* lobby = Lobby();
    if (!lobby || reply.Status != QuendraService::ResponseCode::Success) return;
    if (const auto name = PurchaseChipEventName(mWebConnection, offer.Price.value_or(0))) lobby->SendNamedEvent(*name);
}

// The test account check comes first, so such an account gets neither an event nor the log line.
// The price must match a listed one exactly: 20000 gives PURCHASE_CHIP_20000, while 20001 is
// logged and gives none.
std::optional<std::string> PaymentPanel::PurchaseChipEventName(const WebApiConnection* web, std::int32_t price) {
    if (web && web->PlayerData && web->PlayerData->UserData && web->PlayerData->UserData->PaymentTestUser)
        return std::nullopt;
    for (const std::int32_t listed : {4000, 20000, 40000, 110000, 225000, 500000})
        if (price == listed) return "PURCHASE_CHIP_" + std::to_string(price);
    Logger::Log("PaymentHelper.SendPurchaseChipEvents: the price amount " + std::to_string(price) + " is invalid",
                Logger::LogLevel::Debug_1);
    return std::nullopt;
}

void PaymentPanel::Credited(const ResponseResult& reply, const QuendraService::ItemDetailData& line) {
    const auto balances = Balances(reply);
    if (!balances) {
        Logger::Log("PaymentPanel.OnOfferCompleted - Status: " + std::string(EnumName(reply.Status)),
                    Logger::LogLevel::Debug_1);
        ShowFailed();
        return;
    }
    // The final balances from the reply are passed on as they came; the amounts in line serve the
    // popup and are not added to the wallet here.
    mWebConnection->UpdateUserCurrency(balances->FinalChips, balances->FinalGolds);
    // The shortfall the page opened with was counted on the wallet before this purchase.
    if (UI::Text* text = InformationText.Get()) text->SetText("");
    if (LobbyManager* lobby = Lobby())
        lobby->ShowRewards({line}, true, "ID_PurchaseSuccess", mCurrentPaymentItemSprite);
    PaymentSuccess.Invoke();
}

void PaymentPanel::OnPackageClicked(const std::string& packageId, SpritePtr sprite) {
    LobbyManager* lobby = Lobby();
    const auto package = std::find_if(PaymentDataList.begin(), PaymentDataList.end(),
                                      [&](const auto& p) { return p.Id.ToString() == packageId; });
    if (!lobby || !mWebConnection || package == PaymentDataList.end()) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    mCurrentPaymentItemSprite = std::move(sprite);
    // The amount is copied before the store is asked, since the iterator into PaymentDataList
    // becomes invalid if the panel is shown again before the reply.
    const std::int32_t amount = package->PriceAmount;
    Ref<PaymentPanel> self(this);
    PurchasePackage(mWebConnection, packageId, [self, amount](const ResponseResult& reply) {
        if (PaymentPanel* panel = self.Get()) panel->OnPackageCompleted(reply, amount);
    });
}

// The popup line uses the amount captured at the click; the reply is read only for its status and
// balances.
void PaymentPanel::OnPackageCompleted(const ResponseResult& reply, std::int32_t amount) {
    QuendraService::ItemDetailData line;
    line.GoldAmount = amount;
    Credited(reply, line);
}

} // namespace Quendra
