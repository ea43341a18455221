#pragma once
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class Button;
class Image;
class LayoutGroup;
class RectTransform;
class Text;
} // namespace UI

// One explanatory tip at a time beside a row of small tip buttons of a lobby page: a text box with a
// pointer under the pressed button, kept off the screen edges. The same button again closes it.
// Main thread.
class TipsManager : public KorvelBehaviour {
public:
    Ref<UI::Text> TipText;
    Ref<UI::Image> TipMessageBoxBackground;
    // Its left and right padding count into the box's width (may be absent).
    Ref<UI::LayoutGroup> TipMessageBoxLayoutGroup;
    Ref<UI::RectTransform> TipIndicator;
    std::vector<Ref<UI::Button>> TipButtons;
    Ref<UI::Button> CloseButton;
    std::vector<Ref<GameObject>> ObjectsToCloseOnTip;
    int CurrentId = -1;
    // Margin to the screen edges on a 1920-pixel-wide screen.
    float Padding = 25.0f;

    void ShowTip(int tipId, const std::string& tipText);
    void CloseAll();

    // The box's x (screen pixels) for a button at `buttonX` and a text `textWidth` wide (reference units,
    // padding included).
    static float BoxX(float buttonX, float textWidth, float padding, int screenWidth);

protected:
    void Awake() override { CloseAll(); }

private:
    void ShowBox(bool shown);
};

} // namespace Quendra
