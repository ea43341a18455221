#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class IngameUIBase;
class V2MatchView;

// The developer's free camera of a match: the mouse turns it (while the camera manager lets drags through),
// the movement axes fly it, F and G widen and narrow the view, 1 to 4 choose the screenshot scale and P
// saves one, and Comma swaps the table for the next game's. No match flow enables it. Main thread.
class FreeDebugCam : public KorvelBehaviour {
public:
    float MouseXspeed = 1.0f, MouseYspeed = 1.0f, ForwardSpeed = 1.0f, StrafeSpeed = 1.0f, MacroSpeed = 1.0f;

    int ScreenshotScale() const { return mScale; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Message(const std::string& text, float seconds);
    void NextTable();

    Ref<IngameUIBase> mUi;
    Ref<V2MatchView> mGm;
    int mScale = 1;
    int mTableCounter = 0;
    float mX = 0.0f, mY = 0.0f;
};

} // namespace Quendra
