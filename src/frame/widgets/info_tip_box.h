#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Quendra {

namespace UI {
class RectTransform;
class Text;
} // namespace UI

// A tooltip with a title, a text and a pointer triangle, placed beside a point of the screen and kept
// inside it. Positions are screen pixels; the layout's sizes refer to a 1920-pixel-wide screen. A hide
// asked in the frame of the show is ignored. Main thread.
class InfoTipBox : public KorvelBehaviour {
public:
    Ref<UI::Text> TitleText, InfoText;
    Ref<UI::RectTransform> TriangleTransform;

    void ShowTitledTipBox(const std::string& title, const std::string& infoText, Vector3 target);
    void ShowInfoTipBox(const std::string& infoText, Vector3 trianglePosition);
    void HideTipBox();

    // Where the box's centre goes for a target, on a screen `screenWidth` wide, for a box of `boxSize`
    // (reference units) whose parent rectangle runs from `parentY` to `parentYMax`.
    static Vector3 BoxPosition(Vector3 target, Vector2 boxSize, float parentY, float parentYMax, int screenWidth,
                               float z);
    // The target's y kept within the parent rectangle's scaled range.
    static float ClampedY(float targetY, float parentY, float parentYMax, int screenWidth);
    // The triangle's x under a box centred at `boxX`, kept 50 scaled units inside the box's ends.
    static float TriangleX(float requestedX, float boxX, float boxWidth, int screenWidth);

private:
    Routine AllowHidingNextFrame();
    bool mCanHideTipBox = false;
};

} // namespace Quendra
