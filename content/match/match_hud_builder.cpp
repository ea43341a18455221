#include "content/match/match_hud_builder.h"

#include <string>
#include "match/v2_turn_timer.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/ingame_ui_manager.h"
#include "frame/panels/overlay_controller.h"
#include "match_interface/turn_indicator.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "match_interface/v2_player_info.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "match_interface/v2_camera_ui_manager.h"

namespace Quendra {

using namespace UI;

namespace {

// The HUD palette: dark slate controls, a gold accent, the turn banner's green.
constexpr Color kControl{0.12f, 0.15f, 0.20f, 0.92f};
constexpr Color kPanel{0.09f, 0.11f, 0.15f, 0.97f};
constexpr Color kAccent{0.96f, 0.77f, 0.26f, 1};
constexpr Color kShade{0, 0, 0, 0.55f};
constexpr Color kTurnGreen{0.18f, 0.62f, 0.33f, 0.95f};
constexpr Color kBall{0.96f, 0.95f, 0.90f, 1};
constexpr Color kSpinDot{0.85f, 0.16f, 0.16f, 1};
constexpr Color kCueWood{0.80f, 0.62f, 0.38f, 1};
// The power bar's frame: its width and its gap from the right edge; the buttons on that side stand
// left of it, so the bar never takes their presses.
constexpr float kBarWidth = 120, kBarInset = 24;
constexpr float kBesideBar = -(kBarInset + kBarWidth + 16);

RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 position) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* Label(RectTransform* parent, const std::string& text, Vector2 size, int fontSize, Color colour) {
    Text* label = DefaultControls::CreateText("Text", parent, text, size);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetRaycastTarget(false);
    return label;
}

template <class ButtonType = IngameButton>
ButtonType* HudButton(const std::string& name, RectTransform* parent, const std::string& caption, Vector2 size, Color colour) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    image->SetColor(colour);
    auto* button = image->GetGameObject()->AddComponent<ButtonType>();
    button->SetTargetGraphic(image);
    if (!caption.empty()) Label(image->GetRectTransform(), caption, size, 26, Color::White());
    return button;
}

TurnIndicator* Banner(const char* name, RectTransform* root, TurnIndicator::PlayerSideType side, float x, V2PlayerInfo* panel) {
    RectTransform* holder = Place(DefaultControls::CreateElement(name, root, {360, 56}), {0.5f, 1}, {x, -36});
    auto* indicator = holder->GetGameObject()->AddComponent<TurnIndicator>();
    indicator->PlayerSide = side;
    Image* banner = DefaultControls::CreateImage("IndicatorMessageBox", holder, {360, 56});
    banner->SetColor(kTurnGreen);
    Label(banner->GetRectTransform(), "", {340, 56}, 28, Color::White());
    indicator->IndicatorMessageBox = Ref<RectTransform>(banner->GetRectTransform());
    if (panel) indicator->TurnTimer = panel->TurnTimer;
    return indicator;
}

Image* Picture(const char* name, RectTransform* parent, Vector2 size, Color colour, Vector2 anchor, Vector2 position) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    Place(image->GetRectTransform(), anchor, position);
    return image;
}

// The power bar on the right edge: the fill grows down from the top as the player drags, the cue
// picture slides down beside it and the marker shows the stat's limit.
V2PowerController* PowerBar(RectTransform* hudRect) {
    constexpr float kBarHeight = 520;
    Image* frame = DefaultControls::CreateImage("PowerBar", hudRect, {kBarWidth, kBarHeight + 40});
    frame->SetColor(kControl);
    Place(frame->GetRectTransform(), {1, 0.5f}, {-kBarInset, 60});
    auto* bar = frame->GetGameObject()->AddComponent<V2PowerController>();
    RectTransform* track = Place(DefaultControls::CreateElement("Track", frame->GetRectTransform(), {120, kBarHeight}), {0.5f, 1}, {0, -20});

    Picture("FillBackground", track, {36, kBarHeight}, kShade, {0.5f, 1}, {16, 0});
    Image* fill = Picture("ColorTexture", track, {36, kBarHeight}, kAccent, {0.5f, 1}, {16, 0});
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Vertical);
    fill->SetFillFromEnd(true);
    fill->SetFillAmount(0);
    bar->ColorTexture = Ref<Image>(fill);

    auto* cue = DefaultControls::CreateElement("CueTexture", track, {14, kBarHeight})->GetGameObject()->AddComponent<RawImage>();
    cue->SetColor(kCueWood);
    cue->SetRaycastTarget(false);
    bar->CueTexture = Ref<RectTransform>(Place(cue->GetRectTransform(), {0.5f, 1}, {-26, 0}));

    Text* number = Label(track, "0", {110, 48}, 30, Color::White());
    Place(number->GetRectTransform(), {0.5f, 1}, {0, 44});
    number->GetGameObject()->SetActive(false);
    bar->NumberObject = Ref<GameObject>(number->GetGameObject());

    bar->PowerArrow = Ref<RectTransform>(Picture("PowerArrow", track, {64, 8}, Color::White(), {0.5f, 1}, {16, -6})->GetRectTransform());
    Image* cover = Picture("DisabledTexture", frame->GetRectTransform(), {120, kBarHeight + 40}, kShade, {0.5f, 0.5f}, {0, 0});
    bar->DisabledTexture = Ref<Image>(cover);
    return bar;
}

// The small spin ball above the power bar opens the zoom circle, a large copy drawn over the table.
V2SpinController* SpinSelector(IngameUIManager& ui, RectTransform* hudRect) {
    constexpr float kSmall = 68, kZoom = 392;
    auto* button = HudButton("SpinButton", hudRect, "", {kSmall, kSmall}, kBall);
    RectTransform* small = Place(button->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {-50, 400});
    Image* smallDot = Picture("SmallDot", small, {12, 12}, kSpinDot, {0.5f, 0.5f}, {0, 0});
    smallDot->GetRectTransform()->SetPivot({0.5f, 0.5f});

    RectTransform* overlayRect = DefaultControls::CreateElement("SpinOverlay", hudRect);
    overlayRect->Stretch();
    auto* group = overlayRect->GetGameObject()->AddComponent<CanvasGroup>();
    auto* overlay = overlayRect->GetGameObject()->AddComponent<OverlayController>();
    overlay->ParentCanvasGroup = Ref<CanvasGroup>(group);
    Image* shade = DefaultControls::CreateImage("Shade", overlayRect, {100, 100});
    shade->SetColor(kShade);
    shade->GetRectTransform()->Stretch();

    Image* zoom = DefaultControls::CreateImage("ZoomCircle", overlayRect, {kZoom, kZoom});
    zoom->SetColor(kBall);
    Place(zoom->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    auto* spin = zoom->GetGameObject()->AddComponent<V2SpinController>();
    Image* zoomDot = Picture("ZoomDot", zoom->GetRectTransform(), {48, 48}, kSpinDot, {0.5f, 0.5f}, {0, 0});
    zoomDot->GetRectTransform()->SetPivot({0.5f, 0.5f});
    Place(Label(overlayRect, "SPIN", {300, 60}, 34, kAccent)->GetRectTransform(), {0.5f, 0.5f}, {0, kZoom * 0.5f + 50});

    spin->IngameUIManager = Ref<IngameUIManager>(&ui);
    spin->SmallDot = Ref<RectTransform>(smallDot->GetRectTransform());
    spin->ZoomDot = Ref<RectTransform>(zoomDot->GetRectTransform());
    spin->SmallCircle = Ref<RectTransform>(small);
    spin->OverlayController = Ref<OverlayController>(overlay);
    spin->SpinButton = Ref<IngameButton>(button);
    overlay->Hide();
    return spin;
}

} // namespace

IngameHUD* MatchHudBuilder::Build(IngameUIManager& ui) {
    Canvas* canvas = DefaultControls::CreateCanvas("IngameHUD_Canvas", 10);
    auto* root = dynamic_cast<RectTransform*>(canvas->GetTransform());
    RectTransform* hudRect = DefaultControls::CreateElement("IngameHUD", root);
    hudRect->Stretch();
    auto* hud = hudRect->GetGameObject()->AddComponent<IngameHUD>();
    hud->IngameUIManager = Ref<IngameUIManager>(&ui);

    // Usable only once the room has loaded or the loading cool-down has passed.
    IngameButton* menu = HudButton("MenuButton", hudRect, "MENU", {120, 72}, kControl);
    Place(menu->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {0, 1}, {28, -28});
    menu->SetInteraction(false, false);
    hud->MenuButton = Ref<IngameButton>(menu);

    IngameButton* shade = HudButton("CloseMenuBackground", hudRect, "", {100, 100}, kShade);
    shade->GetGameObject()->GetComponent<Image>()->GetRectTransform()->Stretch();
    hud->CloseMenuBackground = Ref<IngameButton>(shade);

    Image* panel = DefaultControls::CreateImage("MenuPanel", hudRect, {560, 380});
    panel->SetColor(kPanel);
    Place(Label(panel->GetRectTransform(), "MENU", {400, 60}, 36, kAccent)->GetRectTransform(), {0.5f, 1}, {0, -24});
    panel->GetGameObject()->SetActive(false);
    hud->MenuPanel = Ref<GameObject>(panel->GetGameObject());

    IngameButton* close = HudButton("CloseMenuButton", hudRect, "X", {64, 64}, kControl);
    Place(close->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {0.5f, 0.5f}, {250, 160});
    hud->CloseMenuButton = Ref<IngameButton>(close);

    IngameButton* fine = HudButton("EnablePreciseAimButton", hudRect, "FINE AIM", {180, 72}, kControl);
    Place(fine->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {kBesideBar, -220});
    hud->EnablePreciseAimButton = Ref<IngameButton>(fine);
    IngameButton* normal = HudButton("DisablePreciseAimButton", hudRect, "NORMAL AIM", {180, 72}, kAccent);
    Place(normal->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {kBesideBar, -220});
    hud->DisablePreciseAimButton = Ref<IngameButton>(normal);

    auto* camera = HudButton<V2CameraUIManager>("CameraButton", hudRect, "CAMERA", {180, 72}, kControl);
    Place(camera->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {kBesideBar, -120});
    ui.CameraUIMgr = Ref<V2CameraUIManager>(camera);

    ui.PowerController = Ref<V2PowerController>(PowerBar(hudRect));
    ui.SpinController = Ref<V2SpinController>(SpinSelector(ui, hudRect));

    ui.LeftPlayerTurnIndicator =
        Ref<TurnIndicator>(Banner("LeftTurnIndicator", root, TurnIndicator::PlayerSideType::LeftPlayer, -440, ui.LeftPlayerInfo.Get()));
    ui.RightPlayerTurnIndicator =
        Ref<TurnIndicator>(Banner("RightTurnIndicator", root, TurnIndicator::PlayerSideType::RightPlayer, 440, ui.RightPlayerInfo.Get()));
    return hud;
}

} // namespace Quendra
