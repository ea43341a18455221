#pragma once
#include "frame/panels/korvel_panel.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"

namespace Quendra {

class LobbyManager;

namespace UI {
class Image;
}

// The celebration after the pass was bought: a short animation with the lobby music silenced, then the
// reveal of the ranks and rewards the purchase gave.
class KorvelPassUpgradedPanel : public KorvelPanel {
public:
    KorvelPassUpgradedPanel() = default;
    KorvelPassUpgradedPanel(const KorvelPassUpgradedPanel& other) : KorvelPanel(other) {}

    // The picture the celebration plays on, and how long it plays.
    Ref<UI::Image> Image;
    float ClipSeconds = 2.5f;

    using KorvelPanel::Initialize;
    void ShowPanel() override;
    void OnHide() override;

    bool IsMusicOff() const { return mIsMusicOff; }

private:
    LobbyManager* Lobby() const;
    Routine PlayVideo();

    bool mIsMusicOff = false;
    Coroutine mVideoRoutine;
    bool mPlaying = false;
};

} // namespace Quendra
