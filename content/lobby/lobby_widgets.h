#pragma once
#include <string>

#include "frame/panels/panel_animation_manager.h"
#include "frame/panels/panel_animator_controller.h"
#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/engine/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Quendra {

class KorvelButton;
class KorvelPanel;
struct ButtonSpriteData;
namespace UI {
class Text;
}

// The pieces every lobby panel is built from, in the lobby's palette.
struct LobbyWidgets {
    static constexpr float TopBarHeight = 110;

    // A caption given as an "ID_" key follows the language; labels and buttons made here already do.
    static void Keyed(UI::Text* text, const std::string& caption);

    static UI::Text* Label(UI::RectTransform* parent, const std::string& name, const std::string& text, Vector2 size,
                           int fontSize, Color color);
    static ButtonSpriteData BlueSprites();
    static ButtonSpriteData YellowSprites();
    static KorvelButton* MakeButton(UI::RectTransform* parent, const std::string& name, const std::string& caption,
                                    Vector2 size, bool yellow, int fontSize = 28);
    // The panel's close button in its top right corner.
    static void CloseButton(KorvelPanel* panel);

    // A panel object: stretched below the top bar (or over everything for popups), faded by the panel animator.
    template <class P>
    static P* PanelObject(UI::RectTransform* parent, const std::string& name, bool fullScreen, Color color) {
        UI::Image* image = UI::DefaultControls::CreateImage(name, parent);
        UI::RectTransform* rt = image->GetRectTransform();
        rt->Stretch();
        if (!fullScreen) rt->SetSizeDelta({0, -TopBarHeight});
        if (!fullScreen) rt->SetAnchoredPosition({0, -TopBarHeight / 2});
        image->SetColor(color);
        GameObject* go = image->GetGameObject();
        go->AddComponent<UI::CanvasGroup>();
        go->AddComponent<UI::Animator>()->SetController(PanelAnimatorController::Build(0.2f, fullScreen));
        go->AddComponent<PanelAnimationManager>();
        P* panel = go->AddComponent<P>();
        go->SetActive(false);
        return panel;
    }
};

} // namespace Quendra
