/*
 * Builds the widget trees for the season pass popups, the pass offer cards, the item detail box
 * and the league table, all in code. SeasonPassViews::Build picks a local builder by panel type;
 * that builder creates the panel object, lays widgets out with hard-coded positions and stores
 * pointers to them in the panel component's fields. Texts such as prices, ranks and reward counts
 * are created empty here, so filling them is left to the components. Clicks are forwarded to
 * methods of the panel or card, or the button itself is handed over in a field. The offer card and
 * item detail builders are reusable parts that the local panel builders call as well.
 */
#include "content/lobby/season_pass_views.h"

#include "content/lobby/cue_inspector_views.h"

#include "content/lobby/lobby_widgets.h"
#include "content/lobby/shop_screens.h"
#include "content/visuals/palette.h"
#include "frame/localization/localization.h"
#include "inventory/open_chest_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "progression/korvel_pass_about_panel.h"
#include "progression/korvel_pass_item_detail.h"
#include "progression/korvel_pass_offer_item.h"
#include "progression/korvel_pass_offer_panel.h"
#include "progression/korvel_pass_promise_panel.h"
#include "progression/korvel_pass_season_start_panel.h"
#include "progression/korvel_pass_upgraded_panel.h"
#include "progression/league_information_panel.h"
#include "progression/purchase_rank_and_reward_panel.h"
#include "records/web/purchasable_item_data.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

// Background shared by the offer cards, the item detail box and the reward cells, so a change here
// recolours all three.
constexpr Color kCell{0.14f, 0.18f, 0.25f, 1};

// Searches by object name on each call and keeps no pointer. Returns nullptr when there is no
// "LobbyCanvas" object or it carries no LobbyManager, so callers must check the result.
LobbyManager* LobbyOf() {
    GameObject* canvas = GameObject::Find("LobbyCanvas");
    return canvas ? canvas->GetComponent<LobbyManager>() : nullptr;
}

} // namespace

// Only the card, title and description follow `size`: a width of 520 gives a 480 wide title and a
// 500 wide description. The picture, price row, badge and buy button have fixed sizes, the button
// being 360 wide, so a much smaller card would not hold them.
KorvelPassOfferItem* SeasonPassViews::BuildOfferCard(RectTransform* parent, const std::string& name, Vector2 position,
                                                     Vector2 size) {
    Image* back = BoxAt(parent, name, {0.5f, 0.5f}, position, size, kCell);
    RectTransform* c = back->GetRectTransform();
    auto* card = back->GetGameObject()->AddComponent<KorvelPassOfferItem>();
    card->TitleText = TextAt(c, "TitleText", {0.5f, 1}, {0, -24}, {size.x - 40, 60}, 32, Palette::Gold);
    card->DescriptionText = TextAt(c, "DescriptionText", {0.5f, 1}, {0, -90}, {size.x - 20, 80}, 24, Color::White());
    card->ItemImage = BoxAt(c, "ItemImage", {0.5f, 0.5f}, {0, 20}, {300, 160}, Color::White());
    card->ItemImage.Get()->SetPreserveAspect(true);
    // The function itself is stored, not a picture, so the card can look up the sprite for
    // whichever offer it is given later.
    card->OfferSprite = ShopScreens::ItemPicture;
    // Groups the old price and its strike line under one object, so switching NormalPriceObject on
    // or off affects both together.
    RectTransform* normal =
        Place(DefaultControls::CreateElement("NormalPriceObject", c, {240, 40}), {0.5f, 0}, {-110, 140});
    card->NormalPriceText = TextAt(normal, "NormalPriceText", {0.5f, 0.5f}, {0, 0}, {240, 40}, 26, Palette::Soft);
    // The strike line is a thin box centred on the price label. Its width stays at 120 whatever
    // the length of the price text.
    BoxAt(normal, "Strike", {0.5f, 0.5f}, {0, 0}, {120, 3}, Palette::Soft);
    card->NormalPriceObject = normal->GetGameObject();
    Image* badge = BoxAt(c, "DiscountRateObject", {1, 0.5f}, {-16, 90}, {140, 50}, Color(0.85f, 0.2f, 0.2f, 1));
    card->DiscountRateText =
        TextAt(badge->GetRectTransform(), "DiscountRateText", {0.5f, 0.5f}, {0, 0}, {140, 50}, 24, Color::White());
    card->DiscountRateObject = badge->GetGameObject();
    // `name` prefixes the button's object name, so two cards under one popup get distinct buttons,
    // such as "KorvelPassItemBuyButton" and "KorvelBundleItemBuyButton". The caption starts empty
    // because it doubles as the card's PriceText.
    KorvelButton* buy = ButtonAt(c, name + "BuyButton", "", {0.5f, 0}, {0, 40}, {360, 90}, true, 34);
    card->PriceText = CaptionOf(buy);
    Image* coin = BoxAt(RectOf(buy), "Coin", {0, 0.5f}, {24, 0}, {52, 52}, Color::White());
    coin->SetSprite(ShopScreens::ItemPicture("Payment_Gold_Market_1"));
    // The coin lies on top of the button, so it is kept out of raycasts and the pointer hits the
    // button's own graphic.
    coin->SetRaycastTarget(false);
    buy->OnClick.Add(card, [card] { card->OnBuyButtonClicked(); });
    return card;
}

// Lays the box out at a fixed 460 by 560 and resizes it only through the transform's scale. The
// top rows are stacked by hand: the name starts 20 down and is 60 tall, so the rarity line starts
// at 80. Changing one height means moving the rows below it. The result is returned inactive and
// has to be activated before it can be seen.
KorvelPassItemDetail* SeasonPassViews::BuildItemDetail(RectTransform* parent, Vector2 position, float scale) {
    Image* back = BoxAt(parent, "ItemDetail", {0.5f, 0.5f}, position, {460, 560}, kCell);
    RectTransform* d = back->GetRectTransform();
    auto* detail = back->GetGameObject()->AddComponent<KorvelPassItemDetail>();
    detail->RarityImage = BoxAt(d, "RarityImage", {0.5f, 1}, {0, 0}, {460, 10}, Palette::Gold);
    detail->ItemName = TextAt(d, "ItemName", {0.5f, 1}, {0, -20}, {440, 60}, 32, Color::White());
    detail->RarityText = TextAt(d, "RarityText", {0.5f, 1}, {0, -80}, {440, 36}, 22, Palette::Soft);
    detail->ItemImage = BoxAt(d, "ItemImage", {0.5f, 1}, {0, -125}, {400, 120}, Color::White());
    detail->ItemImage.Get()->SetPreserveAspect(true);
    detail->DurationText = TextAt(d, "DurationText", {0.5f, 1}, {0, -255}, {440, 36}, 24, Palette::Gold);
    // Two lines between the picture (or the cue view) and the stat bars.
    detail->LockText = TextAt(d, "LockText", {0.5f, 1}, {0, -318}, {440, 72}, 22, Palette::Soft);
    // A translation that needs more than the 72 units of height is drawn past the box instead of
    // being cut off.
    detail->LockText.Get()->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    // The charge line uses the same row as DurationText, 255 down, so the two overlap if both show
    // text. The battery icon is 26 tall in a 36 tall row, hence its start at 261, which centres it
    // to within a unit.
    detail->ChargeText = TextAt(d, "ChargeText", {0.5f, 1}, {40, -255}, {200, 36}, 24, Color::White(), "ID_Charged");
    detail->BatteryImage = BoxAt(d, "BatteryImage", {0.5f, 1}, {-80, -261}, {48, 26}, Color::White());
    const auto bars = StatBars(d, {0.5f, 0}, {-20, 40});
    // The container is found through the first bar's parent, which relies on StatBars giving the
    // bars a parent of their own. Were they direct children of `d`, this field would refer to the
    // whole detail box.
    detail->ItemStatsContainer = bars[0]->GetTransform()->Parent()->GetGameObject();
    // The fields are matched to the bars by index, so this order must stay in step with the order
    // in which StatBars returns them.
    detail->PowerStat = bars[0];
    detail->SpinStat = bars[1];
    detail->HelperStat = bars[2];
    detail->TimeStat = bars[3];
    // No click listener is added here; the component receives the button and, below, the OpenChest
    // callback. The button sits in the same bottom area as the stat bars.
    detail->ButtonView = ButtonAt(d, "ButtonView", "ID_OpenChest", {0.5f, 0}, {0, 50}, {300, 70}, true);
    detail->ItemSprite = ShopScreens::ItemPicture;
    // Captures nothing and looks up the lobby and its chest page at each call, so the detail box
    // can be built before either exists. If the lobby is missing, or the panel is absent or of
    // another class, the call does nothing.
    detail->OpenChest = [](const QuendraService::ItemData& chest) {
        LobbyManager* lobby = LobbyOf();
        auto* page = lobby ? dynamic_cast<OpenChestPanel*>(lobby->GetPanel(PanelType::OpenChestPanel)) : nullptr;
        if (!page) return;
        // The chest page takes a purchasable item, so the bare chest is wrapped in one. The type
        // is copied to the outer record too, and the remaining fields keep their defaults.
        QuendraService::PurchasableItemData listed;
        listed.ItemData = chest;
        listed.ItemType = chest.ItemType;
        page->UpdateOpenChestPanel(listed);
    };
    // Runs once the fields above are filled, since it receives the finished component by
    // reference.
    CueInspectorViews::AttachToItemDetail(*detail);
    // Scaling the root shrinks or grows the children and their text with it: a scale of 0.5 makes
    // the box cover 230 by 280 without touching any offset above.
    back->GetTransform()->SetLocalScale({scale, scale, 1});
    back->GetGameObject()->SetActive(false);
    return detail;
}

namespace {

// The reward grid stands on the left and the item detail on the right. The list is 1160 wide
// around -300 and so ends at 280, while the detail is 460 wide around 580 and starts at 350. Two
// bottom bars share one place, one for buying ranks and one for stepping through rewards, and the
// panel holds both so that it can swap them.
PurchaseRankAndRewardPanel* BuildPurchaseRankAndReward(RectTransform* parent) {
    auto* panel =
        PanelObject<PurchaseRankAndRewardPanel>(parent, "KorvelPassPurchaseRankAndRewardPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    panel->TitleText = TextAt(rt, "TitleText", {0.5f, 1}, {0, -40}, {1400, 70}, 46, Color::White());
    panel->DescriptionText = TextAt(rt, "DescriptionText", {0.5f, 1}, {0, -110}, {1400, 50}, 28, Color::White());
    RectTransform* list = DefaultControls::CreateElement("RewardList", rt, {1160, 520});
    Place(list, {0.5f, 0.5f}, {-300, 10});
    auto* adapter = list->GetGameObject()->AddComponent<PurchaseRankAndRewardScrollItemAdapter>();
    adapter->ItemSprite = ShopScreens::ItemPicture;
    for (int i = 0; i < 8; ++i) {
        // Four columns and two rows with gaps of 20 between the 270 by 240 cells. Cell 5, for
        // example, is in column 1 of the lower row: x = -435 + 290 = -145, y = -130. The outer
        // edges reach 570 and 250 from the centre, just inside the 1160 by 520 list.
        const float x = -435.0f + 290.0f * (i % 4), y = i < 4 ? 130.0f : -130.0f;
        Image* cell = BoxAt(list, "RewardCell" + std::to_string(i), {0.5f, 0.5f}, {x, y}, {270, 240}, kCell);
        RectTransform* c = cell->GetRectTransform();
        auto* button = cell->GetGameObject()->AddComponent<KorvelButton>();
        // The button component sits on the cell itself, so the cell's background is named as the
        // graphic that shows its pressed and highlighted states.
        button->SetTargetGraphic(cell);
        PurchaseRankAndRewardCell refs;
        refs.Root = cell->GetGameObject();
        refs.ItemButton = button;
        refs.RarityImage = BoxAt(c, "RarityImage", {0.5f, 1}, {0, 0}, {270, 10}, Palette::Gold);
        refs.ItemImage = BoxAt(c, "Image_Item", {0.5f, 0.5f}, {0, 20}, {240, 120}, Color::White());
        refs.ItemImage.Get()->SetPreserveAspect(true);
        refs.ItemImage.Get()->SetRaycastTarget(false);
        refs.ItemTitle = TextAt(c, "Text_ItemTitle", {0.5f, 0}, {0, 14}, {260, 56}, 22, Color::White());
        // Cells start hidden, so an unused one does not appear as an empty box.
        cell->GetGameObject()->SetActive(false);
        // `refs` is a local that gets copied into the list, so its fields must be set before this
        // line; later changes to it would not reach the adapter.
        adapter->Cells.push_back(refs);
    }
    panel->PurchaseTierScrollItemAdapter = adapter;
    panel->ItemDetail = SeasonPassViews::BuildItemDetail(rt, {580, 10}, 1.0f);

    RectTransform* buy = DefaultControls::CreateElement("PurchaseRankBottomContainer", rt, {1600, 110});
    Place(buy, {0.5f, 0}, {0, 30});
    panel->PurchaseRankBottomContainer = buy->GetGameObject();
    KorvelButton* minus = ButtonAt(buy, "MinusRankButton", "-", {0.5f, 0.5f}, {-560, 0}, {90, 90}, false, 48);
    // The buttons only forward the click. No limit on the rank count is applied here, so it has to
    // be kept inside the panel's handlers.
    minus->OnClick.Add(panel, [panel] { panel->OnMinusRankButtonClick(); });
    panel->RankText = TextAt(buy, "RankText", {0.5f, 0.5f}, {-390, 0}, {240, 80}, 34, Color::White());
    KorvelButton* plus = ButtonAt(buy, "PlusRankButton", "+", {0.5f, 0.5f}, {-220, 0}, {90, 90}, false, 48);
    plus->OnClick.Add(panel, [panel] { panel->OnPlusRankButtonClick(); });
    KorvelButton* purchase = ButtonAt(buy, "PurchaseButton", "", {0.5f, 0.5f}, {300, 0}, {420, 96}, true, 34);
    purchase->OnClick.Add(panel, [panel] { panel->OnPurchaseRankButtonClicked(); });
    panel->PurchaseButton = purchase;
    panel->PriceText = CaptionOf(purchase);
    Image* coin = BoxAt(RectOf(purchase), "Coin", {0, 0.5f}, {24, 0}, {56, 56}, Color::White());
    coin->SetSprite(ShopScreens::ItemPicture("Payment_Gold_Market_1"));
    coin->SetRaycastTarget(false);

    RectTransform* reveal = DefaultControls::CreateElement("KorvelPassUpgradedBottomContainer", rt, {1600, 110});
    // Same position and size as the purchase bar, so only one of the two should be active at a
    // time.
    Place(reveal, {0.5f, 0}, {0, 30});
    panel->KorvelPassUpgradedBottomContainer = reveal->GetGameObject();
    panel->RewardCountText = TextAt(reveal, "RewardCountText", {0.5f, 0.5f}, {-400, 0}, {400, 70}, 34, Palette::Gold);
    KorvelButton* next = ButtonAt(reveal, "NextButton", "", {0.5f, 0.5f}, {300, 0}, {420, 96}, true, 32);
    panel->NextButton = next;
    panel->NextText = CaptionOf(next);
    // Starts hidden so that the purchase bar is the one on view when the panel is first built.
    reveal->GetGameObject()->SetActive(false);
    CloseButton(panel);
    return panel;
}

// `f` and `title` are filled in by PopupObject, so the content can only be added after that call.
// The cards are 520 wide around -290 and 290, which leaves 60 between them and 70 to each side of
// the 1240 wide frame.
KorvelPassOfferPanel* BuildOffers(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = PopupObject<KorvelPassOfferPanel>(parent, "KorvelPassOfferPanel", {1240, 840}, f, title,
                                                    "ID_KorvelPassOfferTitle");
    panel->DescriptionText = TextAt(f, "DescriptionText", {0.5f, 1}, {0, -110}, {1100, 50}, 30, Color::White());
    panel->KorvelPassItem = SeasonPassViews::BuildOfferCard(f, "KorvelPassItem", {-290, -50}, {520, 560});
    panel->KorvelBundleItem = SeasonPassViews::BuildOfferCard(f, "KorvelBundleItem", {290, -50}, {520, 560});
    CloseButton(panel, {590, 390});
    return panel;
}

// The popup gets no fixed title text; its title label is handed to the panel as SeasonText
// instead. Both pages are built on the same spot and left active, so the panel has to show one at
// a time.
KorvelPassAboutPanel* BuildAbout(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = PopupObject<KorvelPassAboutPanel>(parent, "KorvelPassAboutPanel", {1100, 760}, f, title);
    panel->SeasonText = title;
    const char* pages[] = {"ID_KorvelPassAboutPage1", "ID_KorvelPassAboutPage2"};
    const Color art[] = {Color(0.2f, 0.45f, 0.35f, 1), Color(0.55f, 0.4f, 0.12f, 1)};
    // `pages` and `art` are indexed up to PAGE_COUNT, so both need an entry for each page when
    // that constant grows. Image and text of one page share the same index in the two lists.
    for (int i = 0; i < KorvelPassAboutPanel::PAGE_COUNT; ++i) {
        panel->PanelImages.push_back(
            BoxAt(f, "PanelImage" + std::to_string(i), {0.5f, 0.5f}, {0, 110}, {900, 240}, art[i])->GetGameObject());
        panel->PanelTexts.push_back(TextAt(f, "PanelText" + std::to_string(i), {0.5f, 0.5f}, {0, -110}, {960, 180}, 28,
                                           Color::White(), pages[i])
                                        ->GetGameObject());
    }
    KorvelButton* left = ButtonAt(f, "AboutLeftButton", "<", {0, 0.5f}, {20, 0}, {70, 90}, false, 40);
    left->OnClick.Add(panel, [panel] { panel->OnNavigateToLeftButtonClicked(); });
    KorvelButton* right = ButtonAt(f, "AboutRightButton", ">", {1, 0.5f}, {-20, 0}, {70, 90}, false, 40);
    right->OnClick.Add(panel, [panel] { panel->OnNavigateToRightButtonClicked(); });
    panel->ContinueButton = ButtonAt(f, "AboutContinueButton", "ID_Continue", {0.5f, 0}, {0, 50}, {340, 90}, true);
    CloseButton(panel);
    return panel;
}

KorvelPassSeasonStartPanel* BuildSeasonStart(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = PopupObject<KorvelPassSeasonStartPanel>(parent, "KorvelPassSeasonStartPanel", {1000, 620}, f, title,
                                                          "ID_Welcome");
    // The panel receives the title's object, not its text: it can show or hide the greeting, while
    // the wording comes from "ID_Welcome".
    panel->WelcomeText = title->GetGameObject();
    panel->SeasonText = TextAt(f, "SeasonText", {0.5f, 0.5f}, {0, 90}, {900, 90}, 64, Palette::Gold);
    panel->KorvelPassText = TextAt(f, "KorvelPassText", {0.5f, 0.5f}, {0, -20}, {900, 70}, 48, Color::White());
    KorvelButton* skip = ButtonAt(f, "SeasonStartContinueButton", "ID_Continue", {0.5f, 0}, {0, 50}, {340, 90}, true);
    skip->OnClick.Add(panel, [panel] { panel->OnContinueButtonClicked(); });
    // The button captioned with "ID_Continue" is also the panel's SkipButton, so hiding or
    // disabling that field affects the one button added here.
    panel->SkipButton = skip;
    return panel;
}

// Unlike the offer and about popups, this builder adds no close button, so the claim button is the
// one control it provides.
KorvelPassPromisePanel* BuildPromise(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel =
        PopupObject<KorvelPassPromisePanel>(parent, "KorvelPassPromisePanel", {1000, 620}, f, title, "ID_KorvelPass");
    panel->KorvelPassStarsText = TextAt(f, "KorvelPassStarsText", {0.5f, 0.5f}, {0, 100}, {900, 70}, 44, Palette::Gold);
    panel->PromiseInformationText =
        TextAt(f, "PromiseInformationText", {0.5f, 0.5f}, {0, -30}, {900, 180}, 30, Color::White());
    KorvelButton* claim = ButtonAt(f, "PromiseClaimButton", "ID_Claim", {0.5f, 0}, {0, 50}, {340, 90}, true);
    claim->OnClick.Add(panel, [panel] { panel->OnClaimButtonClicked(); });
    return panel;
}

// The backdrop is 96 percent opaque, so what lies behind stays faintly visible. No button or click
// listener is added in this builder.
KorvelPassUpgradedPanel* BuildUpgraded(RectTransform* parent) {
    auto* panel = PanelObject<KorvelPassUpgradedPanel>(parent, "KorvelPassUpgradedPanel", true,
                                                       Color(0.03f, 0.05f, 0.09f, 0.96f));
    RectTransform* rt = RectOf(panel);
    Image* burst = BoxAt(rt, "Image", {0.5f, 0.5f}, {0, 40}, {620, 620}, Color::White());
    burst->SetSprite(ShopScreens::ItemPicture("KorvelPass"));
    burst->SetPreserveAspect(true);
    panel->Image = burst;
    TextAt(rt, "UpgradedText", {0.5f, 0}, {0, 120}, {1400, 90}, 60, Palette::Gold, "ID_KorvelPassUpgraded");
    return panel;
}

LeagueInformationPanel* BuildLeagueInformation(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = PopupObject<LeagueInformationPanel>(parent, "LeagueInformationPanel", {900, 760}, f, title,
                                                      "ID_LeagueInformation");
    for (int i = 0; i < 8; ++i) {
        // Rows are 70 apart and 56 tall, which leaves gaps of 14. The last row, i = 7, starts 620
        // down and ends at 676, inside the 760 tall frame; a ninth would end at 746, almost at the
        // edge.
        const float y = -130.0f - 70.0f * i;
        // Names and ratings go into two parallel lists, so entry i of both must describe the same
        // division.
        panel->DivisionNameTexts.push_back(
            TextAt(f, "DivisionName" + std::to_string(i), {0.5f, 1}, {-160, y}, {360, 56}, 30, Color::White()));
        panel->LeagueTexts.push_back(
            TextAt(f, "LeagueElo" + std::to_string(i), {0.5f, 1}, {200, y}, {240, 56}, 30, Palette::Gold));
    }
    KorvelButton* close = ButtonAt(f, "LeagueCloseButton", "X", {1, 1}, {-20, -20}, {64, 64}, true);
    close->OnClick.Add(panel, [panel] { panel->CloseButtonClicked(); });
    return panel;
}

} // namespace

// Creates a new panel on each call and remembers none, so a caller that wants a single instance
// must keep the pointer. An unhandled type gives nullptr and creates nothing; a new panel needs
// its own case here.
KorvelPanel* SeasonPassViews::Build(RectTransform* parent, PanelType type) {
    switch (type) {
    case PanelType::KorvelPassPurchaseRankAndRewardPanel: return BuildPurchaseRankAndReward(parent);
    case PanelType::KorvelPassOfferPanel: return BuildOffers(parent);
    case PanelType::KorvelPassAboutPanel: return BuildAbout(parent);
    case PanelType::KorvelPassSeasonStartPanel: return BuildSeasonStart(parent);
    case PanelType::KorvelPassPromisePanel: return BuildPromise(parent);
    case PanelType::KorvelPassUpgradedPanel: return BuildUpgraded(parent);
    case PanelType::LeagueInformation: return BuildLeagueInformation(parent);
    default: return nullptr;
    }
}

} // namespace Quendra
