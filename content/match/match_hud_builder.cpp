#include "content/match/match_hud_builder.h"

#include <string>
#include "match/v2_turn_timer.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/turn_indicator.h"
#include "match_interface/v2_player_info.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "table/v2_camera_ui_manager.h"

namespace Quendra {

using namespace UI;

namespace {

// The HUD palette: dark slate controls, a gold accent, the turn banner's green.
constexpr Color kControl{0.12f, 0.15f, 0.20f, 0.92f};
constexpr Color kPanel{0.09f, 0.11f, 0.15f, 0.97f};
constexpr Color kAccent{0.96f, 0.77f, 0.26f, 1};
constexpr Color kShade{0, 0, 0, 0.55f};
constexpr Color kTurnGreen{0.18f, 0.62f, 0.33f, 0.95f};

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
    Place(fine->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {-28, -220});
    hud->EnablePreciseAimButton = Ref<IngameButton>(fine);
    IngameButton* normal = HudButton("DisablePreciseAimButton", hudRect, "NORMAL AIM", {180, 72}, kAccent);
    Place(normal->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {-28, -220});
    hud->DisablePreciseAimButton = Ref<IngameButton>(normal);

    auto* camera = HudButton<V2CameraUIManager>("CameraButton", hudRect, "CAMERA", {180, 72}, kControl);
    Place(camera->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {-28, -120});
    ui.CameraUIMgr = Ref<V2CameraUIManager>(camera);

    ui.LeftPlayerTurnIndicator =
        Ref<TurnIndicator>(Banner("LeftTurnIndicator", root, TurnIndicator::PlayerSideType::LeftPlayer, -440, ui.LeftPlayerInfo.Get()));
    ui.RightPlayerTurnIndicator =
        Ref<TurnIndicator>(Banner("RightTurnIndicator", root, TurnIndicator::PlayerSideType::RightPlayer, 440, ui.RightPlayerInfo.Get()));
    return hud;
}

} // namespace Quendra
