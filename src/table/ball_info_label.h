#pragma once
#include <string>

#include "frame/widgets/screen_label.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "platform/render/font.h"
#include "platform/render/text_anchor.h"

namespace Quendra {

class Camera;
class V2Ball;

// The number or the points a pool or snooker ball shows on the screen while the pointer is over it, beside
// the ball as the current camera sees it. The settings are the scene's. Main thread.
class BallInfoLabel {
public:
    // Pixels from the ball's screen point to the label.
    Vector2 InfoOffset{0, 36};
    // The point of the label placed there, and how its text sits in it.
    TextAnchor InfoTextAnchor = TextAnchor::LowerCenter;
    TextAnchor InfoTextAlignment = TextAnchor::MiddleCenter;
    // None: the interface's font.
    FontPtr InfoTextFont;
    int FontSize = 28;

    void Create(const std::string& name);
    bool Exists() const { return mLabel.Exists(); }
    // Shows `text` beside the ball's rendered copy as the camera manager's current camera sees it; nothing
    // without a camera.
    void Display(const V2Ball& ball, const std::string& text);
    void Hide() { mLabel.SetShown(false); }
    bool IsShown() const { return mLabel.IsShown(); }
    std::string Text() const;
    // The camera the label was last placed for.
    Camera* TargetCamera() const;
    void Destroy() { mLabel.Destroy(); }

private:
    ScreenLabel mLabel;
    Ref<Camera> mTargetCamera;
};

} // namespace Quendra
