/*
 * Builds the in-match shop panels in code: item details, the recharge question, the out-of-charge
 * offer and the rookie pack. Build puts them on one canvas and leaves each panel inactive until
 * something shows it. BuildRecharge ties the first three to a recharge view, which reaches the
 * hub's message box and currency handling through callbacks. The rookie pack instead waits on the
 * match's ball-pocketed event and a delay on the hub. Callbacks that outlive the build hold Ref
 * handles and test them again when they run.
 */
#include "content/match/match_shop_panels.h"

#include <string>

#include "content/visuals/palette.h"
#include "content/visuals/ui_layout.h"
#include "frame/input/korvel_button.h"
#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "frame/panels/button_type.h"
#include "frame/panels/show_hide_animation.h"
#include "frame/widgets/in_game_notification_manager.h"
#include "inventory/detailed_item_info.h"
#include "inventory/ingame_recharge_view.h"
#include "inventory/item_stats_panel.h"
#include "inventory/out_of_charge_panel.h"
#include "inventory/recharge_popup_panel.h"
#include "inventory/rookie_pack_panel.h"
#include "match_interface/ingame_message_box.h"
#include "platform/engine/object.h"
#include "web/player_data.h"
#include "records/web/payment_origin.h"
#include "web/web_api_connection.h"
#include "match/v2_match_view.h"
#include "match/v2_rule_state_support.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

using namespace UI;

namespace {

// Passed to the hub's Invoke as the wait between the pocketed ball and the pack appearing.
constexpr float kRookiePackDelay = 2.0f;

// Positions are offsets from the parent's centre, so {0, 250} is 250 units above it. The text
// starts empty for the caller to fill or bind. It is no raycast target, so a label lying over a
// button does not take the button's clicks.
Text* TextAt(RectTransform* parent, const char* name, Vector2 at, Vector2 size, int font, Color colour) {
    Text* text = DefaultControls::CreateText(name, parent, "", size);
    text->SetFontSize(font);
    text->SetColor(colour);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    UiLayout::Place(text->GetRectTransform(), {0.5f, 0.5f}, at);
    return text;
}

// A caption starting with "ID_" is treated as a localization key and anything else is shown as
// written, so "ID_Later" is translated while "X" stays "X". An empty caption leaves the label
// blank; callers then take it through captionOut so that a price can be written there later.
KorvelButton* ButtonAt(RectTransform* parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size, Color face,
                       const std::string& caption, Text** captionOut = nullptr) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    image->SetColor(face);
    UiLayout::Place(image->GetRectTransform(), anchor, at);
    auto* button = image->GetGameObject()->AddComponent<KorvelButton>();
    button->SetTargetGraphic(image);
    Text* text = TextAt(image->GetRectTransform(), "Text", {0, 0}, size, 30, Color::White());
    UiLayout::Place(text->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    // A key is bound, so the caption follows a language switch.
    if (caption.rfind("ID_", 0) == 0) GuiLocalize::Bind(text, caption);
    else text->SetText(caption);
    if (captionOut) *captionOut = text;
    return button;
}

// A panel of the match: a dimmed screen with its framed box, shown and hidden by its animation.
RectTransform* GuiPanelObject(RectTransform* root, const char* name, Vector2 size, GameObject*& object) {
    Image* shade = DefaultControls::CreateImage(name, root);
    shade->GetRectTransform()->Stretch();
    shade->SetColor(Color(0, 0, 0, 0.6f));
    shade->GetGameObject()->AddComponent<CanvasGroup>();
    shade->GetGameObject()->AddComponent<ShowHideAnimation>();
    Image* frame = DefaultControls::CreateImage("Frame", shade->GetRectTransform(), size);
    frame->SetColor(Palette::Panel);
    // The caller gets two handles: the shade's object, which carries the panel component and is
    // switched on and off, and the returned frame, which is the parent for the content. As the
    // frame is a child of the shade, hiding the object hides everything.
    object = shade->GetGameObject();
    return frame->GetRectTransform();
}

// The four stat bars as ten cells each, painted from the bar pictures.
ItemStatsPanel* StatsAt(RectTransform* f, Vector2 at) {
    // Rows are centred at 60 - 40 * i, which gives 60, 20, -20 and -60 and fits the 170-high
    // element. Labels span x -290 to -110 and bars -70 to 230, so they do not touch.
    RectTransform* stats =
        UiLayout::Place(DefaultControls::CreateElement("ItemStats", f, {600, 170}), {0.5f, 0.5f}, at);
    auto* bars = stats->GetGameObject()->AddComponent<ItemStatsPanel>();
    const char* keys[] = {"ID_Power", "ID_Spin", "ID_Aim", "ID_Time"};
    for (int i = 0; i < 4; ++i) {
        Text* label = TextAt(stats, "StatName", {-200, 60.0f - 40 * i}, {180, 34}, 24, Palette::Soft);
        GuiLocalize::Bind(label, keys[i]);
        Image* bar = DefaultControls::CreateImage(std::string("Stat") + keys[i], stats, {300, 20});
        UiLayout::Place(bar->GetRectTransform(), {0.5f, 0.5f}, {80, 60.0f - 40 * i});
        bar->SetRaycastTarget(false);
        // The slot follows the order of keys: 0 power, 1 spin, 2 aim, 3 time. Reordering the keys
        // would put a bar's value beside the wrong label.
        bars->Stats[static_cast<std::size_t>(i)] = Ref<Image>(bar);
    }
    // The bound is inclusive: ten cells need eleven pictures, from 0 to 10. Pushing them in order
    // makes the list index equal to the cell count, and both lists must keep the same indexing.
    for (int n = 0; n <= 10; ++n) {
        bars->Bars.push_back(UiLayout::CellBarSprite(n, Color(0.35f, 0.85f, 0.4f, 1)));
        bars->NoEnergyBars.push_back(UiLayout::CellBarSprite(n, Color(0.45f, 0.5f, 0.6f, 1)));
    }
    return bars;
}

// A small solid picture for the charge marks.
SpritePtr Solid(Color colour) {
    // The texture and the sprite rectangle must agree at 40 by 24, which is also the size of the
    // battery image that shows these pictures.
    TexturePtr t = Texture::Create(40, 24, Color32::FromColor(colour));
    return Sprite::Create(t, Rect{0, 0, 40, 24});
}

// Fills the frame from top to bottom with name, charge, stats, description and buttons, and hands
// the panel a reference to each part it updates. The object is deactivated last, once all
// references are set.
DetailedItemInfo* BuildItemInfo(RectTransform* root) {
    GameObject* object = nullptr;
    RectTransform* f = GuiPanelObject(root, "DetailedItemInfo", {900, 620}, object);
    auto* panel = object->AddComponent<DetailedItemInfo>();
    panel->ItemNameHeader = TextAt(f, "ItemNameHeader", {0, 250}, {820, 70}, 42, Palette::Gold);
    RectTransform* charge =
        UiLayout::Place(DefaultControls::CreateElement("Charge", f, {260, 40}), {0.5f, 0.5f}, {0, 190});
    Image* battery = DefaultControls::CreateImage("ChargeImageHeader", charge, {40, 24});
    UiLayout::Place(battery->GetRectTransform(), {0.5f, 0.5f}, {-50, 0});
    panel->ChargeImageHeader = Ref<Image>(battery);
    panel->ChargeTextHeader = TextAt(charge, "ChargeTextHeader", {30, 0}, {100, 40}, 30, Color::White());
    // The three charge marks differ only in colour: green for full, amber for normal and red for
    // low.
    panel->FullChargeSprite = Solid(Color(0.3f, 0.85f, 0.35f, 1));
    panel->NormalChargeSprite = Solid(Color(0.95f, 0.75f, 0.2f, 1));
    panel->LowChargeSprite = Solid(Color(0.9f, 0.25f, 0.2f, 1));
    panel->ItemStats = Ref<ItemStatsPanel>(StatsAt(f, {0, 60}));
    RectTransform* offer =
        UiLayout::Place(DefaultControls::CreateElement("DescriptionContainer", f, {820, 50}), {0.5f, 0.5f}, {0, -70});
    panel->DescriptionContainer = offer->GetGameObject();
    panel->Description = TextAt(offer, "Description", {0, 0}, {820, 50}, 30, Color::White());
    RectTransform* buttons =
        UiLayout::Place(DefaultControls::CreateElement("ButtonsContainer", f, {820, 120}), {0.5f, 0}, {0, 40});
    panel->ButtonsContainer = buttons->GetGameObject();
    Text* chipCaption = nullptr;
    Text* goldCaption = nullptr;
    panel->ChipButton = ButtonAt(buttons, "ChipButton", {0.5f, 0.5f}, {-200, 10}, {330, 96},
                                 Color(0.16f, 0.42f, 0.78f, 1), "", &chipCaption);
    panel->GoldButton =
        ButtonAt(buttons, "GoldButton", {0.5f, 0.5f}, {200, 10}, {330, 96}, Palette::Gold, "", &goldCaption);
    // Both buttons were made with an empty caption, so they stay blank until a price is written
    // into these texts.
    panel->ChipButtonPriceText = chipCaption;
    panel->GoldButtonPriceText = goldCaption;
    panel->CloseButton = ButtonAt(f, "CloseButton", {1, 1}, {-14, -14}, {60, 60}, Palette::Gold, "X");
    object->SetActive(false);
    return panel;
}

// The title and both button captions are bound to keys here, but the question text is left empty
// because it has to be supplied when the popup is used.
RechargePopupPanel* BuildRechargePopup(RectTransform* root) {
    GameObject* object = nullptr;
    RectTransform* f = GuiPanelObject(root, "RechargePopupPanel", {900, 420}, object);
    auto* panel = object->AddComponent<RechargePopupPanel>();
    GuiLocalize::Bind(TextAt(f, "Title", {0, 150}, {820, 70}, 42, Palette::Gold), "ID_Recharge");
    panel->QuestionText = TextAt(f, "QuestionText", {0, 30}, {820, 140}, 30, Color::White());
    panel->LaterButton =
        ButtonAt(f, "LaterButton", {0.5f, 0}, {-200, 40}, {320, 86}, Color(0.16f, 0.42f, 0.78f, 1), "ID_Later");
    panel->YesButton = ButtonAt(f, "YesButton", {0.5f, 0}, {200, 40}, {320, 86}, Palette::Gold, "ID_Yes");
    object->SetActive(false);
    return panel;
}

// Unlike the item details, both price buttons start inactive here, so a panel shown without an
// offer has only its back button.
OutOfChargePanel* BuildOutOfCharge(RectTransform* root) {
    GameObject* object = nullptr;
    RectTransform* f = GuiPanelObject(root, "OutOfChargePanel", {980, 640}, object);
    auto* panel = object->AddComponent<OutOfChargePanel>();
    panel->NameText = TextAt(f, "NameText", {0, 260}, {900, 70}, 42, Palette::Gold);
    panel->DescriptionText = TextAt(f, "DescriptionText", {0, 190}, {900, 60}, 28, Color::White());
    panel->ItemStats = Ref<ItemStatsPanel>(StatsAt(f, {0, 40}));
    Text* chipCaption = nullptr;
    Text* goldCaption = nullptr;
    KorvelButton* chips = ButtonAt(f, "ChipRechargeButton", {0.5f, 0}, {-200, 50}, {330, 96},
                                   Color(0.16f, 0.42f, 0.78f, 1), "", &chipCaption);
    KorvelButton* gold =
        ButtonAt(f, "GoldRechargeButton", {0.5f, 0}, {200, 50}, {330, 96}, Palette::Gold, "", &goldCaption);
    panel->ChipRechargeButton = chips;
    panel->GoldRechargeButton = gold;
    panel->ChipPriceText = chipCaption;
    panel->GoldPriceText = goldCaption;
    // The currency name is a child of the button, so it appears and disappears with it. The button
    // is 96 high and its lower edge lies at -48; the 30-high label centred at -62 spans -77 to
    // -47, just under the face.
    GuiLocalize::Bind(TextAt(chips->GetComponent<RectTransform>(), "Currency", {0, -62}, {330, 30}, 22, Palette::Soft),
                      "ID_Chips");
    GuiLocalize::Bind(TextAt(gold->GetComponent<RectTransform>(), "Currency", {0, -62}, {330, 30}, 22, Palette::Soft),
                      "ID_Gold");
    panel->ChipButtonObj = chips->GetGameObject();
    panel->GoldButtonObj = gold->GetGameObject();
    // Hidden until an offer names a price in their currency.
    chips->GetGameObject()->SetActive(false);
    gold->GetGameObject()->SetActive(false);
    panel->BackButton = ButtonAt(f, "BackButton", {1, 1}, {-14, -14}, {60, 60}, Palette::Gold, "X");
    object->SetActive(false);
    return panel;
}

// Does not go through GuiPanelObject: this panel has a darker shade and no ShowHideAnimation, so
// it is hidden by deactivating its object directly. The claim button is also made by hand, as its
// caption is larger and dark on gold.
RookiePackPanel* BuildRookiePack(RectTransform* root) {
    Image* shade = DefaultControls::CreateImage("RookiePackPanel", root);
    shade->GetRectTransform()->Stretch();
    shade->SetColor(Color(0, 0, 0, 0.65f));
    shade->GetGameObject()->AddComponent<CanvasGroup>();
    Image* frame = DefaultControls::CreateImage("Frame", shade->GetRectTransform(), {1000, 640});
    frame->SetColor(Palette::Panel);
    RectTransform* f = frame->GetRectTransform();
    auto* panel = shade->GetGameObject()->AddComponent<RookiePackPanel>();
    panel->TitleText = TextAt(f, "TitleText", {0, 240}, {920, 80}, 48, Palette::Gold);
    Image* logo = DefaultControls::CreateImage("LogoObject", f, {120, 40});
    logo->SetColor(Palette::Gold);
    UiLayout::Place(logo->GetRectTransform(), {0.5f, 1}, {0, -20});
    panel->LogoObject = logo->GetGameObject();
    panel->DesriptionText = TextAt(f, "DesriptionText", {0, 60}, {900, 160}, 32, Color::White());
    panel->InformationText = TextAt(f, "InformationText", {0, -90}, {900, 100}, 26, Palette::Soft);
    Image* claimFace = DefaultControls::CreateImage("RookieClaimButton", f, {340, 90});
    claimFace->SetColor(Palette::Gold);
    UiLayout::Place(claimFace->GetRectTransform(), {0.5f, 0}, {0, 40});
    auto* claim = claimFace->GetGameObject()->AddComponent<KorvelButton>();
    claim->SetTargetGraphic(claimFace);
    panel->ClaimButton = claim;
    Text* caption = TextAt(claimFace->GetRectTransform(), "Text", {0, 0}, {340, 90}, 34, Palette::Background);
    UiLayout::Place(caption->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    panel->ClaimButtonText = caption;
    // The pack is granted as it shows; the claim button only closes it.
    Ref<GameObject> self(shade->GetGameObject());
    claim->OnClick.Add(self.Get(), [self] {
        if (GameObject* go = self.Get()) go->SetActive(false);
    });
    shade->GetGameObject()->SetActive(false);
    return panel;
}

// The recharge question and offer, and what the match's recharge asks of the hub.
void BuildRecharge(IngameUIManager& ui, V2MatchView& gm, RectTransform* root) {
    // The view gets an object of its own rather than sitting on a panel, so it stays active while
    // all three panels are inactive.
    auto* view = GameObject::Create(IngameRechargeView::ObjectName)->AddComponent<IngameRechargeView>();
    view->GameManager = Ref<V2MatchView>(&gm);
    RechargePopupPanel* question = BuildRechargePopup(root);
    OutOfChargePanel* offer = BuildOutOfCharge(root);
    DetailedItemInfo* info = BuildItemInfo(root);
    // The builders have already deactivated the panels, so Initialize runs on inactive objects and
    // must not depend on them being active.
    question->Initialize(&ui);
    offer->Initialize(&ui);
    info->Initialize(&ui);
    view->ItemInfo = Ref<DetailedItemInfo>(info);
    view->RechargePopup = Ref<RechargePopupPanel>(question);
    view->OutOfCharge = Ref<OutOfChargePanel>(offer);
    Ref<IngameUIManager> hub(&ui);
    view->ShowConfirm = [hub](const std::string& title, const std::string& text, const std::string& confirm,
                              std::function<void()> onConfirm) {
        IngameUIManager* u = hub.Get();
        IngameMessageBox* box = u ? u->MessageBox.Get() : nullptr;
        // Without a hub or message box the request is dropped and onConfirm is never called.
        // Title, text and confirm caption are passed on as received; only the cancel caption is
        // looked up here, at the time of the call, and cancelling has no callback.
        if (!box) return;
        box->SetupConfirmMessageBox(true, title, text, std::move(onConfirm), nullptr, ButtonType::Yellow,
                                    ButtonType::Blue, confirm, Localization::Localize("ID_Cancel"), true, true);
    };
    view->NotEnoughCurrency = [hub](QuendraService::PriceType type, int price, bool owned, const std::string& name,
                                    bool quickCharge) {
        IngameUIManager* u = hub.Get();
        WebApiConnection* web = u ? u->GetWebConnection() : nullptr;
        if (!u) return;
        // Player data is null when there is no web connection, and the hub is still told about the
        // shortage. The pointer is borrowed from the connection, which keeps ownership.
        u->OnNotEnoughCurrencyForBuyItemIngame(QuendraService::PaymentOrigin::InGameRechargeItem, type, price,
                                               web ? web->PlayerData.get() : nullptr, owned, name, quickCharge);
    };
    view->Notify = [](const std::string& header, const std::string& text, bool) {
        // The banner is looked up on each call, so it may be created after this panel set; if none
        // exists, the message is dropped. The unnamed bool is ignored.
        if (auto* banner = Object::FindObjectOfType<InGameNotificationManager>())
            banner->ShowInGameNotification(NotificationData(header, text, nullptr, false));
    };
}

} // namespace

void MatchShopPanels::Build(IngameUIManager& ui, V2MatchView& gm) {
    Canvas* canvas = DefaultControls::CreateCanvas("IngameShop_Canvas", 15);
    RectTransform* root = canvas->GetGameObject()->GetComponent<RectTransform>();
    // Must come before the rookie pack check, whose early return would otherwise leave players who
    // have seen the pack without any recharge panels.
    BuildRecharge(ui, gm, root);
    // For a player who has already seen the pack, neither its panel nor the ball-pocketed handler
    // is created.
    if (RookiePackPanel::SeenBy(ui.GetWebConnection())) return;
    RookiePackPanel* pack = BuildRookiePack(root);
    pack->Initialize(&ui);
    Ref<RookiePackPanel> packRef(pack);
    Ref<V2MatchView> gmRef(&gm);
    Ref<IngameUIManager> uiRef(&ui);
    // The first ball the player pockets in the guided match brings the pack, once per run.
    auto token = std::make_shared<EventToken>(0);
    *token = gm.BallPocketed.Add(pack, [packRef, gmRef, uiRef, token](GameObject*) {
        V2MatchView* manager = gmRef.Get();
        IngameUIManager* hub = uiRef.Get();
        // These early returns leave the handler subscribed, so a ball pocketed on the opponent's
        // turn does not use up the chance and the next ball is tested afresh.
        if (!manager || !hub || !packRef.Get() || RookiePackPanel::SeenBy(hub->GetWebConnection())) return;
        // The match knows it is the guided one once it has started.
        if (!manager->Is(V2MatchKind::Tutorial) || !manager->IsMyTurn()) return;
        // Unsubscribes before scheduling, so a second ball pocketed during the delay cannot queue
        // the pack twice. The token is shared because Add returns it only after the handler has
        // been created; a plain copy captured by the handler would still hold 0.
        manager->BallPocketed.Remove(*token);
        // The hub's clock: the panel's object sleeps until it shows.
        hub->Invoke("ShowIngameRookiePack", kRookiePackDelay, [packRef, uiRef] {
            // Everything is checked again because the panel or hub may have gone, or the pack may
            // have been seen, during the delay.
            IngameUIManager* ui = uiRef.Get();
            if (RookiePackPanel* p = packRef.Get(); p && ui && !RookiePackPanel::SeenBy(ui->GetWebConnection()))
                p->ShowIngameRookiePack();
        });
    });
}

} // namespace Quendra
