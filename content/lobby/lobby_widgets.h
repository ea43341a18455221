#pragma once
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include "content/visuals/palette.h"
#include "content/visuals/ui_layout.h"
#include "frame/input/korvel_button.h"
#include "frame/panels/button_sprite_data.h"
#include "frame/widgets/korvel_tab_manager.h"
#include "platform/ui/raw_image.h"
#include "frame/panels/korvel_panel.h"
#include "frame/panels/panel_animation_manager.h"
#include "frame/panels/panel_animator_controller.h"
#include "platform/core/color.h"
#include "platform/engine/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {
class UIAnimation;
}

namespace Quendra::LobbyWidgets {

inline constexpr float TopBarHeight = 110;
inline constexpr float kTopBarHeight = TopBarHeight;

// A caption given as an "ID_" key follows the language; labels and buttons made here already do.
void Keyed(UI::Text* text, const std::string& caption);

UI::RectTransform* RectOf(Component* c);
UI::RectTransform* Place(UI::RectTransform* rt, Vector2 anchor, Vector2 position);
UI::Text* Label(UI::RectTransform* parent, const std::string& name, const std::string& text, Vector2 size, int fontSize,
                Color color);
SpritePtr ButtonSprite(Color top, Color bottom);
ButtonSpriteData BlueSprites();
ButtonSpriteData YellowSprites();
KorvelButton* MakeButton(UI::RectTransform* parent, const std::string& name, const std::string& caption, Vector2 size,
                         bool yellow, int fontSize = 28);
// A rewarded-video button: a yellow button whose star shine turns at its left while it shows (the animation
// is returned through `shine`); the caption key follows the language switch.
KorvelButton* VideoButton(UI::RectTransform* parent, const std::string& name, const std::string& captionKey,
                          Vector2 size, int fontSize, UIAnimation** shine);
// The caption text of a button made by MakeButton.
UI::Text* CaptionOf(KorvelButton* button);
// The close button at the panel's top right corner, or at `position` from the panel's centre (a popup's frame).
void CloseButton(KorvelPanel* panel);
void CloseButton(KorvelPanel* panel, Vector2 position);
// The framed box of a popup panel, centred on its dimmed backdrop.
UI::RectTransform* PopupFrame(KorvelPanel* panel, Vector2 size);
// The close button at the top right corner of a popup's frame, running `close`.
void FrameCloseButton(KorvelPanel* panel, UI::RectTransform* frame, std::function<void()> close);
// A column of rows from the top of `parent` (the rows keep their own heights).
UI::RectTransform* RowColumn(UI::RectTransform* parent, Vector2 size, float top);

// A label, a plain box and a button placed at an anchor of `parent`.
UI::Text* TextAt(UI::RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                 int fontSize, Color color, const std::string& text = "");
UI::Image* BoxAt(UI::RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                 Color color);
KorvelButton* ButtonAt(UI::RectTransform* parent, const std::string& name, const std::string& caption, Vector2 anchor,
                       Vector2 position, Vector2 size, bool yellow, int fontSize = 28);
// Four labelled stat bars (power, spin, aim, time) in a column; the bar pictures in that order.
std::array<UI::Image*, 4> StatBars(UI::RectTransform* parent, Vector2 anchor, Vector2 position);
// A tab bar at `top` of `parent` whose tabs show the children of `containers`, one per caption key.
KorvelTabManager* TabBar(UI::RectTransform* parent, UI::RectTransform* containers,
                         std::initializer_list<const char*> keys, Vector2 size, float top);
// Keeps `text` on one line of its box: whenever it changes, its font shrinks from the size it has now until
// the text fits the box's width, down to `smallest`.
void FitToWidth(UI::Text* text, int smallest);
// A picture element (a raw image) of this size.
UI::RawImage* Picture(UI::RectTransform* parent, const std::string& name, Vector2 size);

// A panel object: stretched below the top bar (or over everything for popups), faded by the panel animator.
template <class P>
P* PanelObject(UI::RectTransform* parent, const std::string& name, bool fullScreen, Color color) {
    UI::Image* image = UI::DefaultControls::CreateImage(name, parent);
    UI::RectTransform* rt = image->GetRectTransform();
    rt->Stretch();
    if (!fullScreen) rt->SetSizeDelta({0, -kTopBarHeight});
    if (!fullScreen) rt->SetAnchoredPosition({0, -kTopBarHeight / 2});
    image->SetColor(color);
    GameObject* go = image->GetGameObject();
    go->AddComponent<UI::CanvasGroup>();
    go->AddComponent<UI::Animator>()->SetController(PanelAnimatorController::Build(0.2f, fullScreen));
    go->AddComponent<PanelAnimationManager>();
    P* panel = go->AddComponent<P>();
    go->SetActive(false);
    return panel;
}

// A popup over the dimmed lobby: its framed box and the title at the box's top (a fixed "ID_" key, or
// empty for a title the panel writes).
template <class P>
P* PopupObject(UI::RectTransform* parent, const std::string& name, Vector2 size, UI::RectTransform*& frame,
               UI::Text*& title, const std::string& titleKey = "") {
    auto* panel = PanelObject<P>(parent, name, true, Color(0, 0, 0, 0.65f));
    frame = PopupFrame(panel, size);
    title = TextAt(frame, "Title", {0.5f, 1}, {0, -50}, {size.x - 80, 70}, 44, Palette::Gold, titleKey);
    return panel;
}

} // namespace Quendra::LobbyWidgets
