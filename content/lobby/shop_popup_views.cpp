/*
 * Builds the shop's popups in code. Build picks a private builder by panel type; the builder makes
 * the panel and its frame with PopupObject, places widgets by anchor and offset, and stores
 * pointers to them in the panel's fields where the panel has to reach them later. Pictures come
 * from ShopScreens::ItemPicture, some at once and some later through a function the panel is
 * given, and the ticket offer borrows its cards from SeasonPassViews.
 */
#include "content/lobby/shop_popup_views.h"

#include "content/lobby/lobby_widgets.h"
#include "content/lobby/season_pass_views.h"
#include "progression/korvel_pass_offer_item.h"
#include "content/lobby/shop_screens.h"
#include "content/visuals/palette.h"
#include "frame/localization/localization.h"
#include "inventory/currency_info_panel.h"
#include "inventory/expired_items_panel.h"
#include "inventory/item_detail_popup_panel.h"
#include "inventory/item_recharge_panel.h"
#include "inventory/rookie_pack_panel.h"
#include "inventory/ticket_offer_panel.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

// A button over the whole popup behind its frame, for popups that close on a tap outside.
KorvelButton* BackdropButton(KorvelPanel* panel) {
    auto* button = panel->GetGameObject()->AddComponent<KorvelButton>();
    button->SetTargetGraphic(panel->GetGameObject()->GetComponent<Image>());
    return button;
}

// TextInfo and ChargeContainer are placed at the same spot, 30 below the frame's centre, so they
// overlap if both have something to show. The container is kept as an object so that its label and
// number can be switched off together.
ItemDetailPopupPanel* BuildItemDetailPopup(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = PopupObject<ItemDetailPopupPanel>(parent, "ItemDetailPopupPanel", {760, 640}, f, title);
    panel->TextTitle = title;
    panel->ItemImage = BoxAt(f, "ItemImage", {0.5f, 0.5f}, {0, 100}, {420, 180}, Color::White());
    panel->ItemImage.Get()->SetPreserveAspect(true);
    panel->TextInfo = TextAt(f, "TextInfo", {0.5f, 0.5f}, {0, -30}, {600, 50}, 32, Palette::Gold);
    RectTransform* charge =
        Place(DefaultControls::CreateElement("ChargeContainer", f, {300, 50}), {0.5f, 0.5f}, {0, -30});
    TextAt(charge, "ChargeLabel", {0, 0.5f}, {0, 0}, {180, 50}, 26, Palette::Soft, "ID_Charged");
    panel->ChargeText = TextAt(charge, "ChargeText", {1, 0.5f}, {0, 0}, {110, 50}, 32, Color::White());
    panel->ChargeContainer = charge->GetGameObject();
    const auto bars = StatBars(f, {0.5f, 0}, {-20, 40});
    // The bars' holder is reached as the parent of the first bar. This counts on StatBars putting
    // the bars in an object of their own; if they stood straight in the frame, hiding the
    // container would hide the whole frame.
    panel->ItemStatsContainer = bars[0]->GetTransform()->Parent()->GetGameObject();
    // The index is the only link between a bar and its stat: 0 power, 1 spin, 2 helper, 3 time.
    // The other popups here read the result of StatBars in the same order.
    panel->PowerImage = bars[0];
    panel->SpinImage = bars[1];
    panel->HelperImage = bars[2];
    panel->TimeImage = bars[3];
    // The panel's interface allows a picture to arrive later, but this one calls `arrived` before
    // it returns. Whatever the callback reads must be ready before LoadPicture is called.
    panel->LoadPicture = [](const std::string& name, std::function<void(SpritePtr)> arrived) {
        arrived(ShopScreens::ItemPicture(name));
    };
    BackdropButton(panel)->OnClick.Add(panel, [panel] { panel->OnClickBackground(); });
    return panel;
}

// The content of this page is fixed, so no widget is stored in the panel's fields. A further
// currency needs a row in the table, a higher loop count and room in the frame.
CurrencyInfoPanel* BuildCurrencyInfo(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel =
        PopupObject<CurrencyInfoPanel>(parent, "CurrencyInfoPanel", {1100, 700}, f, title, "ID_CurrencyInformation");
    const struct {
        const char* picture;
        const char* name;
        const char* info;
    } rows[] = {{"Payment_Chip_Market_1", "ID_Chips", "ID_CurrencyInfoChips"},
                {"Payment_Gold_Market_1", "ID_Gold", "ID_CurrencyInfoGold"},
                {"Star", "ID_Stars", "ID_CurrencyInfoStars"}};
    for (int i = 0; i < 3; ++i) {
        // Rows are 160 apart: y is -150, -310 and -470. A picture takes 120 of that, and the
        // name's 44 with the info's 80 below it come to 124, so the next row stays clear.
        const float y = -150.0f - 160.0f * i;
        Image* picture = BoxAt(f, std::string("Picture") + rows[i].name, {0, 1}, {50, y}, {120, 120}, Color::White());
        picture->SetSprite(ShopScreens::ItemPicture(rows[i].picture));
        picture->SetPreserveAspect(true);
        TextAt(f, std::string("Name") + rows[i].name, {0, 1}, {200, y}, {300, 44}, 32, Palette::Gold, rows[i].name);
        Text* info = TextAt(f, std::string("Info") + rows[i].name, {0, 1}, {200, y - 44}, {840, 80}, 24, Color::White(),
                            rows[i].info);
        info->SetAlignment(TextAnchor::UpperLeft);
    }
    CloseButton(panel, {520, 320});
    return panel;
}

ExpiredItemsPanel* BuildExpiredItems(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = PopupObject<ExpiredItemsPanel>(parent, "ExpiredItemsPanel", {760, 640}, f, title);
    panel->TitleText = title;
    panel->ItemTitleText = TextAt(f, "ItemTitleText", {0.5f, 1}, {0, -110}, {680, 50}, 32, Color::White());
    panel->ItemRawImage = BoxAt(f, "ItemRawImage", {0.5f, 0.5f}, {0, 60}, {420, 160}, Color::White());
    panel->ItemRawImage.Get()->SetPreserveAspect(true);
    // The function itself is stored, not a picture, so the panel can ask for the sprite once it
    // knows the item.
    panel->ItemSprite = ShopScreens::ItemPicture;
    const auto bars = StatBars(f, {0.5f, 0}, {-20, 140});
    panel->PowerImage = bars[0];
    panel->SpinImage = bars[1];
    panel->HelperImage = bars[2];
    panel->TimeImage = bars[3];
    KorvelButton* ok = ButtonAt(f, "ExpiredContinueButton", "", {0.5f, 0}, {0, 40}, {300, 80}, true);
    panel->ContinueButton = ok;
    panel->ContinueButtonText = CaptionOf(ok);
    panel->CloseButton = ButtonAt(f, "ExpiredCloseButton", "X", {1, 1}, {-20, -20}, {60, 60}, true);
    return panel;
}

RookiePackPanel* BuildRookiePack(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = PopupObject<RookiePackPanel>(parent, "RookiePackPanel", {1000, 700}, f, title);
    panel->TitleText = title;
    Image* logo = BoxAt(f, "LogoObject", {0.5f, 1}, {0, -20}, {120, 40}, Palette::Gold);
    panel->LogoObject = logo->GetGameObject();
    RectTransform* pack = Place(DefaultControls::CreateElement("PackItems", f, {800, 200}), {0.5f, 0.5f}, {0, 80});
    const char* pictures[] = {"VoltCue", "BlueChalk"};
    for (int i = 0; i < 2; ++i) {
        // ItemPicture matches on parts of the name: BlueChalk contains Chalk and gives the cube,
        // VoltCue matches no part and is drawn as a cue. The offsets -200 and 200 leave 40 between
        // two 360 wide pictures.
        Image* item = BoxAt(pack, std::string("Pack") + pictures[i], {0.5f, 0.5f}, {-200.0f + 400.0f * i, 0},
                            {360, 180}, Color::White());
        item->SetSprite(ShopScreens::ItemPicture(pictures[i]));
        item->SetPreserveAspect(true);
    }
    panel->DesriptionText = TextAt(f, "DesriptionText", {0.5f, 0.5f}, {0, -70}, {900, 80}, 30, Color::White());
    panel->InformationText = TextAt(f, "InformationText", {0.5f, 0.5f}, {0, -150}, {900, 60}, 24, Palette::Soft);
    KorvelButton* claim = ButtonAt(f, "RookieClaimButton", "", {0.5f, 0}, {0, 40}, {340, 90}, true, 34);
    panel->ClaimButton = claim;
    panel->ClaimButtonText = CaptionOf(claim);
    // Claiming runs the panel's close handler; no separate close button is built here. The
    // IsActive check drops taps that come while the panel is not active.
    claim->OnClick.Add(panel, [panel] {
        if (panel->IsActive) panel->OnCloseButtonClicked();
    });
    return panel;
}

TicketOfferPanel* BuildTicketOffer(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = PopupObject<TicketOfferPanel>(parent, "TicketOfferPanel", {1160, 860}, f, title);
    panel->TitleText = title;
    panel->DescriptionText = TextAt(f, "DescriptionText", {0.5f, 1}, {0, -105}, {1080, 50}, 28, Color::White());
    panel->OfferItemLeft = SeasonPassViews::BuildOfferCard(f, "OfferItemLeft", {-260, -20}, {480, 480});
    panel->OfferItemRight = SeasonPassViews::BuildOfferCard(f, "OfferItemRight", {260, -20}, {480, 480});
    panel->Separator = BoxAt(f, "Separator", {0.5f, 0.5f}, {0, -20}, {4, 420}, Palette::Soft)->GetGameObject();
    panel->InfoText = TextAt(f, "InfoText", {0.5f, 0}, {0, 40}, {1080, 70}, 24, Palette::Soft);
    CloseButton(panel, {540, 390});
    return panel;
}

// Most parts are counted down from the frame's top, each beginning below the one before: the
// picture at 170 is 130 high and ends at 300, the charge row runs from 315 to 365 and the bars
// begin at 375. Making one taller means moving what follows it.
ItemRechargePanel* BuildItemRecharge(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = PopupObject<ItemRechargePanel>(parent, "ItemRechargePanel", {900, 720}, f, title, "ID_Recharge");
    panel->ItemNameText = TextAt(f, "ItemNameText", {0.5f, 1}, {0, -110}, {820, 50}, 34, Color::White());
    panel->ItemImage = BoxAt(f, "ItemImage", {0.5f, 1}, {0, -170}, {420, 130}, Color::White());
    panel->ItemImage.Get()->SetPreserveAspect(true);
    panel->ItemSprite = ShopScreens::ItemPicture;
    RectTransform* charge = Place(DefaultControls::CreateElement("Charge", f, {300, 50}), {0.5f, 1}, {0, -315});
    panel->CurrentChargeImage = BoxAt(charge, "CurrentChargeImage", {0, 0.5f}, {60, 0}, {48, 26}, Color::White());
    panel->CurrentChargeText = TextAt(charge, "CurrentChargeText", {0, 0.5f}, {130, 0}, {120, 50}, 32, Color::White());
    const auto bars = StatBars(f, {0.5f, 1}, {-20, -375});
    panel->PowerImage = bars[0];
    panel->SpinImage = bars[1];
    panel->HelperImage = bars[2];
    panel->TimeImage = bars[3];
    panel->DescriptionText = TextAt(f, "DescriptionText", {0.5f, 0}, {0, 140}, {820, 90}, 26, Palette::Soft);
    KorvelButton* recharge = ButtonAt(f, "RechargeButton", "", {0.5f, 0}, {0, 40}, {360, 90}, true, 32);
    panel->RechargeButtonContainer = recharge->GetGameObject();
    panel->RechargeButtonText = CaptionOf(recharge);
    recharge->OnClick.Add(panel, [panel] { panel->OnRechargeButtonClicked(); });
    // Continue takes exactly the place and size of the recharge button, so the two are
    // alternatives. Neither is hidden here; the two containers let the panel switch between them.
    KorvelButton* next = ButtonAt(f, "ContinueButton", "ID_Continue", {0.5f, 0}, {0, 40}, {360, 90}, false, 32);
    panel->ContinueButtonContainer = next->GetGameObject();
    next->OnClick.Add(panel, [panel] { panel->OnContinueButtonClicked(); });
    FrameCloseButton(panel, f, [panel] { panel->OnCloseButtonClicked(); });
    return panel;
}

} // namespace

// Each call builds a fresh panel and keeps no reference to it. The recharge popup's enumerator is
// ItemRecharge, without the Panel ending of the others. A new popup needs both a builder and a
// case here.
KorvelPanel* ShopPopupViews::Build(RectTransform* parent, PanelType type) {
    switch (type) {
    case PanelType::ItemDetailPopupPanel: return BuildItemDetailPopup(parent);
    case PanelType::CurrencyInfoPanel: return BuildCurrencyInfo(parent);
    case PanelType::ExpiredItemsPanel: return BuildExpiredItems(parent);
    case PanelType::RookiePackPanel: return BuildRookiePack(parent);
    case PanelType::TicketOfferPanel: return BuildTicketOffer(parent);
    case PanelType::ItemRecharge: return BuildItemRecharge(parent);
    default: return nullptr;
    }
}

} // namespace Quendra
