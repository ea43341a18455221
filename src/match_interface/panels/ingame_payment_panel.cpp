/*
 * Fills a shop's rows from the player's data and carries a purchase from a row's button to the
 * changed wallet. Initialize picks chip offers or gold packages by PaymentItemType and gives each
 * buy button a callback with the entry's id and picture. A click leads to OnOfferItemClicked or
 * OnPackageClicked, and the replies of both end in Credited, which settles the wallet, the blocker
 * and the events. The callbacks hold the panel by Ref and check it when they run, because a reply
 * can come long after the click.
 */
#include "match_interface/panels/ingame_payment_panel.h"

#include <algorithm>

#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "inventory/payment_panel.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/base_transaction_response.h"
#include "records/web/user_data.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
// A label the scene left unset is skipped, so the callers need no check of their own.
void Write(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
// Gives nullptr for a row without a picture; the click handlers pass that on unchanged.
SpritePtr SpriteOf(const IngamePaymentPanel::Row& row) {
    return row.ItemSprite.Get() ? row.ItemSprite.Get()->GetSprite() : nullptr;
}
} // namespace

// The host is cast to the match hub and may come out null. The rows are still filled then, but the
// purchase handlers return early and the gold shop registers no listeners.
void IngamePaymentPanel::Initialize(IIngamePanelHost* host) {
    GuiPanel::Initialize(host);
    auto* hub = dynamic_cast<IngameUIManager*>(host);
    mHub = Ref<IngameUIManager>(hub);
    const PlayerData* player = mWebConnection ? mWebConnection->PlayerData.get() : nullptr;
    Ref<IngamePaymentPanel> self(this);
    std::size_t filled = 0;
    if (PaymentItemType == QuendraService::PriceType::Chip) {
        OfferDataList = PaymentPanel::ChipOffers(player);
        // The smaller count keeps both indexes in range: 5 offers on 3 rows fill 3, and 2 offers
        // on 3 rows fill 2.
        filled = std::min(OfferDataList.size(), PaymentItems.size());
        for (std::size_t i = 0; i < filled; ++i) {
            const auto& offer = OfferDataList[i];
            Row& row = PaymentItems[i];
            Write(row.DescriptionText, Localization::Localize(offer.Description));
            // The first reward alone gives the amount, so each offer listed here must carry a
            // non-empty reward list.
            Write(row.AmountText, PaymentPanel::Grouped(offer.OfferRewards->front().ChipAmount));
            // An offer without a price gets an empty price text; with one, 40 reads as "40" and
            // the localized word for gold.
            Write(row.PriceText,
                  offer.Price ? std::to_string(*offer.Price) + " " + Localization::Localize("ID_Gold") : "");
            // The button keeps a copy of the offer's id, not a reference into OfferDataList, and
            // the offer is looked up again on the click. The picture is the one the row shows now.
            if (IngameButton* b = row.BuyButton.Get())
                b->Initialize(
                    hub,
                    [self, id = offer.OfferId, sprite = SpriteOf(row)] {
                        if (IngamePaymentPanel* p = self.Get()) p->OnOfferItemClicked(id, sprite);
                    },
                    true);
        }
    } else {
        // Any price type other than Chip lands in this branch.
        PaymentDataList = PaymentPanel::GoldPackages(player);
        filled = std::min(PaymentDataList.size(), PaymentItems.size());
        for (std::size_t i = 0; i < filled; ++i) {
            const auto& package = PaymentDataList[i];
            Row& row = PaymentItems[i];
            Write(row.DescriptionText, Localization::Localize(package.Description));
            Write(row.AmountText, PaymentPanel::Grouped(package.PriceAmount));
            Write(row.PriceText, package.Currency + " " + package.Price);
            if (IngameButton* b = row.BuyButton.Get())
                b->Initialize(
                    hub,
                    [self, id = package.Id.ToString(), sprite = SpriteOf(row)] {
                        if (IngamePaymentPanel* p = self.Get()) p->OnPackageClicked(id, sprite);
                    },
                    true);
        }
        // Either result of the gold shop closes both shops.
        if (hub) {
            // The listeners are registered with the hub as owner and reach it through a Ref. Their
            // tokens are kept because OnDestroy can remove the listeners by nothing else.
            Ref<IngameUIManager> owner(hub);
            mSuccessToken = PaymentSuccess.Add(hub, [owner] {
                if (IngameUIManager* h = owner.Get()) h->Shop.OnPaymentFinished();
            });
            mFailedToken = PaymentFailed.Add(hub, [owner] {
                if (IngameUIManager* h = owner.Get()) h->Shop.OnPaymentFinished();
            });
        }
    }
    // Rows beyond the entries keep what the scene gave them.
    for (std::size_t i = 0; i < filled; ++i)
        if (GameObject* root = PaymentItems[i].Root.Get()) root->SetActive(true);
    // Offline or signed out there is nothing to buy: the shop says so rather than stand empty.
    if (UI::Text* notice = NoShopText.Get()) {
        // A signed-in player who is online and merely has an empty list gets no notice. One filled
        // row is enough to suppress it too.
        const bool noShop = filled == 0 && (!player || WebApiConnection::IsOfflineModeEnabled);
        // Shown only then; bound, so it follows a language switch.
        GuiLocalize::Bind(notice, "ID_ActiveConnectionIsRequired");
        notice->GetGameObject()->SetActive(noShop);
    }
    if (IngameButton* close = CloseButton.Get())
        close->Initialize(
            hub,
            [self] {
                if (IngamePaymentPanel* p = self.Get()) p->OnCloseButtonClicked();
            },
            true);
}

// Takes off the listeners Initialize added before the base class is torn down. The chip shop added
// none, so its tokens are still 0 here.
void IngamePaymentPanel::OnDestroy() {
    PaymentSuccess.Remove(mSuccessToken);
    PaymentFailed.Remove(mFailedToken);
    GuiPanel::OnDestroy();
}

void IngamePaymentPanel::OnPaymentSuccess() { PaymentSuccess.Invoke(); }
void IngamePaymentPanel::OnPaymentFailed() { PaymentFailed.Invoke(); }

void IngamePaymentPanel::OnCloseButtonClicked() {
    if (IngameUIManager* hub = mHub.Get()) hub->PlaySound(SoundType::ButtonClick, true);
    HidePanel();
}

// Does nothing, not even a sound, when the hub is gone or the id is no longer in OfferDataList.
void IngamePaymentPanel::OnOfferItemClicked(const std::string& offerId, SpritePtr sprite) {
    IngameUIManager* hub = mHub.Get();
    const auto offer =
        std::find_if(OfferDataList.begin(), OfferDataList.end(), [&](const auto& o) { return o.OfferId == offerId; });
    if (!hub || offer == OfferDataList.end()) return;
    mCurrentPaymentItemSprite = std::move(sprite);
    Ref<IngamePaymentPanel> self(this);
    // The blocker is not raised here as it is in OnPackageClicked, yet Credited releases it for
    // both shops.
    hub->BuyOffer(*offer, QuendraService::TransactionOrigin::Shop,
                  [self](const ResponseResult& reply, const QuendraService::OfferData& bought) {
                      if (IngamePaymentPanel* p = self.Get()) p->OnOfferCompleted(reply, bought);
                  });
    // Sent without waiting for the reply, so it counts clicks and not completed purchases.
    hub->Shop.SendNamedEvent("CLICKED_CHIP_PACKAGE_PURCHASE");
}

void IngamePaymentPanel::OnPackageClicked(const std::string& packageId, SpritePtr sprite) {
    IngameUIManager* hub = mHub.Get();
    if (!hub) return;
    hub->PlaySound(SoundType::MenuClick, true);
    hub->Shop.SendNamedEvent("CLICKED_GOLD_PACKAGE_PURCHASE");
    mCurrentPaymentItemSprite = std::move(sprite);
    // Raised before the request goes out, so the interface is blocked while the purchase runs.
    // Credited releases it on success and on failure.
    hub->SetBlockerActive(true);
    Ref<IngamePaymentPanel> self(this);
    PaymentPanel::PurchasePackage(mWebConnection, packageId, [self](const ResponseResult& reply) {
        if (IngamePaymentPanel* p = self.Get()) p->Credited(reply);
    });
}

// Runs the shared wallet step first and reports the purchase only when that succeeded.
void IngamePaymentPanel::OnOfferCompleted(const ResponseResult& reply, const QuendraService::OfferData& offer) {
    if (!Credited(reply)) return;
    // A bought chip offer is reported by its price, as the lobby's chip shop reports it.
    IngameUIManager* hub = mHub.Get();
    // A missing price is looked up as 0, and no event is sent when the lookup yields no name.
    if (const auto name = PaymentPanel::PurchaseChipEventName(mWebConnection, offer.Price.value_or(0)); hub && name)
        hub->Shop.SendNamedEvent(*name);
}

// Both shops settle here. Three things count as failure: a status other than Success, data that
// does not read, and a negative balance.
bool IngamePaymentPanel::Credited(const ResponseResult& reply) {
    IngameUIManager* hub = mHub.Get();
    // Stays empty until a reply passes every check, so the single test below covers all failures.
    std::optional<QuendraService::BaseTransactionResponse> balances;
    if (reply.Status == QuendraService::ResponseCode::Success) {
        const auto read = Json::Read<QuendraService::BaseTransactionResponse>(reply.Data);
        // Zero is a valid balance: 0 chips with 500 gold passes, while -1 chips is refused.
        if (read.Ok() && read.Value().FinalChips >= 0 && read.Value().FinalGolds >= 0) balances = read.Value();
        else Logger::LogError("IngamePaymentPanel.OnOfferCompleted - the wallet of the reply does not read");
    }
    if (!balances) {
        if (hub) hub->SetBlockerActive(false);
        Logger::Log("IngamePaymentPanel.OnOfferCompleted - Status: " + std::string(EnumName(reply.Status)),
                    Logger::LogLevel::Debug_1);
        // In the gold shop this also runs the hub listener added in Initialize, which closes both
        // shops.
        OnPaymentFailed();
        return false;
    }
    // The reply carries final balances, not differences: a wallet of 1000 chips and a reply of
    // 1500 ends at 1500, not 2500.
    if (mWebConnection) mWebConnection->UpdateUserCurrency(balances->FinalChips, balances->FinalGolds);
    if (hub) {
        hub->SetBlockerActive(false);
        hub->HidePaymentPanelChip();
        if (IngameMessageBox* box = hub->MessageBox.Get())
            box->SetupInfoMessageBox(Localization::Localize("ID_Success"), Localization::Localize("ID_PurchaseSuccess"),
                                     nullptr, ButtonType::Yellow, "", true, false, false);
    }
    // Raised last, so listeners find the new balances in place and the blocker already released.
    OnPaymentSuccess();
    return true;
}

} // namespace Quendra
