#pragma once
#include <string>
#include <vector>
#include "frame/panels/gui_panel.h"
#include "platform/core/event.h"
#include "platform/render/sprite.h"
#include "records/web/offer_data.h"
#include "records/web/payment_item_data.h"
#include "records/web/price_type.h"

namespace Quendra {

class GameObject;
class IngameButton;
class IngameUIManager;
struct ResponseResult;
namespace UI {
class Image;
class Text;
} // namespace UI

// The match's own chip shop and gold shop, one class: the chip shop lists the player's chip offers and
// buys them through the hub's offer purchase; the gold shop lists the gold packages, bought in the
// simulated store. Rows are filled once, when the hub initialises the panel. Main thread only.
class IngamePaymentPanel : public GuiPanel {
public:
    struct Row {
        Ref<GameObject> Root;
        Ref<UI::Image> ItemSprite;
        Ref<UI::Text> DescriptionText, AmountText, PriceText;
        Ref<IngameButton> BuyButton;
    };

    IngamePaymentPanel() = default;
    IngamePaymentPanel(const IngamePaymentPanel& other) : GuiPanel(other), PaymentItemType(other.PaymentItemType) {}

    // Chip: the chip shop; Gold: the gold shop (scene).
    QuendraService::PriceType PaymentItemType = QuendraService::PriceType::Chip;
    std::vector<Row> PaymentItems;
    Ref<IngameButton> CloseButton;
    // Says why a shop without a signed-in player lists nothing (scene; may be absent).
    Ref<UI::Text> NoShopText;
    std::vector<QuendraService::OfferData> OfferDataList;
    std::vector<QuendraService::PaymentItemData> PaymentDataList;
    Event<> PaymentSuccess, PaymentFailed;

    // Fills the rows and binds the close button; the gold shop's two results close both shops. The host
    // is the match's interface hub.
    void Initialize(IIngamePanelHost* host) override;
    void OnPaymentSuccess();
    void OnPaymentFailed();
    void SetIsVisible(bool visible) { IsVisible = visible; }
    void OnCloseButtonClicked();
    void OnOfferItemClicked(const std::string& offerId, SpritePtr sprite);
    void OnOfferCompleted(const ResponseResult& reply, const QuendraService::OfferData& offer);
    void OnPackageClicked(const std::string& packageId, SpritePtr sprite);

protected:
    void OnDestroy() override;

private:
    // A wallet reply: the wallet replaced and the success box, or the blocker released and the failure raised
    // (then false).
    bool Credited(const ResponseResult& reply);
    Ref<IngameUIManager> mHub;
    SpritePtr mCurrentPaymentItemSprite;
    EventToken mSuccessToken = 0, mFailedToken = 0;
};

} // namespace Quendra
