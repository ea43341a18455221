#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "frame/panels/korvel_panel.h"
#include "frame/panels/show_panel_option.h"
#include "platform/core/event.h"
#include "platform/render/sprite.h"
#include "records/web/offer_data.h"
#include "records/web/payment_item_data.h"
#include "records/web/price_type.h"
#include "records/web/video_ad_type.h"

namespace Quendra {

class KorvelButton;
class PlayerData;
class WebApiConnection;
class LobbyManager;
struct ResponseResult;
namespace UI {
class Image;
class Text;
} // namespace UI

// The chip panel and the gold panel, one class: the chip panel lists the chip offers of the player's
// lobby offers, bought with gold through the lobby's offer purchase; the gold panel lists the gold
// packages of the game data, bought with real money in the simulated store, whose signed receipt the
// game server credits. Either opens as a page or as a popup with a text saying why (how much is
// missing). Main thread only.
class PaymentPanel : public KorvelPanel {
public:
    // Our simulated store's route on the game server.
    static constexpr const char* StoreRoute = "payment/simulatedstore";

    struct Row {
        Ref<GameObject> Root;
        Ref<UI::Image> ItemSprite;
        Ref<UI::Text> DescriptionText;
        Ref<UI::Text> AmountText;
        Ref<UI::Text> PriceText;
        Ref<KorvelButton> BuyButton;
    };

    PaymentPanel() = default;
    PaymentPanel(const PaymentPanel& other) : KorvelPanel(other) {}

    // Chip: the chip panel; Gold: the gold panel.
    QuendraService::PriceType PaymentItemType = QuendraService::PriceType::Chip;
    std::vector<Row> PaymentItems;
    Ref<UI::Text> TitleText;
    Ref<UI::Text> InformationText;
    std::vector<QuendraService::OfferData> OfferDataList;
    std::vector<QuendraService::PaymentItemData> PaymentDataList;
    Event<> PaymentSuccess;
    Event<> PaymentFailed;
    Event<> PaymentClosed;

    // What the chip panel lists: the chip offers with a reward, unpriced first, then by price (equal prices
    // in the server's order).
    static std::vector<QuendraService::OfferData> ChipOffers(const PlayerData* player);
    // What the gold panel lists: the shop's gold packages, by amount.
    static std::vector<QuendraService::PaymentItemData> GoldPackages(const PlayerData* player);
    // "{0:n0}": thousands separated.
    static std::string Grouped(std::int64_t value);
    // The named event of a chip offer bought at this price in gold by the logged-in player: none for a test
    // account (its purchases are not counted), none (logged) for a price with no event.
    static std::optional<std::string> PurchaseChipEventName(const WebApiConnection* web, std::int32_t price);
    // Buys a gold package in the simulated store and has the game server credit its signed receipt; a
    // declined purchase reaches the handler as a failure.
    static void PurchasePackage(WebApiConnection* web, const std::string& packageId,
                                std::function<void(const ResponseResult&)> handler);

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void HidePanel() override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;
    // Page or popup, with the text that explains the popup.
    void SetShowOption(ShowPanelOption option, const std::string& info,
                       std::optional<Quendra::PanelType> caller = std::nullopt);
    void OnOfferItemClicked(const std::string& offerId, SpritePtr sprite);
    void OnOfferCompleted(const ResponseResult& reply, const QuendraService::OfferData& offer);
    void OnPackageClicked(const std::string& packageId, SpritePtr sprite);
    void OnPackageCompleted(const ResponseResult& reply, std::int32_t amount);

    // The top bar's video offer while this page shows: the chip page's placement (a tournament entry's when
    // that panel sent the player here), none before the first layout.
    const std::optional<QuendraService::VideoAdType>& VideoAdType() const { return mVideoAdType; }
    // Shows the top bar's video button exactly when a video of the placement is ready.
    void ReadyForVideoReward();
    // The top bar's video button: shows the placement's video; the reward popup follows the server's word.
    void OnVideoRewardButtonClicked();

private:
    LobbyManager* Lobby() const;
    void ShowFailed();
    // The wallet from a purchase reply and the reward popup of `line`, or the failure box.
    void Credited(const ResponseResult& reply, const QuendraService::ItemDetailData& line);
    void VideoAdManager_VideoAdWatched(QuendraService::VideoAdType type);
    void VideoAdManager_GetVideoAdRewardResponseArrived(QuendraService::VideoAdType type);
    SpritePtr mCurrentPaymentItemSprite;
    std::optional<QuendraService::VideoAdType> mVideoAdType;
};

} // namespace Quendra
