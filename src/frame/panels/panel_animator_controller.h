#pragma once
#include <memory>

namespace Quendra {

namespace UI {
struct AnimatorController;
}

// The animator a lobby panel needs, for scenes built in code: "FadeIn" plays Showing (alpha 0 to 1,
// and scale 0.9 to 1 when `scale`) into Shown, which completes the show; "FadeOut" plays Hiding into
// Hidden, which completes the hide; "Default" returns to the resting state.
struct PanelAnimatorController {
    static std::shared_ptr<UI::AnimatorController> Build(float seconds, bool scale);
};

} // namespace Quendra
